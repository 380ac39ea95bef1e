#include "orvi/ui/OrviUiPopPrize.h"

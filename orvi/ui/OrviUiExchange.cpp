#include "orvi/ui/OrviUiExchange.h"

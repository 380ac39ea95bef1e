#include "orvi/ui/OrviUiRoleInfoChangeTipData.h"

#include "suvex/core/Suvex.h"

void Suvex::Run(float time) {
    if (uiRun) uiRun(time);
    if (powerTimerRun) powerTimerRun(time);
}

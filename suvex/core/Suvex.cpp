#include "suvex/core/Suvex.h"

#include "suvex/core/SuvexCode.h"
#include "suvex/data/SuvexData.h"

Suvex::Suvex() = default;
Suvex::~Suvex() = default;

void Suvex::Run(float time) {
    if (uiRun) uiRun(time);
    if (powerTimerRun) powerTimerRun(time);
}

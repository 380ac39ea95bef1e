#pragma once

#include "suvex/ui/info/SuvexUiPowerMyInfo.h"

// The daily routine's stat bar (the home's without the settings button).
class SuvexUiDailyMyInfo : public SuvexUiPowerMyInfo {};

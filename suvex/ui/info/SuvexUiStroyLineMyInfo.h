#pragma once

#include "suvex/ui/info/SuvexUiPowerMyInfo.h"

// The story line's stat bar (the home's without the settings button).
class SuvexUiStroyLineMyInfo : public SuvexUiPowerMyInfo {};

#pragma once

#include "suvex/ui/info/SuvexUiGirlInfo.h"

// The daily routine's heroine badge: favour and face button.
class SuvexUiDailyGirlInfo : public SuvexUiGirlInfo {};

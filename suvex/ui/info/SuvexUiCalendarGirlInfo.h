#pragma once

#include "suvex/ui/info/SuvexUiGirlInfo.h"

// The calendar's heroine badge: favour and face button.
class SuvexUiCalendarGirlInfo : public SuvexUiGirlInfo {};

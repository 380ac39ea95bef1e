#pragma once

#include "suvex/ui/info/SuvexUiGirlInfo.h"

// The story line's heroine badge: favour and face button.
class SuvexUiStroyLineGirlInfo : public SuvexUiGirlInfo {};

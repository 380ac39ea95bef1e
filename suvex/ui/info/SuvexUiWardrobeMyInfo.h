#pragma once

#include "suvex/ui/info/SuvexUiGalleryMyInfo.h"

// The wardrobe's stat bar, the same as the gallery's.
class SuvexUiWardrobeMyInfo : public SuvexUiGalleryMyInfo {};

#pragma once

#include "suvex/data/SuvexDataUnlockList.h"

// The heroine's owned outfits (clothesInfo ids) and the ones not yet seen.
class SuvexDataWardrobe : public SuvexDataUnlockList {};

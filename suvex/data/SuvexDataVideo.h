#pragma once

#include "suvex/data/SuvexDataUnlockList.h"

// The unlocked gallery videos and the ones not yet seen.
class SuvexDataVideo : public SuvexDataUnlockList {
public:
    // Whether some new id has a video row of that kind; ids without a row
    // are passed over.
    bool IsNewType(int type) const;
};

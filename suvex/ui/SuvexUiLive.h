#pragma once

#include "platform/core/Object.h"

// The live notice; for now CheckData is only reported.
class SuvexUiLive : public plat::Component {
public:
    void Init() {}
    void Run(float time) { (void)time; }
    void CheckData();
};

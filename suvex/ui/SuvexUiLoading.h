#pragma once

#include "platform/core/Object.h"

// The download overlay; for now it only holds its place in the root's order.
class SuvexUiLoading : public plat::Component {
public:
    void Init() {}
    void Run(float time) { (void)time; }
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

// The named checks the tutorial's start walk asks (a guide passed or gone
// back to by the player's progress).
class OrviUiGuideFunCheck : public plat::Component {
public:
    bool isRight = false;

    void Init() {}
    // False for a name that is no check.
    bool Fun(const std::string& key, const std::string& param);

private:
    // Is that story-line event finished.
    void IsFinishEvent(const std::optional<std::vector<std::string>>& params);
};

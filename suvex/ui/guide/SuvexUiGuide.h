#pragma once

#include <functional>

#include "platform/core/Object.h"

// The Suvex tutorial controller (what the network-error path needs of it).
class SuvexUiGuide {
public:
    // The open guide page, or none.
    plat::Ref<plat::Object> guidePage;
    bool isStartGuide = false;
    // The base configuration's activity switch, and the home screen's
    // activity popup (set by the home screen).
    bool isOpenActivity = false;
    std::function<void()> openActivity;

    // Removes the guide page, marks the tutorial as not started and, when
    // activities are on, opens the home screen's activity popup.
    void EndGuide();
};

#pragma once

#include "platform/core/Object.h"

namespace plat {

// A touch-swallowing overlay: while shown, presses on its rect (or anywhere,
// when full screen) reach nothing drawn under it.
class TouchBlocker : public Component {
public:
    bool fullScreen = false;
    void OnAttach() override;
};

}  // namespace plat

#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The tip's one-button page.
class SceneTipPage : public plat::Component {
public:
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Text> tipText;

    // Empties the text and wires the button.
    void Init();
    void OkBtnClick();
    void SetData(const std::string& text);
};

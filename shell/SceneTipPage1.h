#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The tip's OK / Cancel page.
class SceneTipPage1 : public plat::Component {
public:
    plat::Ref<plat::Button> okBtn;
    plat::Ref<plat::Button> cancelBtn;
    plat::Ref<plat::Text> tipText;

    // Empties the text and wires both buttons.
    void Init();
    void OkBtnClick();
    void CancelBtnClick();
    void SetData(const std::string& text);
};

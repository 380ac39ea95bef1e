#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class OrviUiTip;

// One open tip page: its buttons pass the click to the tip that opened it.
class OrviUiTipPage : public plat::Component {
public:
    plat::Ref<plat::Button> okBtn;
    // A template may leave it out.
    plat::Ref<plat::Button> cancelBtn;
    plat::Ref<plat::Text> tipText;

    // Set by the tip that builds the page.
    plat::Ref<OrviUiTip> owner;

    // Wires the buttons and empties the text.
    void Init();
    void SetData(const std::string& text);
    void OkBtnClick();
    void CancelBtnClick();
};

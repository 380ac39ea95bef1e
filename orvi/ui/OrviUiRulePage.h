#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// A rules popup: a text and a close button. The screens with a help button
// own one each.
class OrviUiRulePage : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Text> ruleText;

    // Wires the close button and hides the popup.
    void Init();
    void Open(const std::string& text);
    void Close();
    void CloseBtnClick();
    void Clear();
    void Run(float time) { (void)time; }
    void UpdateUi() {}
};

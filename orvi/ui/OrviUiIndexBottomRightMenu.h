/*
 * Blanks the day text in Init, skipping it when none is set, and shows or hides the whole corner
 * through Open and Close.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The home screen's bottom-right corner: the day text.
class OrviUiIndexBottomRightMenu : public plat::Component {
public:
    plat::Ref<plat::Text> dayText;

    void Init() {
        if (dayText) dayText->SetText("");
    }
    void Run(float time) { (void)time; }
    void Clear() {}
    void UpdateUi() {}
    void Open() { object()->SetActive(true); }
    void Close() { object()->SetActive(false); }
};

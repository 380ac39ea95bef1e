#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SuvexUiStroyLine;

// Tells the player the next story-line event cannot run yet; its daily
// button leaves the map for the daily routine on the routine that raises
// the first value the requirement tip found lacking.
class SuvexUiStroyLineLoveUnlockTip : public plat::Component {
public:
    plat::Ref<plat::Button> closeBtn;
    plat::Ref<plat::Button> dailyBtn;
    plat::Ref<plat::Text> tipText;
    // The map it belongs to; set before Init.
    plat::Ref<SuvexUiStroyLine> owner;

    void Init();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    bool IsShow() const { return object()->activeSelf(); }
    void SetData(const std::string& text);
    void CloseBtnClick();
    void DailyBtnClick();
};

#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The home menu: the buttons to the main pages and the love button, whose
// effect shows while the story line has an event to play.
class SuvexUiIndexMenu : public plat::Component {
public:
    plat::Ref<plat::Button> phoneBtn;
    plat::Ref<plat::Image> phoneTip;
    plat::Ref<plat::Text> phoneBtnText;
    plat::Ref<plat::Button> weiXinBtn;
    plat::Ref<plat::Image> weiXinTip;
    plat::Ref<plat::Text> weiXinBtnText;
    plat::Ref<plat::Button> memoryBtn;
    plat::Ref<plat::Image> memoryTip;
    plat::Ref<plat::Text> memoryBtnText;
    plat::Ref<plat::Button> shopBtn;
    plat::Ref<plat::Image> shopTip;
    plat::Ref<plat::Text> shopBtnText;
    plat::Ref<plat::Button> bagBtn;
    plat::Ref<plat::Image> bagTip;
    plat::Ref<plat::Text> bagBtnText;
    plat::Ref<plat::Button> wardrobeBtn;
    plat::Ref<plat::Image> wardrobeTip;
    plat::Ref<plat::Text> wardrobeBtnText;
    plat::Ref<plat::Button> dailyBtn;
    plat::Ref<plat::Image> dailyBtnTip;
    plat::Ref<plat::Text> dailyBtnText;
    plat::Ref<plat::Button> calendarBtn;
    plat::Ref<plat::Image> calendarTip;
    plat::Ref<plat::Button> loveBtn;
    plat::Ref<plat::Image> loveBtnTip;
    plat::Ref<plat::Object> loveBtnEffect;

    // Captions from the home texts, buttons wired; the markers, the effect
    // and the calendar button hidden.
    void Init();
    void Show();
    void Hide();
    void UpdateUi() {}
    // With true the effect shows exactly when the story line's current
    // event is set and in state 0 or 1; with false nothing changes.
    void CheckLoveBtnEffect(bool isOpen);
    void CloseLoveBtnEffect();

    void PhoneBtnClick();
    void WeiXinBtnClick();
    void MemoryBtnClick();
    void ShopBtnClick();
    void BagBtnClick();
    void WardrobeBtnClick();
    void DailyBtnClick();
    void CalendarBtnClick();
    void LoveBtnClick();

private:
    // Click sound, the home video paused, the page opened, the live tip hidden.
    template <class Open>
    void OpenPage(Open&& open);
};

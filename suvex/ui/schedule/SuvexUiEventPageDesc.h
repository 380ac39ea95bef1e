#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SuvexUiCalendar;
class SuvexUiEventPageDescItem;

// The description of one event with its costs: the selected slot's event
// with Cancel, or the touched list entry's with Arrange. Both are refused
// on the client for main events and for events under way or finished,
// Cancel also for background events.
class SuvexUiEventPageDesc : public plat::Component {
public:
    // The event texts of the refusals.
    static constexpr int ARRANGE_REFUSED = 1;
    static constexpr int CANCEL_REFUSED = 2;

    plat::Ref<plat::Text> descText;
    plat::Ref<plat::Text> subText;
    plat::Ref<plat::Text> descItemText;
    plat::Ref<plat::Button> arrangeBtn;
    plat::Ref<plat::Button> cancelBtn;
    plat::Ref<plat::Button> leaveBtn;
    std::vector<plat::Ref<SuvexUiEventPageDescItem>> descItemList;
    // Set by the event page's Init.
    plat::Ref<SuvexUiCalendar> calendar;

    void Init();
    void Clear();
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void UpdateUi() {}
    void SetData(int eventID, bool isDayEventBtnSelect);
    void ArrangeBtnClick();
    void CancelBtnClick();
    void LeaveBtnClick();

private:
    void Refuse(int text);
};

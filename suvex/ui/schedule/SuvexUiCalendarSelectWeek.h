#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SuvexUiCalendar;

// The week label with the previous and next arrows. A cached week is drawn
// at once; another is asked for behind the wait mask and drawn when its
// list arrives.
class SuvexUiCalendarSelectWeek : public plat::Component {
public:
    enum class SelectType { NULL_ = 0, NEXT = 1, PREVIOUS = 2 };
    // The general text of the label; its filler is the week plus one.
    static constexpr int WEEK_TEXT = 28;

    plat::Ref<plat::Button> nextBtn;
    plat::Ref<plat::Button> previousBtn;
    plat::Ref<plat::Text> weekText;
    int week = 0;
    SelectType selectType = SelectType::NULL_;
    // Set by the calendar's Init.
    plat::Ref<SuvexUiCalendar> calendar;

    void Init();
    // Back to the player's week; draws nothing.
    void Open();
    void NextBtnClick();
    void PreviousBtnClick();
    void SelectWeekComplete();
    void SelectWeekFail();
    bool IsSelectWeek() const { return selectType != SelectType::NULL_; }

private:
    void Page(int step, SelectType type);
    void ShowWeek(int w);
    void WriteLabel();
};

#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "suvex/data/SuvexDataCalendarWeek.h"

class SuvexUiCalendar;
class SuvexUiCalendarDay;
class SuvexUiCalendarEventBtn;

// The week view: the day columns with their event buttons, the selection
// (the selected button's column slides to the place of day 0, the others
// fade and the event page slides in) and the run button.
class SuvexUiCalendarWeek : public plat::Component {
public:
    using CalendarEvent = SuvexDataCalendarWeek::CalendarEvent;
    // Deselecting slides back over 0.4 of it and fades in over 0.8.
    static constexpr float FADE_TIME = 1.0f;
    static constexpr float SELECT_TIME = 0.4f;
    static constexpr float DAY_FADE_TIME = 0.8f;
    static constexpr float PAGE_IN_TIME = 0.6f;
    static constexpr float PAGE_OUT_TIME = 0.3f;

    plat::Ref<plat::Button> runBtn;
    std::vector<plat::Ref<SuvexUiCalendarDay>> dayList;
    plat::Vec3 daySelectPos;
    plat::Ref<SuvexUiCalendarEventBtn> selectBtn;
    // Set by the calendar's Init.
    plat::Ref<SuvexUiCalendar> calendar;

    void Init();
    void Open();
    void Close();
    void UpdateUi() {}
    void UpdateCalendar(const SuvexDataCalendarWeek& week);
    SuvexUiCalendarEventBtn* AddEvent(const CalendarEvent& event);
    void DelAllEvent();
    void DelCurrentWeekEvent(int day, int startTime);
    void AddCurrentWeekEvent(const CalendarEvent& event, bool isSelectEvent);
    void CheckState();
    void DayEventBtnSelect(SuvexUiCalendarEventBtn* btn, bool isFade);
    void DayEventBtnSelectFirst(bool isFade);
    // Refills the event page for the selected button.
    void DayEventBtnSelect();
    void DayEventBtnUnSelect();
    SuvexUiCalendarEventBtn* GetSelectEventBtn() const { return selectBtn.get(); }
    SuvexUiCalendarEventBtn* GetCurrentEvent() const;
    SuvexUiCalendarEventBtn* GetEventObj(int stroyID) const;
    plat::Object* GetCurrentImg() const;
    void RunBtnClick();

private:
    SuvexUiCalendarDay* Day(int day) const;
    void ShowRunBtn(bool shown);
};

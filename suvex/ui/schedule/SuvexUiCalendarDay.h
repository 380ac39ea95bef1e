#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/data/SuvexDataCalendarWeek.h"

class SuvexUiCalendarDayTimePos;
class SuvexUiCalendarEventBtn;
class SuvexUiCalendarWeek;

// One day column of the week view: its hour slots and the event buttons
// drawn into them, each placed by its start hour with its top on the
// slot's top.
class SuvexUiCalendarDay : public plat::Component {
public:
    using CalendarEvent = SuvexDataCalendarWeek::CalendarEvent;
    // The separator line shows on 1- and 2-slot events starting at these hours.
    static constexpr int LINE_HOURS[] = {8, 13, 18};
    // Templates by name when the resources give none.
    static constexpr std::string_view EVENT_BTN1 = "suvex_ui_calendar_event_btn1";
    static constexpr std::string_view EVENT_BTN2 = "suvex_ui_calendar_event_btn2";
    static constexpr std::string_view EVENT_BTN4 = "suvex_ui_calendar_event_btn4";

    plat::Ref<plat::Image> img;
    plat::Ref<plat::Text> dayText;
    std::vector<plat::Ref<SuvexUiCalendarDayTimePos>> timePosList;
    int day = 0;
    plat::Vec3 objPos;
    std::vector<plat::Ref<SuvexUiCalendarEventBtn>> eventBtnList;
    // Set by the week view's Init.
    plat::Ref<SuvexUiCalendarWeek> week;

    void Init();
    void UpdateUi() {}
    void CheckCurrentWeek() {}
    void Show() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void FadeOut(float time);
    void FadeIn(float time);
    void Select(plat::Vec3 pos, float time);
    void UnSelect(float time);
    void CheckState();
    // The new button, or null when nothing is drawn.
    SuvexUiCalendarEventBtn* AddEvent(const CalendarEvent& data);
    void DelEvent(int week, int day, int startTime);
    void DelAllEvent();
    SuvexUiCalendarEventBtn* GetEventObj(int stroyID) const;
    plat::Object* GetCurrentImg() const;
    SuvexUiCalendarEventBtn* GetCurrentEvent() const;
    plat::Vec3 GetTimePos(int startTime) const;
    float GetTimeHieght(int startTime) const;

private:
    SuvexUiCalendarDayTimePos* Slot(int startTime) const;
    void Fade(float alpha, float time);
};

#pragma once

#include "suvex/ui/guide/SuvexUiGuideFunctionBase.h"

class SuvexUiCalendarWeek;

// The tutorial's targets on the calendar week.
class SuvexUiGuideFunctionCalendar : public SuvexUiGuideFunctionBase {
public:
    // The event of the latest CalendarMainEvent, kept for its click.
    int mainStroyID = 0;

    void Init() override { mainStroyID = 0; }

    void CalendarEventCurrentImg(const Params& params);
    void CalendarRunBtn(const Params& params);
    void CalendarBackBtn(const Params& params);
    // 1 event id, 2 clickable flag, 3 effect name.
    void CalendarMainEvent(const Params& params);
    // 1 clickable flag, 2 and 3 effect names.
    void CalendarCurrentEvent(const Params& params);
    void CalendarGirlInfo(const Params& params);

    void CalendarRunBtnClick();
    void CalendarBackBtnClick();
    void CalendarMainEventClick();
    void CalendarCurrentEventClick();
    void CalendarGirlInfoClick();

protected:
    bool Find(const std::string& name, Operation& out) override;

private:
    // The copy of an event button: pressable through click when asked,
    // shown only otherwise.
    plat::Object* EventCopy(plat::Object* source, bool clickable, void (SuvexUiGuideFunctionCalendar::*click)());
};

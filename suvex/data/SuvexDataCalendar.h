#pragma once

#include <optional>
#include <vector>

#include "net/protocol/GamePexoDLL.h"
#include "suvex/data/SuvexDataCalendarCurrentEvent.h"
#include "suvex/data/SuvexDataCalendarWeek.h"

class SuvexDataRole;

// The calendar weeks fetched so far (at most one per week number, in the
// order fetched) and the current event. The current week is the cached week
// of the role's week.
class SuvexDataCalendar {
public:
    using CalendarEvent = SuvexDataCalendarWeek::CalendarEvent;
    using Info = GamePexoDLL::ScheduleInfo;

    std::vector<SuvexDataCalendarWeek> weekList;
    std::optional<SuvexDataCalendarCurrentEvent> currentEvent;
    // Whose week is the current one; set by the model root.
    const SuvexDataRole* role = nullptr;

    void Init() {}
    void Clear() { weekList.clear(); }

    // reset 1 empties the cache first; a week already cached stays as it is.
    void SaveCalendar(int week, const std::vector<Info>* data, int reset);
    bool IsSaveWeek(int week) const;
    SuvexDataCalendarWeek* GetWeek(int week);
    SuvexDataCalendarWeek* GetCurrentWeek();
    // Appends to the current week and gives a copy; the all-zero event when
    // the current week is not cached.
    CalendarEvent AddCurrentWeekCalendar(const Info& info);
    void DelCurrentWeekCalendar(int day, int startTime);
    void SaveCurrentEventState(const Info* info);
    void SaveCurrentEvent(int week, int day, int startTime);
    void CheckCurrentEvent();
    SuvexDataCalendarCurrentEvent* GetCurrentEvent() { return currentEvent ? &*currentEvent : nullptr; }
    CalendarEvent GetCalendarEvent(int week, int day, int startTime, int eventID);
};

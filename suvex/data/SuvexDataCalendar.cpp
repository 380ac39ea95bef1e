/*
 * Caches calendar weeks and keeps the slot of the current event in step with them. SaveCalendar
 * fills the cache; the methods for the current week reach it through the role's week number and do
 * nothing when that week is not cached. Events are handed out as copies, so a caller changes the
 * cache only through these methods or the week pointers.
 */
#include "suvex/data/SuvexDataCalendar.h"

#include <algorithm>

#include "suvex/data/SuvexDataRole.h"

void SuvexDataCalendar::SaveCalendar(int week, const std::vector<Info>* data, int reset) {
    // The reset comes before the duplicate check; the other way round, a cached week would block
    // its own fresh copy.
    if (reset == 1) weekList.clear();
    if (IsSaveWeek(week)) return;
    SuvexDataCalendarWeek saved;
    saved.week = week;
    // An absent array still saves the week, with no events, so IsSaveWeek is true for it
    // afterwards.
    if (data)
        for (const Info& info : *data) saved.eventList.push_back(CalendarEvent::From(week, info));
    weekList.push_back(std::move(saved));
}

bool SuvexDataCalendar::IsSaveWeek(int week) const {
    return std::any_of(weekList.begin(), weekList.end(), [&](const auto& w) { return w.week == week; });
}

SuvexDataCalendarWeek* SuvexDataCalendar::GetWeek(int week) {
    for (SuvexDataCalendarWeek& w : weekList)
        if (w.week == week) return &w;
    return nullptr;
}

SuvexDataCalendarWeek* SuvexDataCalendar::GetCurrentWeek() { return role ? GetWeek(role->week) : nullptr; }

SuvexDataCalendar::CalendarEvent SuvexDataCalendar::AddCurrentWeekCalendar(const Info& info) {
    SuvexDataCalendarWeek* week = GetCurrentWeek();
    if (!week) return {};
    week->eventList.push_back(CalendarEvent::From(week->week, info));
    return week->eventList.back();
}

void SuvexDataCalendar::DelCurrentWeekCalendar(int day, int startTime) {
    SuvexDataCalendarWeek* week = GetCurrentWeek();
    if (!week) return;
    auto& list = week->eventList;
    // Removes only the first event in that slot.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const CalendarEvent& e) { return e.day == day && e.startTime == startTime; });
    if (it != list.end()) list.erase(it);
}

void SuvexDataCalendar::SaveCurrentEventState(const Info* info) {
    if (!info) return;
    SuvexDataCalendarWeek* week = GetCurrentWeek();
    if (!week) return;
    // Id, day and start time must all match, because nothing here stops one event id from standing
    // in several slots.
    for (CalendarEvent& e : week->eventList)
        if (e.ID == info->id && e.day == info->indexday && e.startTime == info->indextime) {
            e.state = info->type;
            return;
        }
}

void SuvexDataCalendar::SaveCurrentEvent(int week, int day, int startTime) {
    if (!currentEvent) currentEvent.emplace();
    currentEvent->week = week;
    currentEvent->day = day;
    currentEvent->startTime = startTime;
    // Zeroed first, so that a slot with no cached event does not keep the id of the previous one.
    currentEvent->eventID = 0;
    CheckCurrentEvent();
}

// Fills in the event id from the cache. If the week is not cached yet the id stays as it is, and a
// later call can still find it.
void SuvexDataCalendar::CheckCurrentEvent() {
    if (!currentEvent) return;
    SuvexDataCalendarWeek* week = GetWeek(currentEvent->week);
    if (!week) return;
    for (const CalendarEvent& e : week->eventList)
        if (e.day == currentEvent->day && e.startTime == currentEvent->startTime) {
            currentEvent->eventID = e.ID;
            return;
        }
}

SuvexDataCalendar::CalendarEvent SuvexDataCalendar::GetCalendarEvent(int week, int day, int startTime, int eventID) {
    SuvexDataCalendarWeek* w = GetWeek(week);
    if (!w) return {};
    for (const CalendarEvent& e : w->eventList)
        if (e.ID == eventID && e.day == day && e.startTime == startTime) return e;
    return {};
}

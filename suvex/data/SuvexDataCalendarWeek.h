#pragma once

#include <vector>

#include "net/protocol/GamePexoDLL.h"

// One cached calendar week: its events in the server's order.
class SuvexDataCalendarWeek {
public:
    // One placed event; a value, copied on every read and write. The
    // all-zero value stands for "no event".
    struct CalendarEvent {
        int week = 0;
        int ID = 0;
        int day = 0;
        int startTime = 0;
        int state = 0;
        int duration = 0;

        static CalendarEvent From(int week, const GamePexoDLL::ScheduleInfo& info) {
            return {week, info.id, info.indexday, info.indextime, info.type, info.continuetime};
        }
        bool operator==(const CalendarEvent&) const = default;
    };

    int week = 0;
    std::vector<CalendarEvent> eventList;
};

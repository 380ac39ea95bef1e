#pragma once

// The slot the server runs next, and the id of the cached event there (0: none).
class SuvexDataCalendarCurrentEvent {
public:
    int week = 0;
    int day = 0;
    int startTime = 0;
    int eventID = 0;
};

#pragma once

#include <functional>

namespace plat {

// The device's local wall-clock time (not the frame clock).
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;            // 0 Sunday .. 6 Saturday
    long utcOffsetSeconds = 0;  // local minus UTC
};

class WallClock {
public:
    // Seconds since 1970-01-01 00:00 UTC, with fraction.
    static double UtcSeconds();
    // Seconds since 1970-01-01 00:00 local time: the UTC count plus the
    // current UTC offset, with fraction.
    static double LocalSeconds();
    static LocalTime Now();
    // Replaces the UTC source (tests); null restores the system clock. The
    // time zone stays the process's (TZ).
    static void SetSource(std::function<double()> utcSeconds);
};

}  // namespace plat

#pragma once

// The clock in seconds.
class Hux_UtilTime {
public:
    void Init() {}
    static int GetOneDaySecond() { return 86400; }
    // Seconds with fraction from 1970-01-01 00:00:00 to now, both read as local wall-clock time:
    // the UTC count plus the local offset.
    static double GetSystemSecond();
};

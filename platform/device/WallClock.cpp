/*
 * Supplies UTC and local time from the system clock or from a source set in its place; both local
 * views start from UtcSeconds, so a set source steers them too.
 */
#include "platform/device/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace plat {

namespace {
std::mutex sourceMutex;
std::function<double()> source;
}  // namespace

void WallClock::SetSource(std::function<double()> utcSeconds) {
    std::lock_guard lock(sourceMutex);
    source = std::move(utcSeconds);
}

double WallClock::UtcSeconds() {
    {
        std::lock_guard lock(sourceMutex);
        // The source runs with the lock held, so it must not call back into WallClock: the mutex
        // is not recursive.
        if (source) return source();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime WallClock::Now() {
    const double utc = UtcSeconds();
    // Floor, not truncation, keeps the millisecond part at 0..999 before 1970 too: -0.25 gives
    // second -1 and 750 ms.
    const double whole = std::floor(utc);
    const std::time_t t = static_cast<std::time_t>(whole);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalTime out;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.millisecond = static_cast<int>((utc - whole) * 1000.0);
    out.weekday = tm.tm_wday;
    out.utcOffsetSeconds = tm.tm_gmtoff;
    return out;
}

double WallClock::LocalSeconds() {
    const double utc = UtcSeconds();
    const std::time_t t = static_cast<std::time_t>(std::floor(utc));
    std::tm tm{};
    localtime_r(&t, &tm);
    return utc + static_cast<double>(tm.tm_gmtoff);
}

}  // namespace plat

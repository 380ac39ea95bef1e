#include "hux/Hux_UtilTime.h"

#include <chrono>
#include <ctime>

double Hux_UtilTime::GetSystemSecond() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    auto whole = floor<seconds>(sinceEpoch);
    std::time_t utc = static_cast<std::time_t>(whole.count());
    std::tm local{};
    localtime_r(&utc, &local);
    // The local wall-clock fields counted as if they were UTC.
    std::time_t localCount = timegm(&local);
    return static_cast<double>(localCount) + duration<double>(sinceEpoch - whole).count();
}

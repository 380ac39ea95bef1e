/*
 * Holds a single notice that SaveInfo overwrites as a whole; an absent reply keeps the previous
 * one. Times stay raw ticks and are converted only when a getter asks.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "net/protocol/GameProtocolClient.h"

// The live notice of the home screen. Times are date-time tick counts:
// 100-nanosecond units since 0001-01-01 00:00:00.
class SuvexDataLive {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    using Time = std::chrono::time_point<std::chrono::system_clock, Ticks>;
    // The tick count of 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000;

    int64_t startTime = 0;
    int64_t endTime = 0;
    // 1 preview, 2 live, anything else no notice.
    int liveType = 0;
    std::string desc;
    std::string url;

    void Init() {}
    void Clear() {
        liveType = 0;
        startTime = endTime = 0;
        desc.clear();
        url.clear();
    }
    void SaveInfo(const GameProtocolClient::SC_BillBoard* info) {
        if (!info) return;
        startTime = info->start;
        endTime = info->end;
        liveType = info->type;
        url = info->url;
        desc = info->desc;
    }
    bool IsLiving() const { return liveType == 2; }
    bool IsPreview() const { return liveType == 1; }
    int GetLiveType() const { return liveType; }
    // Moves the origin to 1970: 621355968010000000 leaves 10000000 ticks, one second after the
    // epoch. A cleared time of 0 lands in year 1, which a 64-bit nanosecond count could not hold,
    // so keep the Ticks unit.
    static Time FromTicks(int64_t ticks) { return Time(Ticks(ticks - kUnixEpochTicks)); }
    Time GetStartTime() const { return FromTicks(startTime); }
    Time GetEndTime() const { return FromTicks(endTime); }
    const std::string& GetUrl() const { return url; }
    const std::string& GetDesc() const { return desc; }
};

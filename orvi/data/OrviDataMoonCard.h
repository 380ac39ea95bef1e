#pragma once

#include <cstdint>

// The moon card: today's reward state and the days left.
class OrviDataMoonCard {
public:
    int type = 0;  // OrviDataMoonCardDef
    int64_t day = 0;

    void Init() { Clear(); }
    void Clear() {
        type = 0;
        day = 0;
    }
    void SaveData(int newType, int64_t newDay) {
        type = newType;
        day = newDay;
    }
    int64_t GetDay() const { return day; }
    bool IsGetEquip() const { return type != 0; }
};

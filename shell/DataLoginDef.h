/*
 * Names the channel numbers; DataLogin starts on PLATFORM_TYPE_NORMAL and hands the number out
 * unchanged through GetChannel.
 */
#pragma once

// Channel numbers (platform types).
struct DataLoginDef {
    static constexpr int PLATFORM_TYPE_NORMAL = 1;
    static constexpr int PLATFORM_TYPE_TOLV_GANG_AO_TAI = 2;
    static constexpr int PLATFORM_TYPE_TOLV_DALU = 3;
    static constexpr int PLATFORM_TYPE_TOLV_DALU2 = 4;
    static constexpr int PLATFORM_TYPE_TOLV_GANG_AO_TAI2 = 5;
    static constexpr int PLATFORM_TYPE_TOLV_PERLO_DALU3 = 6;
    static constexpr int PLATFORM_TYPE_FB = 7;
};

#pragma once

// States of a weekly task.
struct SuvexDataMemorandumDef {
    static constexpr int STATE_RUNING = 0;
    static constexpr int STATE_FINISH = 1;
    static constexpr int STATE_PRIZE = 2;
    static constexpr int STATE_OVER_TIME = 3;
};

/*
 * Plain integer constants; the TYPE values are compared with the type taken from the event rows,
 * so renumbering one here would stop it selecting the rows that carry the old number.
 */
#pragma once

// Event kinds, calendar event states, attribute gains and daily start kinds.
struct SuvexDataEvenDef {
    // A pool entry whose row was not found keeps type 0, which matches none of these kinds.
    static constexpr int TYPE_MAIN = 1;
    static constexpr int TYPE_JOB = 2;
    static constexpr int TYPE_LIFE = 3;
    static constexpr int TYPE_LOVE = 4;
    static constexpr int TYPE_BG = 5;
    static constexpr int TYPE_BREAKFAST = 6;
    static constexpr int TYPE_LUNCH = 7;
    static constexpr int TYPE_DINNER = 8;

    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_RUNING = 1;
    static constexpr int STATE_FINISH = 2;

    static constexpr int ADD_HEALTH = 1;
    static constexpr int ADD_HEART = 2;
    static constexpr int ADD_MONEY = 3;
    static constexpr int ADD_TALENT = 4;
    static constexpr int ADD_HOT = 5;
    static constexpr int ADD_CHARM = 6;
    static constexpr int ADD_GIRL_HEART = 7;
    static constexpr int ADD_FAVOR = 8;

    static constexpr int DAILY_TYPE_NORMAL = 0;
    static constexpr int DAILY_TYPE_FAST = 1;
};

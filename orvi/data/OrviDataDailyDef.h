/*
 * Numbers the seven daily routines twice. The constants and DailyType agree on 1, 2 and 5 but swap
 * 3 with 4 and 6 with 7, so a value needs converting between them.
 */
#pragma once

// Daily routine kinds; DailyType numbers the buttons in another order.
class OrviDataDailyDef {
public:
    static constexpr int DAILY_TYPE_FAVOR = 1;
    static constexpr int DAILY_TYPE_HEART = 2;
    static constexpr int DAILY_TYPE_TALENT = 3;
    static constexpr int DAILY_TYPE_HEALTH = 4;
    static constexpr int DAILY_TYPE_GCHARM = 5;
    static constexpr int DAILY_TYPE_GHEART = 6;
    static constexpr int DAILY_TYPE_GHOT = 7;
    // Same numbers as OrviDataRoleDef::RoleType.
    enum class DailyType { NULL_ = 0, FAVOR = 1, HEART = 2, HEALTH = 3, TALENT = 4, GCHARM = 5, GHOT = 6, GHEART = 7 };

    OrviDataDailyDef() {}
};

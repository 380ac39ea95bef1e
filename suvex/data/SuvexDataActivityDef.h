/*
 * Names the plain int values used for an activity's target screen, progress state and goal kind.
 */
#pragma once

// Go-button screens, states and goal kinds of the activities.
struct SuvexDataActivityDef {
    // Screen numbers start at 1, so the default page 0 of a SuvexDataActivityItem matches none of
    // them.
    static constexpr int PAGE_SHOP_RECHARGE = 1;
    static constexpr int PAGE_SHOP_EQUIP = 2;
    static constexpr int PAGE_CALENDAR = 3;
    static constexpr int PAGE_BAG = 4;
    static constexpr int PAGE_GALLERY = 5;
    static constexpr int PAGE_INDEX = 6;
    static constexpr int PAGE_STROY_LINE = 7;
    static constexpr int PAGE_DAILY = 8;
    static constexpr int PAGE_CHAPTER = 9;

    // The running state is 0, which is also the default state of a SuvexDataActivityItem, so an
    // item with no state set counts as running.
    static constexpr int STATE_RUNING = 0;
    static constexpr int STATE_FINISH = 1;
    static constexpr int STATE_PRIZE = 2;

    // Goal kinds also start at 1, leaving the default type 0 without a match. The three groups
    // overlap, so 1 is a screen, a state and a goal kind; compare each field only with its own
    // group.
    static constexpr int TYPE_DIAMOND = 1;
    static constexpr int TYPE_BUY_EQUIP_COUNT = 2;
    static constexpr int TYPE_BUY_EQUIP = 3;
    static constexpr int TYPE_USE_DIAMOND = 4;
    static constexpr int TYPE_USE_MONEY = 5;
    static constexpr int TYPE_USE_POWER = 6;
    static constexpr int TYPE_BUY_POWER = 7;
    static constexpr int TYPE_LOGIN = 8;
    static constexpr int TYPE_ROLE_INFO = 9;
    static constexpr int TYPE_CLICK_LINK = 10;
    static constexpr int TYPE_LOGIN_TIME = 11;
    static constexpr int TYPE_UNLOCK_VIDEO = 12;
    static constexpr int TYPE_UNLOCK_VIDEO_ZX = 13;
    static constexpr int TYPE_UNLOCK_VIDEO_ZJM = 14;
    static constexpr int TYPE_UNLOCK_VIDEO_QUON = 15;
    static constexpr int TYPE_ADD_ROLE_INFO = 16;
};

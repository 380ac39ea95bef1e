/*
 * Names the page numbers 1 to 12, leaving 0 without a screen; the tutorial rows refer to these
 * numbers, so a new screen needs a fresh one.
 */
#pragma once

// The screens of the tutorial rows' page.
struct SuvexDataGuideDef {
    static constexpr int PAGE_INDEX = 1;
    static constexpr int PAGE_SETTLEMENT = 2;
    static constexpr int PAGE_WARDROBE = 3;
    static constexpr int PAGE_CALENDAR = 4;
    static constexpr int PAGE_STROY_SELECT_LIST = 5;
    static constexpr int PAGE_ROLE_INFO = 6;
    static constexpr int PAGE_EVENT = 7;
    static constexpr int PAGE_EQUIP_USE = 8;
    static constexpr int PAGE_BAG = 9;
    static constexpr int PAGE_DAILY = 10;
    static constexpr int PAGE_STROY_LINE = 11;
    static constexpr int PAGE_STROY_DIALOGUE_CONTENT = 12;
};

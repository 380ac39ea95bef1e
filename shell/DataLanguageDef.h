/*
 * Names the integers that the ConfigLanguage lookups take as scene and page. They have to match
 * the numbers in the table's rows, so changing one here alone makes lookups miss.
 */
#pragma once

// Scene and page numbers of the language table.
struct DataLanguageDef {
    static constexpr int SCENE_GENERAL = 1;
    static constexpr int SCENE_LOGIN = 2;
    static constexpr int SCENE_LOADING = 3;
    static constexpr int SCENE_STROY = 4;
    static constexpr int SCENE_SDK = 5;

    // Pages and scenes overlap as plain ints: 5 is SCENE_SDK as a scene but PAGE_GAME_SET as a
    // page, so swapped arguments still compile.
    static constexpr int PAGE_BAG = 1;
    static constexpr int PAGE_EQUIP = 2;
    static constexpr int PAGE_ERROR = 3;
    static constexpr int PAGE_GALLERY = 4;
    static constexpr int PAGE_GAME_SET = 5;
    static constexpr int PAGE_INDEX = 6;
    static constexpr int PAGE_LOADING = 7;
    static constexpr int PAGE_MEMORANDUM = 8;
    static constexpr int PAGE_PHONE_WEIXIN_RECORD = 9;
    static constexpr int PAGE_SETTLEMENT = 10;
    static constexpr int PAGE_CALENDAR = 11;
    static constexpr int PAGE_STROY_LINE = 12;
    static constexpr int PAGE_BUY_POWER = 13;
    static constexpr int PAGE_EVENT = 14;
    static constexpr int PAGE_ACTIVITY = 15;
    static constexpr int PAGE_SHOP = 16;
    static constexpr int PAGE_WARDROBE = 17;
};

/*
 * Numbers the gift offer pages from 1, so 0 matches none of them.
 */
#pragma once

// Gift offer pages.
class OrviDataGiftDef {
public:
    static constexpr int TYPE_BAG = 1;
    static constexpr int TYPE_VIDEO = 2;
    static constexpr int TYPE_CARD = 3;
    static constexpr int TYPE_DAILY = 4;

    OrviDataGiftDef() {}
};

/*
 * Checks how SuvexResources finds pictures by name and draws a loading background from its list.
 * With nothing to give, both return null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/core/Random.h"
#include "suvex/core/SuvexResources.h"

namespace {

plat::TexturePtr Picture(const std::string& name) {
    auto t = std::make_shared<plat::Texture>();
    t->name = name;
    return t;
}

TEST(SuvexResourcesTest, PicturesAreFoundByExactNameFirstMatchFirst) {
    SuvexResources r;
    // Two pictures share the name "1", and the pointer comparison below tells which one was
    // returned.
    auto dian = Picture("dian"), one = Picture("1"), oneAgain = Picture("1"), plus = Picture("+");
    r.shopMoneyNumberSpriteList = {dian, one, oneAgain};
    r.prizeNumberSpriteList = {plus};
    r.eventDescIconSpriteList = {Picture("金币"), Picture("水晶")};
    // The dot is stored under another name, "dian".
    EXPECT_EQ(r.GetShopMoneyNumberSprite("."), dian);
    EXPECT_EQ(r.GetShopMoneyNumberSprite("1"), one);
    EXPECT_EQ(r.GetShopMoneyNumberSprite(""), nullptr);
    EXPECT_EQ(r.GetShopMoneyNumberSprite("2"), nullptr);
    EXPECT_EQ(r.GetPrizeNumberSprite("+"), plus);
    EXPECT_EQ(r.GetEventDescIconSprite("水晶")->name, "水晶");
    EXPECT_EQ(r.GetDayNumberSprite("第"), nullptr);  // no list
    EXPECT_EQ(r.GetGuideEffect("glow"), nullptr);
}

TEST(SuvexResourcesTest, LoadingBackgroundIsDrawnFromTheWholeList) {
    SuvexResources r;
    EXPECT_EQ(r.GetLoadingBgTexture(), nullptr);
    auto only = Picture("a");
    r.loadingBgTextureList = {only};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.GetLoadingBgTexture(), only);
    r.loadingBgTextureList = {Picture("a"), Picture("b"), Picture("c")};
    std::set<std::string> seen;
    // With even draws from three pictures, the chance that 200 draws miss one is about 3 *
    // (2/3)^200, so this loop does not fail by bad luck in practice.
    for (int i = 0; i < 200; ++i) seen.insert(r.GetLoadingBgTexture()->name);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

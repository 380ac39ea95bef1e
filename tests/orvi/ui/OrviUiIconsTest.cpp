#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIcons.h"
#include "platform/core/Log.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using RoleType = OrviDataRoleDef::RoleType;

TEST(OrviUiIcons, SpriteNamesMatchTheirAsciiSpelling) {
    using I = OrviUiIcons;
    EXPECT_EQ(I::AsciiName("第"), "u7b2c");
    EXPECT_EQ(I::AsciiName("!"), "u21");
    EXPECT_EQ(I::AsciiName("a_1"), "a_1");
    EXPECT_EQ(I::AsciiName("金币"), "u91d1u5e01");
    EXPECT_TRUE(I::NameMatches("orvi_ui_chapter_num_u7b2c", "第"));
    EXPECT_TRUE(I::NameMatches("第", "第"));
    EXPECT_TRUE(I::NameMatches("set_10", "10"));
    EXPECT_FALSE(I::NameMatches("set_10", "0"));
    EXPECT_FALSE(I::NameMatches("set_dian", "ian"));
    EXPECT_FALSE(I::NameMatches("_1", "1"));
    // "心情" must not take the picture of "心情男", nor the other way round.
    EXPECT_FALSE(I::NameMatches("icon_u5fc3u60c5u7537", "心情"));
    EXPECT_FALSE(I::NameMatches("icon_u5fc3u60c5", "心情男"));
}

// The large icons come from the resources' list, by the name the widgets
// ask for or by its spelling; a missing one is logged once, by name.
TEST(OrviUiIcons, TheResourcesIconListAnswersByNameOrSpelling) {
    orviuitest::OrviUiWorld world;
    auto* resources = world.app.canvas().AddChild("resources")->AddComponent<OrviResources>();
    world.orvi->resources = plat::RefOf(resources);
    auto& assets = world.app.assets();
    auto spelt = assets.AddTexture("orvi_ui_icon_u91d1u5e01");
    auto exact = assets.AddTexture("好感度");
    auto mood = assets.AddTexture("orvi_ui_icon_u5fc3u60c5");
    // An exact name wins over an earlier spelt one.
    auto spelt2 = assets.AddTexture("other_u597du611fu5ea6");
    resources->iconList = {spelt, spelt2, exact, mood, nullptr};

    plat::LogCapture log;
    EXPECT_EQ(OrviUiIcons::GetIcon("金币"), spelt);
    EXPECT_EQ(OrviUiIcons::GetIcon("好感度"), exact);
    EXPECT_EQ(OrviUiIcons::GetRoleIcon(static_cast<int>(RoleType::FAVOR)), exact);
    EXPECT_EQ(OrviUiIcons::GetRoleIcon(static_cast<int>(RoleType::GHEART)), mood);
    EXPECT_EQ(OrviUiIcons::GetRoleIcon(static_cast<int>(RoleType::HEART)), nullptr) << "心情男 is not 心情";
    EXPECT_EQ(OrviUiIcons::GetIcon("钻石"), nullptr);
    EXPECT_EQ(OrviUiIcons::GetIcon("钻石"), nullptr);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "OrviUi: no picture icon 钻石"), 1);
    EXPECT_TRUE(log.Contains("OrviUi: no picture icon 心情男"));
}

}  // namespace

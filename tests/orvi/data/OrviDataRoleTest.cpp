/*
 * Covers the player's role record, the plot copy that tracks stat changes during a story, and the
 * object that owns all records. The role takes over server info and adds rewards to it. The plot
 * copy starts from the role's stats, lets a story alter them, and on settlement returns and posts
 * the differences without writing to the role. The last test checks that Init creates the records
 * and that Clear empties them in place.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "orvi/data/OrviData.h"

namespace {

using RoleType = OrviDataRoleDef::RoleType;
using Change = OrviDataPlotCopy::Change;

QuonGamePexoDLL::PlayerInfo Info(int sceneID) {
    QuonGamePexoDLL::PlayerInfo info;
    info.accountid = 77;
    info.playerid = 1234;
    info.name = "玩家";
    info.crystal = 10;
    info.money = 500;
    info.power = 30;
    info.mainsceneid = sceneID;
    info.favorfree = 2;
    info.gCharm = 9;
    return info;
}

TEST(OrviDataRole, BackgroundChangeIsJudgedBeforeTheCopy) {
    struct Step {
        int sceneID;
        bool changed;
    };
    // From a new record: 0 is no change, the first real id is one, a repeat is none.
    const Step steps[] = {{0, false}, {7, true}, {7, false}, {30, true}};
    OrviDataRole role;
    role.Init();
    // The record is kept across the steps because each verdict compares the new scene id with the
    // one stored by the step before. Comparing after the copy would find them equal every time.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sceneID);
        role.SaveRoleInfo(Info(s.sceneID));
        EXPECT_EQ(role.IsChangeBgVideo(), s.changed);
        EXPECT_EQ(role.indexBgID, s.sceneID);
    }
    EXPECT_EQ(role.accountID, 77);
    EXPECT_EQ(role.playerID, 1234);
    EXPECT_EQ(role.name, "玩家");
    EXPECT_EQ(role.diamond, 10);
    EXPECT_EQ(role.rankFavorFree, 2);
    EXPECT_EQ(role.gCharm, 9);
}

TEST(OrviDataRole, StorySettlementAddsTheRewardOnly) {
    OrviDataRole role;
    role.SaveRoleInfo(Info(0));
    QuonGamePexoDLL::Reward reward;
    reward.favor = 5;
    reward.health = -2;
    reward.money = 100;
    role.StroySettlement(&reward);
    EXPECT_EQ(role.favor, 5);
    EXPECT_EQ(role.health, -2);
    // The balance is 500 from the info plus 100 from the reward.
    EXPECT_EQ(role.money, 600);
    EXPECT_EQ(role.diamond, 10);
    EXPECT_EQ(role.power, 30);  // not part of a reward
    role.StroySettlement(nullptr);
    EXPECT_EQ(role.money, 600);

    // A hostile reward cannot wrap a balance around.
    reward = {};
    reward.money = std::numeric_limits<int>::max();
    reward.crystal = std::numeric_limits<int>::min();
    role.StroySettlement(&reward);
    // 600 plus the largest int would overflow, so the sum stops at the limit. The diamond sum
    // below, 10 plus the smallest int, still fits and is exact.
    EXPECT_EQ(role.money, std::numeric_limits<int>::max());
    EXPECT_EQ(role.diamond, std::numeric_limits<int>::min() + 10);
}

TEST(OrviDataPlotCopy, SettlementPostsChangesInStatOrderWithTheirRoleTypes) {
    OrviData data;
    data.Init();
    data.role->heart = 4;
    data.role->gCharm = 2;
    data.role->favor = 1;
    std::vector<Change> posted;
    // addChange is a static callback that captures the local posted list by reference, so it has
    // to be reset before this test returns.
    OrviDataPlotCopy::addChange = [&](RoleType type, int diff) { posted.emplace_back(type, diff); };

    OrviDataPlotCopy& copy = *data.plotCopy;
    // Copy must come before StartPlot: it brings in the role's stats, which StartPlot then takes
    // as the baseline for the differences.
    copy.Copy();
    EXPECT_EQ(copy.heart, 4);
    copy.StartPlot();
    copy.heart += 3;  // what a choice's effect script does
    copy.gCharm -= 1;
    // Heart goes from 4 to 7 and gCharm from 2 to 1, giving 3 and -1. Favor is 1 on both sides,
    // and an unchanged stat is not posted.
    const std::vector<Change> expected = {{RoleType::HEART, 3}, {RoleType::GCHARM, -1}};
    EXPECT_EQ(copy.Settlement(), expected);
    EXPECT_EQ(posted, expected);
    EXPECT_EQ(data.role->heart, 4);  // the role is not touched
    // Without a new baseline the same changes are posted again.
    EXPECT_EQ(copy.Settlement(), expected);
    // Two settlements with two changes each make 4 posts.
    EXPECT_EQ(posted.size(), 4u);

    // The fixed order is favor, heart, talent, health, gHeart, gHot, gCharm;
    // the role types are numbered differently.
    copy.StartPlot();
    // The stats are raised in the reverse of the expected order, so the result cannot come from
    // the order of the edits. Heart is left out, as its earlier +3 no longer counts after the new
    // StartPlot.
    copy.gCharm += 1;
    copy.gHot += 1;
    copy.gHeart += 1;
    copy.health += 1;
    copy.talent += 1;
    copy.favor += 1;
    const std::vector<Change> all = {{RoleType::FAVOR, 1},  {RoleType::TALENT, 1}, {RoleType::HEALTH, 1},
                                     {RoleType::GHEART, 1}, {RoleType::GHOT, 1},   {RoleType::GCHARM, 1}};
    EXPECT_EQ(copy.Settlement(), all);
    EXPECT_EQ(static_cast<int>(RoleType::HEALTH), 3);
    EXPECT_EQ(static_cast<int>(RoleType::TALENT), 4);

    copy.Clear();
    EXPECT_TRUE(copy.Settlement().empty());
    OrviDataPlotCopy::addChange = nullptr;
}

TEST(OrviData, InitMakesEveryRecordAndClearEmptiesThem) {
    OrviData data;
    data.Init();
    ASSERT_TRUE(data.role && data.girl && data.plotCopy && data.video && data.bag && data.daily && data.shop &&
                data.sign && data.activity && data.stroyLine && data.stroy && data.character && data.mail &&
                data.gift && data.rank && data.wardrobe && data.characterWardrobe && data.chapter && data.guide &&
                data.invitation && data.moonCard);
    std::vector<QuonGamePexoDLL::ItemInfo> items = {{5, 2}};
    data.bag->SaveEquipList(&items);
    data.moonCard->SaveData(1, 30);
    // Clear resets the contents but keeps the record objects, so the pointers are still used
    // below.
    data.Clear();
    EXPECT_TRUE(data.bag->GetItemList().empty());
    EXPECT_FALSE(data.moonCard->IsGetEquip());
    EXPECT_EQ(data.moonCard->GetDay(), 0);
}

}  // namespace

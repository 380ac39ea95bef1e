/*
 * Drives the ranking pop-up through the index's PopUp and Clear, button clicks, and server replies
 * handed to the command object from OrviUiLinks. The fixture fills the config, builds the pop-up
 * under the home object and links it to the index; a test then sets the player's likes, opens the
 * ranking, feeds it a list and reads the rows' widgets. Replies go in by direct call, so a
 * GameConnection is opened only where the messages the pop-up sends are checked. Those checks
 * count from a mark taken with Received, so a request still on its way must be taken in before the
 * next mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "orvi/ui/rank/OrviUiRank.h"
#include "orvi/ui/rank/OrviUiRankItem.h"
#include "orvi/ui/shop/OrviUiEquipNumInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "tests/orvi/ui/draw/OrviDrawWorld.h"

namespace {

using orvidrawtest::DrawWorld;
using orvidrawtest::GameConnection;
namespace Q = QuonGameProtocolClient;
using Info = QuonGamePexoDLL::CharacterFavorInfo;
using D = ConfigOrvi::D;

// The other two scores come from the total by integer division, so the texts on a row differ and a
// mix-up shows: a total of 900 gives 90 for the player and 450 for the top fan.
Info Entry(int idx, int character, int total) {
    Info i;
    i.idx = idx;
    i.characterid = character;
    i.totalfaovrpoint = total;
    i.myfaovrpoint = total / 10;
    i.topfaovrpoint = total / 2;
    i.topname = "粉絲" + std::to_string(character);
    return i;
}

// Places run from 1 to n, characters from 11 up, and totals fall by 100 a place: Entries(3) holds
// 11 with 900, 12 with 800 and 13 with 700.
std::vector<Info> Entries(int n) {
    std::vector<Info> list;
    for (int i = 1; i <= n; ++i) list.push_back(Entry(i, 10 + i, 1000 - 100 * i));
    return list;
}

// A null component counts as not shown. Only the object's own flag is read, so a hidden parent
// does not change the answer.
bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }

// The ranking pop-up under a home screen object, on a game whose like item
// is 900 and whose characters 11 to 16 have icons.
class Rank : public ::testing::Test {
protected:
    // A fatal check that fails here keeps the test body from running, so the tests use index and
    // rank without testing them for null.
    void SetUp() override {
        ASSERT_TRUE(draw.Build()) << draw.world.lastError;
        ConfigOrvi& config = draw.world.config();
        D::OrviBase base;
        // The tip and character rows below carry this same number in gid.
        base.storyID = 2;
        base.rankFavorItemID = 900;
        config.basicInfo.Data = std::vector<D::OrviBase>{base};
        D::OrviTipInfo tip;
        tip.gid = 2;
        tip.rankrule = "每週一結算";
        config.tipInfo.Data = std::vector<D::OrviTipInfo>{tip};
        std::vector<D::OrviCharacter> characters;
        // Ids 11 to 16 cover the longest list used here, Entries(6), so each entry finds its name
        // and icon.
        for (int id = 11; id <= 16; ++id) {
            D::OrviCharacter c;
            c.gid = 2;
            c.id = id;
            c.name = "角色" + std::to_string(id);
            c.icon = "c" + std::to_string(id);
            // Registers a texture under this name; the row test compares a row's icon with the one
            // kept in draw.icons.
            draw.Icon(c.icon);
            characters.push_back(c);
        }
        config.characterInfo.Data = characters;
        plat::Object* home = draw.Home();
        ASSERT_NE(home, nullptr) << draw.world.app.lastError();
        index = home->AddComponent<OrviUiIndex>();
        draw.world.ui->index = plat::RefOf(index);
        rank = draw.Make<OrviUiRank>("orvi_ui_rank", home);
        ASSERT_NE(rank, nullptr) << draw.world.lastError;
        // The open test opens the pop-up and clears it by way of the index, so the index needs its
        // link to it.
        index->rank = plat::RefOf(rank);
        // Init leaves the pop-up closed, which the open test checks before it opens it.
        rank->Init();
    }

    // Sets the free likes out of five and the count of like item 900. With no items the bag is
    // saved empty rather than with a zero entry, and the likes test relies on that save replacing
    // the earlier count.
    void Likes(int free, int items) {
        draw.world.data().role->rankFavorFree = free;
        draw.world.data().role->rankFavorMax = 5;
        std::vector<QuonGamePexoDLL::ItemInfo> bag;
        if (items > 0) {
            QuonGamePexoDLL::ItemInfo item;
            item.itemid = 900;
            item.itemcount = items;
            bag.push_back(item);
        }
        draw.world.data().bag->SaveEquipList(&bag);
    }

    // The result keeps its default, which the handler takes as success; a test of a refusal sets
    // the result itself.
    void CurrentReply(const std::vector<Info>& list) {
        Q::SC_CharacterFavorRankList message;
        message.characterFavorList = list;
        OrviUiLinks::Command()->RtGetCurrentRankList(message);
    }

    // Counts from 0, so Row(2) is place 3. The at call throws on a row that was not built instead
    // of reading past the end.
    OrviUiRankItem& Row(size_t i) { return *rank->currentItemList.at(i); }

    DrawWorld draw;
    // Both pointers are only borrowed: SetUp fills them and nothing here deletes them.
    OrviUiIndex* index = nullptr;
    OrviUiRank* rank = nullptr;
};

TEST_F(Rank, OpenShowsTheCurrentTabAndAsksForTheList) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    Likes(2, 3);
    EXPECT_FALSE(rank->object()->activeSelf());
    // Taken before opening, because opening is what sends the request.
    const size_t before = game.Received();
    OrviUiIndex::PopUp("OrviUiRank.Open");
    // Next gives the message's fields as text. This request has none, so the text is empty; a like
    // gives "characterid=11 favornum=2 ".
    EXPECT_EQ(game.Next<Q::CS_CharacterFavorRankList>(before), "");
    EXPECT_TRUE(rank->object()->activeSelf());
    // Free likes over the maximum, then the bag's count of item 900.
    EXPECT_EQ(rank->freeText->text(), "2/5");
    EXPECT_EQ(rank->equipText->text(), "3");
    EXPECT_TRUE(Shown(rank->currentList.get()));
    EXPECT_FALSE(Shown(rank->lastList.get()));
    EXPECT_EQ(rank->currentBtnImg->sprite(), draw.Texture("orvi_rank_tab_on"));
    EXPECT_EQ(rank->lastBtnImg->sprite(), draw.Texture("orvi_rank_tab_off"));

    ASSERT_EQ(draw.world.app.Click("lastBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(Shown(rank->currentList.get()));
    EXPECT_TRUE(Shown(rank->lastList.get()));
    EXPECT_EQ(rank->currentBtnImg->sprite(), draw.Texture("orvi_rank_tab_off"));
    EXPECT_EQ(rank->lastBtnImg->sprite(), draw.Texture("orvi_rank_tab_on"));

    // The rule text comes from the tip row in SetUp, matched to the current game.
    ASSERT_EQ(draw.world.app.Click("helpBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(rank->rulePage->ruleText->text(), "每週一結算");

    // The home screen's clear closes it.
    index->Clear();
    EXPECT_FALSE(rank->object()->activeSelf());
}

// Rows are placed by list position, built once, medals on 1 to 3, the
// stripe on odd places.
TEST_F(Rank, RowsAreBuiltOnceByPosition) {
    // The server's place numbers are not the rows' places.
    std::vector<Info> five = Entries(5);
    // Ranks become 2 to 6 over five rows. Row 1 then finds no entry, and the entry ranked 6 has no
    // row to show it.
    for (auto& e : five) e.idx += 1;
    rank->Open();
    CurrentReply(five);
    ASSERT_EQ(rank->currentItemList.size(), 5u);
    const float h = Row(0).GetHeight();
    // With a height of zero, every expected position below would be 0 and the placing would go
    // unchecked.
    ASSERT_GT(h, 0);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        OrviUiRankItem& row = Row(i);
        EXPECT_EQ(row.GetRank(), static_cast<int>(i) + 1);
        // Rows go down from the top, so y is negative: the third row sits at -2h.
        EXPECT_FLOAT_EQ(plat::RectTransform::Of(row.object())->localPosition().y, -h * static_cast<float>(i));
        EXPECT_EQ(Shown(row.rankIcon.get()), i < 3);
        EXPECT_EQ(Shown(row.rankText.get()), i >= 3);
        // The index counts from 0, so an even i is an odd place: the stripe is on 1, 3 and 5.
        EXPECT_EQ(Shown(row.bgImg.get()), i % 2 == 0);
        EXPECT_TRUE(row.object()->activeSelf());
    }
    // The first row starts at the top of the list's view.
    const plat::Rect view = plat::RectTransform::Of(rank->currentList->object())->WorldRect();
    // World rectangles put the row and the view in one space, whatever their parents' offsets are.
    const plat::Rect first = plat::RectTransform::Of(draw.world.app.Find("rankItem/body"))->WorldRect();
    EXPECT_NEAR(first.yMax, view.yMax, 0.5)
        << first.yMin << " " << first.yMax << " view " << view.yMin << " " << view.yMax;
    EXPECT_EQ(Row(0).rankIcon->sprite(), draw.Texture("orvi_rank_medal1"));
    EXPECT_EQ(Row(2).rankIcon->sprite(), draw.Texture("orvi_rank_medal3"));
    EXPECT_EQ(Row(3).rankText->text(), "4");
    // Place 2 shows the entry whose rank is 2: the server's first one.
    EXPECT_EQ(Row(1).characterNameText->text(), "角色11");
    // The first entry has a total of 1000 - 100 = 900, from which Entry made 450 and 90.
    EXPECT_EQ(Row(1).totalPoineText->text(), "900");
    EXPECT_EQ(Row(1).topNameText->text(), "粉絲11");
    // Another player's name is never read as markup.
    EXPECT_FALSE(Row(1).topNameText->richText());
    EXPECT_EQ(Row(1).topPointText->text(), "450");
    EXPECT_EQ(Row(1).myPointText->text(), "90");
    EXPECT_EQ(Row(1).characterIcon->texture(), draw.icons["c11"]);
    // Place 1 has no entry: nothing but its stripe.
    EXPECT_EQ(Row(0).characterNameText->text(), "");
    EXPECT_FALSE(Shown(Row(0).characterIcon.get()));

    rank->Close();
    rank->Open();
    // The rows outlive closing but stay hidden after reopening until a new list arrives, so old
    // standings are not shown as current.
    for (auto& row : rank->currentItemList) EXPECT_FALSE(row->object()->activeSelf());
    // Six entries meet the five rows already built. No sixth row is added: row 5 shows character
    // 15, and character 16 is left out.
    CurrentReply(Entries(6));
    EXPECT_EQ(rank->currentItemList.size(), 5u);
    EXPECT_EQ(Row(4).characterNameText->text(), "角色15");
}

TEST_F(Rank, LastPeriodRowsHideTheLikeControls) {
    Q::SC_LastCharacterFavorRankList message;
    message.lastcharacterFavorList = Entries(3);
    // The reply is taken in although the pop-up was never opened; the rows are built all the same.
    OrviUiLinks::Command()->RtGetLastRankList(message);
    ASSERT_EQ(rank->lastItemList.size(), 3u);
    for (auto& row : rank->lastItemList) {
        // With no like controls at all, the loop below would pass without checking anything.
        ASSERT_FALSE(row->favorObjList.empty());
        for (auto& obj : row->favorObjList) EXPECT_FALSE(obj->activeSelf());
    }
    EXPECT_EQ(rank->lastItemList[2]->characterNameText->text(), "角色13");
    // A refused list changes nothing.
    Q::SC_LastCharacterFavorRankList refused;
    // The refused reply also carries an empty list, so taking it in would disturb the rows. The
    // unchanged name shows it was dropped.
    refused.result = -1;
    OrviUiLinks::Command()->RtGetLastRankList(refused);
    EXPECT_EQ(rank->lastItemList[2]->characterNameText->text(), "角色13");
}

TEST_F(Rank, LikesAreBoundByFreeLikesAndItems) {
    GameConnection game;
    ASSERT_TRUE(game.Open());
    // Two free likes and one item allow three likes in all.
    Likes(2, 1);
    const size_t opened = game.Received();
    rank->Open();
    // Waits until the list request has arrived. Otherwise it could land after the later mark and
    // be taken for the like.
    ASSERT_EQ(game.Next<Q::CS_CharacterFavorRankList>(opened), "");
    CurrentReply(Entries(2));
    OrviUiRankItem& row = Row(0);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // The fourth press goes over the limit of 2 + 1 and leaves the count at 3.
        row.AddBtnClick();
        shown.push_back(row.equipText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "3"}));
    row.ReduceBtnClick();
    EXPECT_EQ(row.useEquipCount, 2);

    const size_t before = game.Received();
    row.FavorBtnClick();
    // The row sends its character and the chosen count, here 3 less one step down. The choice goes
    // back to 0 at once, without waiting for a reply.
    EXPECT_EQ(game.Next<Q::CS_CharacterFavor>(before), "characterid=11 favornum=2 ");
    EXPECT_EQ(row.useEquipCount, 0);
    EXPECT_EQ(row.equipText->text(), "0");
    // Another step down at 0 must not go negative.
    row.ReduceBtnClick();
    EXPECT_EQ(row.useEquipCount, 0);
    EXPECT_EQ(row.equipText->text(), "0");

    // Nothing chosen with one free like left: nothing happens.
    Likes(1, 0);
    row.FavorBtnClick();
    EXPECT_FALSE(draw.world.tip->tipPage);
    // The one message after the mark is the like sent above.
    EXPECT_EQ(game.Received(), before + 1);
    // None at all: the jump tip to the item shop.
    Likes(0, 0);
    // The limit is now 0 + 0, so the press changes nothing.
    row.AddBtnClick();
    EXPECT_EQ(row.useEquipCount, 0);
    row.FavorBtnClick();
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "點贊失敗：點贊次數不夠");
    EXPECT_EQ(game.Received(), before + 1);
}

// The like reply refreshes only the row that showed the character, with the
// entry of that row's place.
TEST_F(Rank, LikeReplyRefreshesOneRow) {
    Likes(3, 0);
    rank->Open();
    CurrentReply(Entries(3));
    Row(2).AddBtnClick();
    ASSERT_EQ(Row(2).useEquipCount, 1);

    Q::SC_CharacterFavor message;
    // Place 3 and character 13 match what the third row shows, so only the total changes, from 700
    // to 5000.
    message.characterFavorList = Entry(3, 13, 5000);
    QuonGamePexoDLL::ItemInfo reward;
    reward.itemid = 40;
    reward.itemcount = 2;
    message.rewarditems = {reward};
    // The free count is lowered by hand in the player record; the text then has to be read again
    // from there, going from "3/5" to "2/5".
    draw.world.data().role->rankFavorFree = 2;
    // Drops the calls made while opening, so the comparison below sees this reply's calls alone,
    // in their order: the like counts, the row, then the gains.
    draw.world.ClearCalls();
    OrviUiLinks::Command()->RtRankListFavor(message);
    EXPECT_EQ(Row(2).totalPoineText->text(), "5000");
    EXPECT_EQ(Row(2).useEquipCount, 0);
    EXPECT_EQ(rank->freeText->text(), "2/5");
    // The reward goes to the gain numbers through the root.
    EXPECT_EQ(draw.world.screens.calls,
              (OrviScreenCalls{orviscreen::RankUpdateUi(), orviscreen::RankUpdateCurrentItem(13),
                               orviscreen::EquipNumInfoSetData({{40, 2}})}));
    EXPECT_EQ(draw.world.calls, std::vector<std::string>{});

    // Character 12 moves to place 1: its row (place 2) shows place 2's
    // first entry, which is none now; place 1 keeps what it showed.
    message.characterFavorList = Entry(1, 12, 9999);
    message.rewarditems.clear();
    OrviUiLinks::Command()->RtRankListFavor(message);
    // Character 12 now has rank 1, so no entry has rank 2 and the second row goes blank. The first
    // row is not refreshed, because it was showing character 11.
    EXPECT_EQ(Row(1).characterNameText->text(), "");
    EXPECT_EQ(Row(1).totalPoineText->text(), "");
    EXPECT_EQ(Row(0).characterNameText->text(), "角色11");
    EXPECT_EQ(Row(0).totalPoineText->text(), "900");

    // A refused reply gives the same tip as a press with no likes left.
    message.result = -1;
    OrviUiLinks::Command()->RtRankListFavor(message);
    EXPECT_EQ(draw.world.app.TextOf("tipText"), "點贊失敗：點贊次數不夠");
}

// The gains of a like belong to the ranking: closing it takes them away, and
// a reply that comes after it closed shows none.
TEST_F(Rank, GainNumbersGoWithTheRanking) {
    ASSERT_TRUE(draw.world.UseTemplate("orvi_ui_equip_num_info_item"));
    ASSERT_TRUE(draw.world.UseTemplate("orvi_ui_equip_num_info"));
    auto* gains = draw.Make<OrviUiEquipNumInfo>("orvi_ui_equip_num_info");
    ASSERT_NE(gains, nullptr) << draw.world.lastError;
    // Links a real gains panel to the root, so the rows it builds can be looked at, where the test
    // above only compares recorded calls.
    draw.world.ui->equipNumInfo = plat::RefOf(gains);
    gains->Init();
    // Steps the app and then the panel with the loop's own time, 0.02 s at a go: run(0.6) is about
    // 30 steps.
    auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            draw.world.app.Frame(0.02);
            gains->Run(plat::FrameLoop::Current().Now());
        }
    };
    Q::SC_CharacterFavor like;
    like.characterFavorList = Entry(1, 11, 950);
    QuonGamePexoDLL::ItemInfo reward;
    reward.itemid = 40;
    reward.itemcount = 1;
    // Two gains, because they appear one after the other: after 0.6 s one is on screen and one
    // still waits, so closing has both a row and a queue to clear.
    like.rewarditems = {reward, reward};

    rank->Open();
    CurrentReply(Entries(2));
    OrviUiLinks::Command()->RtRankListFavor(like);
    run(0.6);
    ASSERT_EQ(gains->itemList.size(), 1u);
    EXPECT_EQ(gains->itemList[0]->flagText->text() + gains->itemList[0]->numText->text(), "+x1");
    rank->CloseBtnClick();
    run(0.1);
    EXPECT_TRUE(gains->itemList.empty()) << "no row floats over the next page";
    EXPECT_TRUE(gains->equipDataList.empty()) << "the queued gain is dropped";

    OrviUiLinks::Command()->RtRankListFavor(like);
    // Twice the time in which the first gain came up above, so a gain that was merely late would
    // be seen.
    run(1.2);
    EXPECT_TRUE(gains->itemList.empty()) << "a late reply shows nothing";

    // Open again, the gains show as before.
    rank->Open();
    // The same reply that was ignored while closed now shows its gain, so closing did not switch
    // the panel off for good.
    OrviUiLinks::Command()->RtRankListFavor(like);
    run(0.6);
    EXPECT_EQ(gains->itemList.size(), 1u);
}

}  // namespace

/*
 * Checks how replies about characters, chapters, outfits, the gallery, draws, rankings and
 * invitations change the game's records, and which screen calls follow. CompanyRows describes
 * accepted replies as data, and two tests run that one table, with the game root and without it.
 * Refusals have a table of their own, and replies with odd contents go through a local loop that
 * compares screen calls, log lines and a fingerprint of the records. The Hold helpers fill the
 * records first; the expectations count on their ids and numbers, so changing one means rechecking
 * the rows that use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/orvi/core/OrviReplyRoot.h"

namespace {

using namespace QuonGameProtocolClient;
using orvireply::Make;
using orvireply::Refusal;
using orvireply::Row;
namespace pexo = QuonGamePexoDLL;

// The skin name is derived from the id, so Card(12, 1) wears "c12". The skin change row relies on
// that differing from the "c12_2" it sends.
pexo::PlayerCharacterInfo Card(int id, int level) {
    pexo::PlayerCharacterInfo card;
    card.persionid = id;
    card.level = level;
    card.unlock = 1;
    card.skin = "c" + std::to_string(id);
    return card;
}

// Characters 12 (level 1) and 13 (level 2) are the ones held. The odd-data cases use 77 as an id
// that is missing here, so it must stay out of this list.
void HoldCards(OrviData& d) {
    std::vector<pexo::PlayerCharacterInfo> cards = {Card(12, 1), Card(13, 2)};
    d.character->SaveCharacter(&cards);
}

// The second number of a node is its stars: 101 starts with one and 102 with none, which lets a
// finish of 102 with 3 stars show as a change.
void HoldNodes(OrviData& d) {
    std::vector<pexo::PlayerInstanceInfo> nodes = {{101, 1, 1}, {102, 0, 1}};
    d.chapter->SaveChapterList(&nodes);
}

// The total given here is what the rank record later returns as totalPoint, and the character id
// as characterID.
pexo::CharacterFavorInfo Favor(int place, int character, int total) {
    pexo::CharacterFavorInfo info;
    info.idx = place;
    info.characterid = character;
    info.totalfaovrpoint = total;
    return info;
}

// Character 12 leads with 500 points and 13 follows with 300. Rows that raise a total and the case
// that must leave it unchanged both start from these numbers.
void HoldRanking(OrviData& d) {
    std::vector<pexo::CharacterFavorInfo> list = {Favor(1, 12, 500), Favor(2, 13, 300)};
    d.rank->SaveCurrentRankList(&list);
}

// A message built without this helper has no result filled in, which the odd-data test uses as a
// case of its own.
pexo::PlayerInstanceResult Result(int node, int star) {
    pexo::PlayerInstanceResult result;
    result.id = node;
    result.star = star;
    return result;
}

// The screens are expected to receive a drawn item as an id and count pair, so Drawn(7, 3) shows
// up as {7, 3} in the expected call.
pexo::RewardItem Drawn(int id, int count) {
    pexo::RewardItem item;
    item.itemid = id;
    item.itemcount = count;
    return item;
}

// A row holds, in order, its name, a step that fills the records beforehand, the reply method, the
// message, the expected screen calls and a check on the records afterwards. A nullptr stands where
// a row needs no filling or no check.
std::vector<Row> CompanyRows() {
    return {
        {"character list",
         nullptr,
         "RtGetCharacterList",
         Make<SC_PlayerCharacterList>([](auto& m) {
             m.characterInfolist = {Card(12, 1), Card(14, 3)};
         }),
         {orviscreen::CompanyCharacterUpdateUi()},
         [](OrviData& d) {
             // ASSERT leaves the check at a wrong size, before the lookup of character 14 is
             // dereferenced.
             ASSERT_EQ(d.character->itemList.size(), 2u);
             EXPECT_EQ(d.character->GetCharacter(14)->level, 3);
         }},
        {"pushed character rebuilds a known card",
         HoldCards,
         "RtAddCharacter",
         Make<SC_PlayerCharacterAdd>([](auto& m) {
             // Other replies in these tests are refused by a negative result. Setting one here
             // shows that a pushed character is taken all the same: card 13 goes from level 2 to
             // 5.
             m.result = -1;  // not read
             m.characterInfolist = {Card(13, 5)};
         }),
         {orviscreen::CompanyIndexUpdateUi(), orviscreen::CompanyCharacterUpdateUi(),
          orviscreen::CompanyCharacterInfoUpdateUi()},
         [](OrviData& d) { EXPECT_EQ(d.character->GetCharacter(13)->level, 5); }},
        {"level-up refreshes only that character's card",
         HoldCards,
         "RtcharacterLevelUp",
         Make<SC_PlayerCharacterLevelUp>([](auto& m) {
             // Character 13 goes from level 2 to 3. The expected card refresh carries this id,
             // whereas the pushed character above refreshes the list without one.
             m.persionid = 13;
             m.exp = 40;
             m.level = 3;
         }),
         {orviscreen::CompanyIndexUpdateUi(), orviscreen::CompanyCharacterUpdateUi(13),
          orviscreen::CompanyCharacterInfoUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(d.character->GetCharacter(13)->level, 3);
             EXPECT_EQ(d.character->GetCharacter(13)->exp, 40);
             // The other held card must keep its level, which would catch a level-up written to
             // the wrong card or to both.
             EXPECT_EQ(d.character->GetCharacter(12)->level, 1);
         }},
        {"experience item shows nothing", nullptr, "RtCharacterUseExpEquip", Make<SC_PlayerUseExpItem>(), {}, nullptr},
        {"skin change",
         HoldCards,
         "RtChangeCharacterSkin",
         Make<SC_PlayerChangeSkin>([](auto& m) {
             m.persionid = 12;
             m.skin = "c12_2";
             // The message's idle value ends up in the card's videoSkin, apart from the still skin
             // above.
             m.idle = "v12_2";
         }),
         {orviscreen::CompanyCharacterUpdateUi(), orviscreen::CompanyCharacterInfoUpdateUi(),
          orviscreen::CompanyCharacterWardrobeUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(d.character->GetCharacter(12)->skin, "c12_2");
             EXPECT_EQ(d.character->GetCharacter(12)->videoSkin, "v12_2");
         }},
        {"compose", nullptr, "RtCompose", Make<SC_SynthesisItem>(), {orviscreen::CompanyCharacterUpdateUi()}, nullptr},
        {"home background, then its tip",
         nullptr,
         "RtChangeIndexBg",
         Make<SC_PlayerChangeSceneId>([](auto& m) { m.sceneid = 55; }),
         {orviscreen::IndexChangeBgVideo(55), orviscreen::TipOpen1("主界面女主形象已更換，快去看看吧！")},
         nullptr},
        {"chapter list",
         HoldNodes,
         "RtGetChapterList",
         Make<SC_PlayerInstanceList>([](auto& m) {
             m.instancelist = {{201, 2, 1}};
         }),
         {orviscreen::ChapterUpdateUi()},
         [](OrviData& d) {
             // Two nodes were held before and one is left, so the list reply replaces the record.
             // Appending would give 3.
             ASSERT_EQ(d.chapter->itemList.size(), 1u);
             EXPECT_EQ(d.chapter->GetChapterItem(201)->star, 2);
         }},
        {"pushed chapter node",
         HoldNodes,
         "RtChapterAdd",
         Make<SC_PlayerInstanceAdd>([](auto& m) {
             // Unlike the list reply, a pushed node joins those already held: 101 and 102 plus 103
             // make 3.
             m.instancelist = {{103, 0, 1}};
         }),
         {orviscreen::ChapterUpdateUi()},
         [](OrviData& d) { EXPECT_EQ(d.chapter->itemList.size(), 3u); }},
        {"chapter finish hides the cast selection before the animation opens",
         HoldNodes,
         "RtChapterFinish",
         Make<SC_PlayerFinishInstance>([](auto& m) {
             // Node 102 goes from 0 to 3 stars. The same id and the reward pair below must also
             // reach the animation, after it opens and before it starts.
             m.playerInstanceResult = Result(102, 3);
             m.rewardlist = {{40, 2}};
         }),
         {orviscreen::ChapterUpdateUi(), orviscreen::ChapterSelectHide(), orviscreen::ChapterAnimationOpen(),
          orviscreen::ChapterAnimationSetData(102, {{40, 2}}), orviscreen::ChapterAnimationStartAni()},
         [](OrviData& d) { EXPECT_EQ(d.chapter->GetChapterItem(102)->star, 3); }},
        {"wardrobe list refreshes nothing",
         nullptr,
         "RtGetWardrobeList",
         Make<SC_PlayerClothesList>([](auto& m) {
             m.clothesList = {3, 4};
         }),
         {},
         [](OrviData& d) { EXPECT_TRUE(d.wardrobe->IsHave(4)); }},
        {"outfit unlock shows nothing", nullptr, "RtUnlockWardrobe", Make<SC_UnlockClothes>(), {}, nullptr},
        {"outfit added",
         nullptr,
         "RtAddWardrobe",
         Make<SC_AddClothes>([](auto& m) { m.clothesList = {6}; }),
         {orviscreen::CompanyWardrobeUpdateUi(), orviscreen::WardrobeUpdateUi()},
         [](OrviData& d) { EXPECT_TRUE(d.wardrobe->IsHave(6)); }},
        {"gallery list takes only the memory list",
         nullptr,
         "RtGetGalleryList",
         Make<SC_PlayerMemory>([](auto& m) {
             m.memorylist = {12};
             // This id comes in the texture list only, so finding it among the videos would mean
             // the two lists were mixed.
             m.texturelist = {99};
         }),
         {},
         [](OrviData& d) {
             EXPECT_TRUE(d.video->IsHave(12));
             EXPECT_FALSE(d.video->IsHave(99));
         }},
        {"gallery video added",
         nullptr,
         "RtAddGallery",
         Make<SC_AddMemory>([](auto& m) { m.memorylist = {13}; }),
         {orviscreen::GalleryUpdateUi()},
         [](OrviData& d) { EXPECT_TRUE(d.video->IsNew(13)); }},
        {"memory unlock",
         nullptr,
         "RtGalleryUnLockHy",
         Make<SC_PlayerMainVideoUnlocked>(),
         {orviscreen::GalleryUnlockHYComplete()},
         nullptr},
        {"memory bought",
         nullptr,
         "RtGalleryBuyMomery",
         Make<SC_MomoryUnLocked>(),
         {orviscreen::GalleryUpdateUi()},
         nullptr},
        {"character draw",
         nullptr,
         "RtLuckdrawGirl",
         Make<SC_RollLotteryCharacter>([](auto& m) {
             // The count differs from the two items listed on purpose: the screen must be given
             // the message's own 10, not the size of the list.
             m.count = 10;
             m.itemList = {Drawn(1, 1), Drawn(2, 1)};
         }),
         {orviscreen::LuckDrawLuckdrawGirlComplete(10, {{1, 1}, {2, 1}})},
         nullptr},
        {"equipment draw",
         nullptr,
         "RtLuckdrawEquip",
         Make<SC_RollLotteryEquip>([](auto& m) {
             // Here the draw count is 1 while the single item comes three times, so swapping the
             // two numbers would show.
             m.count = 1;
             m.itemList = {Drawn(7, 3)};
         }),
         {orviscreen::LuckDrawLuckdrawEquipComplete(1, {{7, 3}})},
         nullptr},
        {"current ranking",
         nullptr,
         "RtGetCurrentRankList",
         Make<SC_CharacterFavorRankList>([](auto& m) { m.characterFavorList = {Favor(1, 12, 10)}; }),
         {orviscreen::RankGetCurrentRankComplete()},
         [](OrviData& d) { EXPECT_EQ(d.rank->GetCurrentItem(1)->characterID, 12); }},
        {"last ranking",
         nullptr,
         "RtGetLastRankList",
         Make<SC_LastCharacterFavorRankList>([](auto& m) { m.lastcharacterFavorList = {Favor(1, 13, 10)}; }),
         {orviscreen::RankGetLastRankComplete()},
         [](OrviData& d) { EXPECT_EQ(d.rank->GetLastItem(1)->characterID, 13); }},
        {"favour with reward items shows them as one list",
         HoldRanking,
         "RtRankListFavor",
         Make<SC_CharacterFavor>([](auto& m) {
             // The line of character 13 rises from 300 to 350 at place 2. The refresh that follows
             // names the character, not the place.
             m.characterFavorList = Favor(2, 13, 350);
             m.rewarditems = {{40, 1}, {41, 3}};
         }),
         {orviscreen::RankUpdateUi(), orviscreen::RankUpdateCurrentItem(13),
          orviscreen::EquipNumInfoSetData({{40, 1}, {41, 3}})},
         [](OrviData& d) { EXPECT_EQ(d.rank->GetCurrentItem(2)->totalPoint, 350); }},
        {"favour without reward items shows no item gain",
         HoldRanking,
         "RtRankListFavor",
         Make<SC_CharacterFavor>([](auto& m) { m.characterFavorList = Favor(1, 12, 600); }),
         {orviscreen::RankUpdateUi(), orviscreen::RankUpdateCurrentItem(12)},
         [](OrviData& d) { EXPECT_EQ(d.rank->GetCurrentItem(1)->totalPoint, 600); }},
        {"invitation info",
         nullptr,
         "RtGetInvitationInfo",
         Make<SC_PlayerInvitationInfo>([](auto& m) {
             // The three fields are read back through three different getters: the unlock flag,
             // the player's own value of 30 and the ownership of outfit 5.
             m.unlocked = 1;
             m.mytimecount = 30;
             m.clothlist = {5};
         }),
         {orviscreen::IndexTopMenuUpdateUi(), orviscreen::InvitationGetInfoComplete()},
         [](OrviData& d) {
             EXPECT_TRUE(d.invitation->IsUnlock());
             EXPECT_EQ(d.invitation->GetMyValue(), 30);
             EXPECT_TRUE(d.invitation->IsHaveChothe(5));
         }},
        {"invitation sent",
         nullptr,
         "RtInvitation",
         Make<SC_Invitation>(),
         {orviscreen::InvitationInvitationComplete()},
         nullptr},
        {"invitation outfit unlocked is owned at once",
         [](OrviData& d) {
             SC_PlayerInvitationInfo info;
             // With outfit 5 owned beforehand, the expected {5, 6} shows both that the new one is
             // added and that the old one is kept.
             info.clothlist = {5};
             d.invitation->SaveInfo(&info);
         },
         "RtInvitationUnlockChother",
         Make<SC_InvitationClothUnlock>([](auto& m) {
             m.character = 21;
             m.clothid = 6;
         }),
         {orviscreen::InvitationUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(d.invitation->chotheList, (std::vector<int>{5, 6}));
         }},
        {"invitation outfit unlocked again is listed once",
         [](OrviData& d) {
             SC_PlayerInvitationInfo info;
             // The outfit already owned is the same one the reply unlocks, so a plain append would
             // leave {5, 5}.
             info.clothlist = {5};
             d.invitation->SaveInfo(&info);
         },
         "RtInvitationUnlockChother",
         Make<SC_InvitationClothUnlock>([](auto& m) { m.clothid = 5; }),
         {orviscreen::InvitationUpdateUi()},
         [](OrviData& d) { EXPECT_EQ(d.invitation->chotheList, (std::vector<int>{5})); }},
        // A vote spends one vote and counts on its label, a label not listed
        // yet included; no votes left stays at 0.
        {"invitation vote counts at once",
         [](OrviData& d) {
             SC_PlayerInvitationInfo info;
             // Two votes are left and label 7 stands at 12, so one vote must give 1 and 13.
             info.mylablenum = 2;
             info.labellist = {{7, 12}};
             d.invitation->SaveInfo(&info);
         },
         "RtInvitationLabel",
         Make<SC_InvitationLable>([](auto& m) { m.lableid = 7; }),
         {orviscreen::InvitationUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(d.invitation->GetCanClickLabelCount(), 1);
             EXPECT_EQ(d.invitation->GetLabelCount(7), 13);
         }},
        {"invitation vote on a new label",
         nullptr,
         "RtInvitationLabel",
         Make<SC_InvitationLable>([](auto& m) { m.lableid = 8; }),
         {orviscreen::InvitationUpdateUi()},
         [](OrviData& d) {
             // No invitation info was saved for this row, so there is no vote to spend; a plain
             // decrement would give -1.
             EXPECT_EQ(d.invitation->GetCanClickLabelCount(), 0);
             // Label 8 has no entry yet, so the vote has to create it with a count of 1.
             EXPECT_EQ(d.invitation->GetLabelCount(8), 1);
         }},
    };
}

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class CompanyReplies : public orvireply::ReplyRoot {};

TEST_F(CompanyReplies, EachReplyWritesItsRecordThenRefreshesItsScreens) { RunRows(CompanyRows()); }

// Uses the same table as the test above, so a row added to CompanyRows is run both ways.
TEST_F(CompanyReplies, WithoutTheRootNothingChangesOrShows) { RunRowsWithoutRoot(CompanyRows()); }

TEST_F(CompanyReplies, RefusalsTellTheirReceiverAndLog) {
    // The records are filled so that ids in the refused messages, such as character 12 and node
    // 102, are really held. A refused reply that was applied by mistake would then have something
    // to change.
    HoldCards(data());
    HoldNodes(data());
    HoldRanking(data());
    // A refusal row gives the method, the message, the screen calls expected and the log text,
    // which is the message name followed by its result.
    RunRefusals({
        {"RtGetCharacterList", Refusal<SC_PlayerCharacterList>(-1), {}, "SC_PlayerCharacterList : -1"},
        {"RtcharacterLevelUp",
         Make<SC_PlayerCharacterLevelUp>([](auto& m) {
             // The message is refused although it carries a full level-up for a held character: 12
             // stands at level 1 and must not reach 9.
             m.result = -3;
             m.persionid = 12;
             m.level = 9;
         }),
         {orviscreen::ErrorTipCharacterLevelUpFail(-3)},
         "SC_PlayerCharacterLevelUp : -3"},
        {"RtCharacterUseExpEquip", Refusal<SC_PlayerUseExpItem>(-1), {}, "SC_PlayerUseExpItem : -1"},
        {"RtChangeCharacterSkin",
         Make<SC_PlayerChangeSkin>([](auto& m) {
             m.result = -1;
             m.persionid = 12;
             m.skin = "x";
         }),
         {},
         "SC_PlayerChangeSkin : -1"},
        {"RtCompose", Refusal<SC_SynthesisItem>(-2), {orviscreen::TipOpen1("合成失敗")}, "SC_SynthesisItem : -2"},
        {"RtChangeIndexBg", Refusal<SC_PlayerChangeSceneId>(-1), {}, "SC_PlayerChangeSceneId : -1"},
        {"RtGetChapterList", Refusal<SC_PlayerInstanceList>(-1), {}, "SC_PlayerInstanceList : -1"},
        {"RtChapterAdd", Refusal<SC_PlayerInstanceAdd>(-1), {}, "SC_PlayerInstanceAdd : -1"},
        // Only the cast selection hears of it; it stays open.
        {"RtChapterFinish",
         Make<SC_PlayerFinishInstance>([](auto& m) {
             // The result for node 102 is complete, yet neither the chapter refresh nor the
             // animation calls of an accepted finish are expected.
             m.result = -5;
             m.playerInstanceResult = Result(102, 3);
         }),
         {orviscreen::ChapterSelectChapterFinishFail(-5)},
         "SC_PlayerFinishInstance : -5"},
        {"RtGetWardrobeList", Refusal<SC_PlayerClothesList>(-1), {}, "SC_PlayerClothesList : -1"},
        {"RtUnlockWardrobe",
         Refusal<SC_UnlockClothes>(-4),
         {orviscreen::CompanyWardrobeWardrobeBuyFail(-4), orviscreen::WardrobeWardrobeBuyFail(-4)},
         "SC_UnlockClothes : -4"},
        {"RtAddWardrobe", Refusal<SC_AddClothes>(-1), {}, "SC_AddClothes : -1"},
        {"RtGetGalleryList", Refusal<SC_PlayerMemory>(-1), {}, "SC_PlayerMemory : -1"},
        {"RtAddGallery", Refusal<SC_AddMemory>(-1), {}, "SC_AddMemory : -1"},
        {"RtGalleryUnLockHy",
         Refusal<SC_PlayerMainVideoUnlocked>(-2),
         {orviscreen::GalleryUnlockHYFail(-2)},
         "SC_PlayerMainVideoUnlocked : -2"},
        {"RtGalleryBuyMomery",
         Refusal<SC_MomoryUnLocked>(-3),
         {orviscreen::GalleryBuyMomeryFail(-3)},
         "SC_MomoryUnLocked : -3"},
        {"RtLuckdrawGirl",
         Refusal<SC_RollLotteryCharacter>(-1),
         {orviscreen::LuckDrawLuckdrawFail(-1)},
         "SC_RollLotteryCharacter : -1"},
        {"RtLuckdrawEquip",
         Refusal<SC_RollLotteryEquip>(-2),
         {orviscreen::LuckDrawLuckdrawFail(-2)},
         "SC_RollLotteryEquip : -2"},
        {"RtGetCurrentRankList",
         Refusal<SC_CharacterFavorRankList>(-1),
         {orviscreen::RankGetCurrentRankFail(-1)},
         "SC_CharacterFavorRankList : -1"},
        {"RtGetLastRankList",
         Refusal<SC_LastCharacterFavorRankList>(-1),
         {orviscreen::RankGetLastRankFail(-1)},
         "SC_LastCharacterFavorRankList : -1"},
        {"RtRankListFavor",
         Make<SC_CharacterFavor>([](auto& m) {
             // Carries both a new total and a reward, so the row also shows that a refusal opens
             // only the error tip and no item gain.
             m.result = -6;
             m.characterFavorList = Favor(1, 12, 999);
             m.rewarditems = {{40, 1}};
         }),
         {orviscreen::ErrorTipRankFavorFail(-6)},
         "SC_CharacterFavor : -6"},
        {"RtGetInvitationInfo",
         Refusal<SC_PlayerInvitationInfo>(-1),
         {orviscreen::InvitationGetInfoFail(-1)},
         "SC_PlayerInvitationInfo : -1"},
        {"RtInvitation", Refusal<SC_Invitation>(-2), {orviscreen::InvitationInvitationFail(-2)}, "SC_Invitation : -2"},
        {"RtInvitationUnlockChother",
         Refusal<SC_InvitationClothUnlock>(-3),
         {orviscreen::ErrorTipInvitationUnlockChotherFail(-3)},
         "SC_InvitationClothUnlock : -3"},
        {"RtInvitationLabel",
         Refusal<SC_InvitationLable>(-4),
         {orviscreen::InvitationAddLabelFail(-4)},
         "SC_InvitationLable : -4"},
    });
}

// Ids the records do not hold, missing records and negative counts: nothing
// half-changed, a log line each.
TEST_F(CompanyReplies, OddDataIsLoggedAndLeavesTheRecordsWhole) {
    HoldCards(data());
    HoldNodes(data());
    HoldRanking(data());
    // Taken once, after the records are filled and before the first case. Every case is compared
    // with it, so none may change the records, and a new case that does would also fail those
    // after it.
    const std::string kept = orvireply::Fingerprint(data());
    // Expected calls and log lines are kept as whole lists, so a case must name everything the
    // reply shows and logs, not just the part of interest.
    struct Case {
        const char* what;
        const char* method;
        ReplyArgs args;
        OrviScreenCalls calls;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"level-up of a character not held",
         "RtcharacterLevelUp",
         Make<SC_PlayerCharacterLevelUp>([](auto& m) {
             // Character 77 is not held, yet the screens are still refreshed and the card refresh
             // still carries the id. Only the record write is skipped, with a log line.
             m.persionid = 77;
             m.level = 9;
         }),
         {orviscreen::CompanyIndexUpdateUi(), orviscreen::CompanyCharacterUpdateUi(77),
          orviscreen::CompanyCharacterInfoUpdateUi()},
         {"SC_PlayerCharacterLevelUp : no character 77"}},
        {"skin of a character not held",
         "RtChangeCharacterSkin",
         Make<SC_PlayerChangeSkin>([](auto& m) {
             m.persionid = 77;
             m.skin = "x";
         }),
         {orviscreen::CompanyCharacterUpdateUi(), orviscreen::CompanyCharacterInfoUpdateUi(),
          orviscreen::CompanyCharacterWardrobeUpdateUi()},
         {"SC_PlayerChangeSkin : no character 77"}},
        {"pushed character not held",
         "RtAddCharacter",
         Make<SC_PlayerCharacterAdd>([](auto& m) { m.characterInfolist = {Card(77, 4)}; }),
         {orviscreen::CompanyIndexUpdateUi(), orviscreen::CompanyCharacterUpdateUi(),
          orviscreen::CompanyCharacterInfoUpdateUi()},
         {"SC_PlayerCharacterAdd : no character 77"}},
        {"finish of a node not held still shows the result",
         "RtChapterFinish",
         Make<SC_PlayerFinishInstance>([](auto& m) { m.playerInstanceResult = Result(999, 3); }),
         {orviscreen::ChapterUpdateUi(), orviscreen::ChapterSelectHide(), orviscreen::ChapterAnimationOpen(),
          orviscreen::ChapterAnimationSetData(999, {}), orviscreen::ChapterAnimationStartAni()},
         {"SC_PlayerFinishInstance : no node 999"}},
        {"finish without a result keeps the cast selection open",
         "RtChapterFinish",
         Make<SC_PlayerFinishInstance>([](auto& m) {
             // Only the rewards are filled in. Without a result the chapter screen refreshes, but
             // the cast selection is not hidden, no animation opens and the reward is not shown.
             m.rewardlist = {{40, 1}};
         }),
         {orviscreen::ChapterUpdateUi()},
         {"SC_PlayerFinishInstance : no result"}},
        {"favour line of a character not ranked",
         "RtRankListFavor",
         Make<SC_CharacterFavor>([](auto& m) { m.characterFavorList = Favor(3, 77, 5); }),
         {orviscreen::RankUpdateUi(), orviscreen::RankUpdateCurrentItem(77)},
         {"SC_CharacterFavor : no ranking line of character 77"}},
        {"favour without its line",
         "RtRankListFavor",
         Make<SC_CharacterFavor>(),
         {orviscreen::RankUpdateUi()},
         {"SC_CharacterFavor : no ranking line"}},
        {"favour reward with a negative count",
         "RtRankListFavor",
         Make<SC_CharacterFavor>([](auto& m) {
             // Repeats the 500 points character 12 already has. The line is accepted and
             // refreshed, so any other total would change the records and break the fingerprint
             // comparison.
             m.characterFavorList = Favor(1, 12, 500);
             // One negative count holds back the whole list: the valid single item 40 is not shown
             // either, and there is no EquipNumInfoSetData among the expected calls.
             m.rewarditems = {{40, 1}, {41, -3}};
         }),
         {orviscreen::RankUpdateUi(), orviscreen::RankUpdateCurrentItem(12)},
         {"SC_CharacterFavor : negative reward count, not shown"}},
    };
    // The cases run one after another on the same records, which works because each must leave
    // them as it found them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder belongs to the fixture and keeps collecting, so calls of the previous case
        // have to be removed first.
        calls.clear();
        // Created inside the loop and before the reply, so it holds the lines of this case alone.
        plat::LogCapture log;
        Reply(c.method, c.args);
        EXPECT_EQ(calls, c.calls);
        // Compares the full list, so an additional log line fails the case just as a missing one
        // does.
        EXPECT_EQ(log.Lines(), c.lines);
        EXPECT_EQ(orvireply::Fingerprint(data()), kept);
    }
}

}  // namespace

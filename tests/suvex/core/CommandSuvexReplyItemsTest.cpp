// The item, shop, collection and account replies of the Suvex command as
// (records before, reply, screen calls, records after).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "suvex/core/NetCallbackSuvex.h"
#include "tests/suvex/core/SuvexReplyRoot.h"

namespace {

using namespace GameProtocolClient;
using suvexreply::Make;
using suvexreply::Refusal;
using suvexreply::Row;
namespace pexo = GamePexoDLL;
using Calls = SuvexScreenCalls;

// The id and count of one bag entry, compared field by field through the defaulted operator==. The
// third value that the set-ups give an equipList record is left out, so no bag expectation built
// from this type covers it.
struct Entry {
    int id, count;
    bool operator==(const Entry&) const = default;
};

// Copies the bag in stored order without sorting or merging, so a comparison checks positions as
// well as counts: {{6, 3}, {5, 2}} does not equal {{5, 2}, {6, 3}}.
std::vector<Entry> Bag(SuvexData& d) {
    std::vector<Entry> out;
    for (const auto& item : d.equip->equipList) out.push_back({item.ID, item.count});
    return out;
}

// Assigns the whole list, so what the bag held before is gone: 2 of item 5, then 1 of item 6. The
// sums in the tests below start from these two counts.
void HoldFiveAndSix(SuvexData& d) { d.equip->equipList = {{5, 2, 0}, {6, 1, 0}}; }

// The first field stays 0 in each reply item built here; the expectations depend on id and count
// alone.
pexo::ItemInfo Item(int id, int count) { return {0, id, count}; }

// The three refreshes an accepted bag reply makes, in this order. They are expected even when the
// reply leaves the bag as it was, so this list says nothing about whether records moved.
const Calls BAG_REFRESH = {suvexscreen::BagUpdateUi(), suvexscreen::GalleryMyInfoUpdateUi(),
                           suvexscreen::WardrobeMyInfoUpdateUi()};

class ItemReplies : public suvexreply::ReplyRoot {};

// Every name the reply callbacks queue reaches a method, which takes the
// empty reply of its kind without harm.
TEST_F(ItemReplies, EveryQueuedNameReachesAMethod) {
    // Counts the names found, so that the test cannot pass by finding none.
    int reached = 0;
// Expands once for a reply type R. A null name means that the reply is not queued by name, and it
// is passed over uncounted. EXPECT_TRUE does not stop the test, so HasMethod is asked again before
// Reply, and a missing method fails under its own name without being invoked. The second parameter
// is unused but has to be there to match what the list macro passes.
#define SUVEX_REPLY_REACHES(R, operation)                             \
    if (const char* name = NetCallbackSuvex::MethodOf(R::PROTOCOL)) { \
        EXPECT_TRUE(command.HasMethod(name)) << name;                 \
        if (command.HasMethod(name)) Reply(name, Make<R>());          \
        ++reached;                                                    \
    }
    // The list macro applies the check to each of its replies. The exact count of 55 after it has
    // to move together with the set of queued names: a name that is lost would otherwise just be
    // skipped, because MethodOf would give null for it.
    SUVEX_GAME_REPLIES(SUVEX_REPLY_REACHES)
#undef SUVEX_REPLY_REACHES
    EXPECT_EQ(reached, 55);
}

TEST_F(ItemReplies, Bag) {
    // A row reads: label, set-up of the records, method name, reply, expected screen calls in
    // order, check of the records. A nullptr stands where a row has no set-up or no check.
    RunRows({
        {"the list replaces the bag", HoldFiveAndSix, "RtGetEquipList",
         Make<SC_PlayerItemList>([](auto& m) { m.itemList = {Item(7, 4)}; }), BAG_REFRESH,
         [](SuvexData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{7, 4}}));
         }},
        {"type 1 taking all an entry holds removes it", HoldFiveAndSix, "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             m.type = 1;
             // Entry 5 holds 2, so taking 2 leaves 0 and the entry goes instead of staying with a
             // zero count. Item 99 is not held, and taking it must not create an entry; 6 x 1 is
             // all that remains.
             m.itemList = {Item(5, 2), Item(99, 1)};
         }),
         BAG_REFRESH,
         [](SuvexData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{6, 1}}));
         }},
        {"type 0 merges by id and appends a new id", HoldFiveAndSix, "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             // The type keeps its default here, which merges: 6 goes from 1 to 1 + 2 = 3 in its
             // old place, 9 is not held and goes to the end, and 5 is untouched.
             m.itemList = {Item(6, 2), Item(9, 1)};
         }),
         BAG_REFRESH,
         [](SuvexData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{5, 2}, {6, 3}, {9, 1}}));
         }},
        {"type 2 changes nothing but still refreshes", HoldFiveAndSix, "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             m.type = 2;
             // Item 5 is held, so either adding or taking would show as 4 or as a missing entry.
             // The bag must still read 5 x 2, 6 x 1.
             m.itemList = {Item(5, 2)};
         }),
         BAG_REFRESH,
         [](SuvexData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{5, 2}, {6, 1}}));
         }},
        {"a use shows the item's attribute tip",
         nullptr,
         "RtUseEquip",
         Make<SC_PlayerUseItem>([](auto& m) {
             // The tip gets its id and count straight from the reply. No bag refresh is expected
             // with it, so a use alone does not redraw the bag.
             m.itemid = 5;
             m.itemcount = 2;
         }),
         {suvexscreen::PrizeTipUseEquip(5, 2)},
         nullptr},
    });
}

// An item of a negative count is left out, named in one log line; the
// others of the same reply still move and the bag is refreshed.
TEST_F(ItemReplies, NegativeCountsDropOnlyTheirItems) {
    // One reply with the bag it must leave and the single log line it must write. The line doubles
    // as the trace label of its case.
    struct Case {
        const char* method;
        suvexreply::Arg args;
        std::vector<Entry> bag;
        std::string line;
    };
    const Case cases[] = {
        {"RtGetEquipList",
         Make<SC_PlayerItemList>([](auto& m) {
             // Only counts below zero are dropped. Item 9 with count 0 is stored as an entry of 0,
             // while 8 and 10 are left out and share one line in the order of the reply.
             m.itemList = {Item(7, 4), Item(8, -1), Item(9, 0), Item(10, -6)};
         }),
         {{7, 4}, {9, 0}},
         "SC_PlayerItemList : negative count, dropped 8 x -1, 10 x -6"},
        {"RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             // Item 5 grows from 2 to 3 and 11 is appended. Item 6 keeps its 1; adding -3 would
             // have left it at -2.
             m.itemList = {Item(5, 1), Item(6, -3), Item(11, 2)};
         }),
         {{5, 3}, {6, 1}, {11, 2}},
         "SC_PlayerItemChange : negative count, dropped 6 x -3"},
        // A negative take-away would add items.
        {"RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             m.type = 1;
             // Taking -4 from the 2 held would give 2 + 4 = 6, so that item is skipped and 5 stays
             // at 2. Taking 1 of item 6 still empties and removes its entry.
             m.itemList = {Item(5, -4), Item(6, 1)};
         }),
         {{5, 2}},
         "SC_PlayerItemChange : negative count, dropped 5 x -4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases share one fixture, so each starts from new records and the same two bag
        // entries; the expected counts hold only from that start.
        FreshData();
        HoldFiveAndSix(data());
        // Emptied just before the reply, so that the comparison with BAG_REFRESH covers the calls
        // of this reply alone and not those of the case before.
        calls.clear();
        // Has to exist before the reply is handled in order to catch its line. It is built inside
        // the loop, so a case compares only its own output.
        plat::LogCapture log;
        Reply(c.method, c.args);
        EXPECT_EQ(Bag(data()), c.bag);
        EXPECT_EQ(calls, BAG_REFRESH);
        // Compares the complete output, so a second line for a second dropped item would fail as
        // well as a missing one.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
    }
}

// The reply carries only its result: the scene asked for becomes the role's
// background on success, before the home reloads it.
TEST_F(ItemReplies, AnAcceptedBackgroundChangeIsTheSceneAskedFor) {
    data().role->indexBgID = 1;
    // The request comes first because the method remembers the scene from here; the reply has
    // nowhere to carry it.
    command.ChangeIndexBg(3);
    // The refusal must leave 1 in place although scene 3 is the one asked for.
    Reply("RtChangeIndexBg", Refusal<SC_PlayerChangeSceneId>(-2));
    EXPECT_EQ(data().role->indexBgID, 1);
    // A second request after the refused one. The role ends on 4, so the latest request counts and
    // the 3 left from the refusal is not used.
    command.ChangeIndexBg(4);
    calls.clear();
    Reply("RtChangeIndexBg", Make<SC_PlayerChangeSceneId>());
    EXPECT_EQ(data().role->indexBgID, 4);
    EXPECT_EQ(calls, (Calls{suvexscreen::IndexChangeBgVideo(), suvexscreen::GalleryUpdateUi(),
                            suvexscreen::WardrobeUpdateUi()}));
}

TEST_F(ItemReplies, ListsAndCollections) {
    RunRows({
        {"a phone addition leaves exactly the reply's records",
         [](SuvexData& d) {
             // Two old records are in place before the reply. With event 3 alone expected
             // afterwards, a method that appended would leave three records and fail on the size.
             std::vector<pexo::StoryInfo> two = {{1, {}}, {2, {}}};
             d.phone->SaveRecordList(&two);
         },
         "RtAddPhoneRecord",
         Make<SC_PlayerPhoneAdd>([](auto& m) {
             m.phonelist = {{3, {7, 8}}};
         }),
         {},
         [](SuvexData& d) {
             // ASSERT returns from the lambda on a wrong size, so the lines below never index an
             // empty list. It can be used here because the lambda returns void.
             ASSERT_EQ(d.phone->recordList.size(), 1u);
             EXPECT_EQ(d.phone->recordList[0].eventID, 3);
             EXPECT_EQ(d.phone->recordList[0].selectList, (std::vector<int>{7, 8}));
         }},
        {"a WeChat addition replaces the records too",
         nullptr,
         "RtAddWeiXinRecord",
         Make<SC_PlayerWechatAdd>([](auto& m) {
             m.wechatlist = {{4, {}}, {5, {}}};
         }),
         {},
         [](SuvexData& d) { EXPECT_EQ(d.weiXin->recordList.size(), 2u); }},
        {"sign info stores type and day",
         nullptr,
         "RtGetSignInfo",
         Make<SC_PlayerSignInfo>([](auto& m) {
             m.type = 1;
             m.day = 3;
         }),
         {suvexscreen::SignUpdateUi()},
         [](SuvexData& d) {
             EXPECT_EQ(d.sign->signType, 1);
             EXPECT_EQ(d.sign->day, 3);
         }},
        {"a sign-in changes nothing itself", nullptr, "RtSign", Make<SC_PlayerSign>(), {}, nullptr},
        {"new memories count as new",
         [](SuvexData& d) { d.viedo->videoList = {1}; },
         "RtAddMemory",
         Make<SC_AddMemory>([](auto& m) {
             // The reply's ids go to the end of the full list, giving {1, 2, 3}, and also into
             // addList, which must hold just 2 and 3. Id 1 was known before and does not count as
             // new.
             m.memorylist = {2, 3};
         }),
         {suvexscreen::GalleryUpdateUi()},
         [](SuvexData& d) {
             EXPECT_EQ(d.viedo->videoList, (std::vector<int>{1, 2, 3}));
             EXPECT_EQ(d.viedo->addList, (std::vector<int>{2, 3}));
         }},
        {"new outfits count as new",
         nullptr,
         "RtAddWardrobeList",
         Make<SC_AddClothes>([](auto& m) { m.clothesList = {8}; }),
         {suvexscreen::WardrobeUpdateUi()},
         [](SuvexData& d) { EXPECT_EQ(d.wardrobe->addList, (std::vector<int>{8})); }},
        {"a memory bought refreshes the gallery bar",
         nullptr,
         "RtBuyMomery",
         Make<SC_MomoryUnLocked>(),
         {suvexscreen::GalleryMyInfoUpdateUi()},
         nullptr},
        {"a new background reloads the home and the in-use marks",
         nullptr,
         "RtChangeIndexBg",
         Make<SC_PlayerChangeSceneId>(),
         {suvexscreen::IndexChangeBgVideo(), suvexscreen::GalleryUpdateUi(), suvexscreen::WardrobeUpdateUi()},
         nullptr},
        {"task updates go to the task of their index",
         [](SuvexData& d) {
             // Two tasks, both in state 0, so the check can tell which one the update reached.
             // Index 2 must move to state 1 while index 1 stays at 0; matching by list position or
             // updating both would fail.
             std::vector<pexo::WorkPlanInfo> tasks = {{1, 10, 0, 5, 0}, {2, 11, 0, 5, 0}};
             d.memorandum->SaveMemorandumList(&tasks);
         },
         "RtMemorandumUpdate",
         Make<SC_PlayerWorkPlanUpdate>([](auto& m) {
             m.workplanlist = {{2, 11, 1, 5, 5}};
         }),
         {suvexscreen::MemorandumUpdateUi()},
         [](SuvexData& d) {
             EXPECT_EQ(d.memorandum->memorandumList[0].state, 0);
             EXPECT_EQ(d.memorandum->memorandumList[1].state, 1);
             EXPECT_EQ(d.memorandum->memorandumList[1].finishTime, 5);
         }},
        {"a task claim shows the memorandum's reward",
         nullptr,
         "RtMemorandumGetPrize",
         Make<SC_PlayerWorkPlanReward>(),
         {suvexscreen::MemorandumGetPrize()},
         nullptr},
        {"passed events are stored",
         nullptr,
         "RtGetEventDataList",
         Make<SC_PlayerEventList>([](auto& m) {
             m.eventList = {{1, 2}};
         }),
         {},
         [](SuvexData& d) { EXPECT_EQ(d.role->eventList.size(), 1u); }},
        {"shop history",
         nullptr,
         "RtGetShopList",
         Make<SC_MarketChargeList>([](auto& m) {
             // The two lists feed different questions: a charge listed here makes IsFirst false
             // for its id, and a bought item reports its count, 2 for item 4.
             m.chargeList = {3};
             m.buyitemList = {{4, 2}};
         }),
         {suvexscreen::ShopUpdateUi()},
         [](SuvexData& d) {
             EXPECT_FALSE(d.shop->IsFirst(3));
             EXPECT_EQ(d.shop->GetBuyCount(4), 2);
         }},
        {"activities",
         nullptr,
         "GetRtActivityList",
         Make<SC_BillActivityList>([](auto& m) { m.playeractivitylist.resize(2); }),
         {suvexscreen::ActivityUpdateUi()},
         [](SuvexData& d) { EXPECT_EQ(d.activity->itemList.size(), 2u); }},
        {"live notice",
         nullptr,
         "RtGetLiveInfo",
         Make<SC_BillBoard>([](auto& m) {
             // A notice of type 2 is one that makes IsLiving answer true, which the check below
             // relies on.
             m.type = 2;
             m.url = "u";
         }),
         {suvexscreen::LiveCheckData()},
         [](SuvexData& d) { EXPECT_TRUE(d.live->IsLiving()); }},
        {"the gift's state is stored whatever it is, with no tip",
         nullptr,
         "RtPowerReceiveInfo",
         Make<SC_PlayerNotifyPowerReward>([](auto& m) { m.result = 3; }),
         {suvexscreen::IndexGirlInfoOpenPowerBtnEffect(false)},
         [](SuvexData& d) { EXPECT_EQ(d.powerReceive->receiveState, 3); }},
    });
}

// These replies are judged by their screen calls alone: no row sets up or checks records. Where a
// row expects several calls their order is part of the expectation.
TEST_F(ItemReplies, AccountAndDialogs) {
    RunRows({
        {"a gift code queues its item tips in order after the dialog closes",
         nullptr,
         "RtPlayerKey",
         Make<SC_PlayerApplyKey>([](auto& m) {
             // The ids come as 3, 1, 2, so tips sorted by id would fail the row. The dialog's
             // completion call precedes the first tip.
             m.applykeyList = {Item(3, 1), Item(1, 5), Item(2, 2)};
         }),
         {suvexscreen::GameSetExchangeExchangeComplete(), suvexscreen::PrizeTipEquip(3, 1),
          suvexscreen::PrizeTipEquip(1, 5), suvexscreen::PrizeTipEquip(2, 2)},
         nullptr},
        {"phone linked",
         nullptr,
         "RtLinkPhone",
         Make<SC_LinkMobilePhone>(),
         {suvexscreen::GameSetPhoneRegisterLinkPhoneComplete()},
         nullptr},
        {"WeChat linked",
         nullptr,
         "RtLinkWeiXin",
         Make<SC_LinkWeChat>(),
         {suvexscreen::GameSetLinkWeiXinComplete()},
         nullptr},
        {"outfit unlocked: what it grants comes later",
         nullptr,
         "RtUnlockWardrobe",
         Make<SC_UnlockClothes>(),
         {},
         nullptr},
        {"memory replay unlocked",
         nullptr,
         "RtUnLockHyVideo",
         Make<SC_PlayerMainVideoUnlocked>(),
         {suvexscreen::GalleryBuyHyComplete()},
         nullptr},
        {"story restarted: only the dialog hears of it",
         nullptr,
         "RtReStart",
         Make<SC_ReStart>(),
         {suvexscreen::GameSetStroyReStartComplete()},
         nullptr},
        {"a shop purchase goes to the four stamina dialogs in order",
         nullptr,
         "RtShopBuy",
         Make<SC_MarketItem>([](auto& m) { m.id = 21; }),
         {suvexscreen::IndexMyInfoBuyPowerBuyComplete(21), suvexscreen::CalendarMyInfoBuyPowerBuyComplete(21),
          suvexscreen::DailyMyInfoBuyPowerBuyComplete(21), suvexscreen::StroyLineMyInfoBuyPowerBuyComplete(21)},
         nullptr},
    });
}

TEST_F(ItemReplies, AClaimShowsWhatChangedSinceTheSnapshotAndClearsTheCopy) {
    data().equip->equipList = {{5, 1, 0}};
    // The copy has to be taken while the bag still holds 5 x 1. Taken after the next change it
    // would equal the live bag and the claim would find nothing to show.
    data().roleCopy->CopyData();
    data().roleCopy->StartData();
    // The live bag moves on from the copy: 5 goes from 1 to 3, shown as a gain of 2, and 9 is
    // absent from the copy, shown with its whole count of 1. The claim reply itself names no
    // items.
    data().equip->equipList = {{5, 3, 0}, {9, 1, 0}};
    calls.clear();
    Reply("RtActivityPrize", Make<SC_BillActivityReward>());
    EXPECT_EQ(calls, (Calls{suvexscreen::PrizeTipEquip(5, 2), suvexscreen::PrizeTipEquip(9, 1)}));
    // Both the started mark and the copied list go after an accepted claim, so a later claim
    // cannot measure against this old bag.
    EXPECT_FALSE(data().roleCopy->isStartData);
    EXPECT_TRUE(data().roleCopy->equipList.empty());

    // A refused claim keeps the snapshot for the next one.
    data().roleCopy->StartData();
    Reply("RtActivityPrize", Refusal<SC_BillActivityReward>(-1));
    EXPECT_TRUE(data().roleCopy->isStartData);
}

TEST_F(ItemReplies, PlayerInfo) {
    // Only two fields are set, which are the two read back below.
    pexo::PlayerInfo info;
    info.playerid = 42;
    info.money = 300;
    calls.clear();
    Reply("RtGetMyInfo", Make<SC_PlayerInfo>([&](auto& m) { m.playerinfo = info; }));
    EXPECT_EQ(data().role->playerID, 42);
    EXPECT_EQ(data().role->myMoney, 300);
    EXPECT_EQ(calls, (Calls{suvexscreen::UpdateRoleInfo(), suvexscreen::GameSetUpdateUi(),
                            suvexscreen::IndexCheckFirstVideo()}));

    // A success without the record changes nothing and says so.
    const std::string kept = suvexreply::Fingerprint(data());
    calls.clear();
    plat::LogCapture log;
    Reply("RtGetMyInfo", Make<SC_PlayerInfo>());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SC_PlayerInfo : no playerinfo"});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(suvexreply::Fingerprint(data()), kept);
}

TEST_F(ItemReplies, AGiftBagPaymentGoesToTheHomeGiftBag) {
    // The reply carries just a buyId; the title in the expected call comes from this table row.
    // The row is put in before Analytical runs, as the lookup depends on the analysed table.
    env.PutTable("shangchengInfo", nlohmann::json::array({{{"id", 40}, {"type", 4}, {"title", "礼包"}}}));
    env.config->suvex->Analytical();
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 40; }));
    // Id 41 is not in the table, so it makes no call; the two replies together leave the single
    // call for 40.
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 41; }));
    EXPECT_EQ(calls, (Calls{suvexscreen::IndexGiftBagBuyGiftBagComplete(40, "礼包")}));
    calls.clear();
    // The same payment that reached the home gift bag above must reach no screen once detached,
    // although the table still knows id 40.
    Detach();
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 40; }));
    EXPECT_TRUE(calls.empty());
}

// Each row expects an empty call list. The replies still carry values, such as 7 x 4 or day 3, so
// a method that went ahead would have something to store or show.
TEST_F(ItemReplies, NothingWithoutTheGame) {
    RunRowsWithoutGame({
        {"bag",
         HoldFiveAndSix,
         "RtGetEquipList",
         Make<SC_PlayerItemList>([](auto& m) { m.itemList = {Item(7, 4)}; }),
         {},
         nullptr},
        {"bag change",
         HoldFiveAndSix,
         "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) { m.itemList = {Item(7, 4)}; }),
         {},
         nullptr},
        {"sign", nullptr, "RtGetSignInfo", Make<SC_PlayerSignInfo>([](auto& m) { m.day = 3; }), {}, nullptr},
        {"memory", nullptr, "RtAddMemory", Make<SC_AddMemory>([](auto& m) { m.memorylist = {2}; }), {}, nullptr},
        {"shop", nullptr, "RtGetShopList", Make<SC_MarketChargeList>([](auto& m) { m.chargeList = {3}; }), {}, nullptr},
        {"purchase", nullptr, "RtShopBuy", Make<SC_MarketItem>([](auto& m) { m.id = 21; }), {}, nullptr},
        {"gift state",
         nullptr,
         "RtPowerReceiveInfo",
         Make<SC_PlayerNotifyPowerReward>([](auto& m) { m.result = 0; }),
         {},
         nullptr},
        {"gift", nullptr, "RtPowerReceive", Make<SC_PlayerPowerReward>([](auto& m) { m.power = 20; }), {}, nullptr},
        {"player info",
         nullptr,
         "RtGetMyInfo",
         Make<SC_PlayerInfo>([](auto& m) {
             // The record has to be created before the arrow can set a field in it. It also keeps
             // this row about the game: without a record the method stops for that reason, as the
             // PlayerInfo test shows.
             m.playerinfo = pexo::PlayerInfo{};
             m.playerinfo->playerid = 9;
         }),
         {},
         nullptr},
        {"gift code",
         nullptr,
         "RtPlayerKey",
         Make<SC_PlayerApplyKey>([](auto& m) { m.applykeyList = {Item(3, 1)}; }),
         {},
         nullptr},
    });
}

TEST_F(ItemReplies, Refusals) {
    // A row reads: method, refused reply, expected screen calls, expected log line. The line is
    // the reply type and the code, as in "SC_PlayerUseItem : -300", except for RtLinkWeiXin, whose
    // line starts with the method name. An empty call list means that the refusal is only logged.
    RunRefusals({
        {"RtGetMyInfo", Refusal<SC_PlayerInfo>(-1), {}, "SC_PlayerInfo : -1"},
        {"RtQuitGame", Refusal<SC_LoginOut>(-1), {suvexscreen::GameSetQuitGameFail()}, "SC_LoginOut : -1"},
        {"RtReStart", Refusal<SC_ReStart>(-1), {suvexscreen::GameSetStroyReStartFail(-1)}, "SC_ReStart : -1"},
        {"RtGetWeiXinRecordList", Refusal<SC_PlayerWechatList>(-1), {}, "SC_PlayerWechatList : -1"},
        {"RtAddPhoneRecord", Refusal<SC_PlayerPhoneAdd>(-1), {}, "SC_PlayerPhoneAdd : -1"},
        {"RtGetEquipList",
         Make<SC_PlayerItemList>([](auto& m) {
             // A refused reply can still carry its list. The result decides, so no bag refresh may
             // follow although item 7 is there.
             m.result = -1;
             m.itemList = {Item(7, 4)};
         }),
         {},
         "SC_PlayerItemList : -1"},
        {"RtUseEquip", Refusal<SC_PlayerUseItem>(-300), {}, "SC_PlayerUseItem : -300"},
        {"RtGetSignInfo", Refusal<SC_PlayerSignInfo>(-1), {}, "SC_PlayerSignInfo : -1"},
        {"RtSign", Refusal<SC_PlayerSign>(-2), {}, "SC_PlayerSign : -2"},
        {"RtAddMemory", Refusal<SC_AddMemory>(-1), {}, "SC_AddMemory : -1"},
        {"RtBuyMomery",
         Refusal<SC_MomoryUnLocked>(-3),
         {suvexscreen::GalleryBuyMomeryFail(-3)},
         "SC_MomoryUnLocked : -3"},
        {"RtChangeIndexBg", Refusal<SC_PlayerChangeSceneId>(-1), {}, "SC_PlayerChangeSceneId : -1"},
        {"RtMemorandumUpdate", Refusal<SC_PlayerWorkPlanUpdate>(-1), {}, "SC_PlayerWorkPlanUpdate : -1"},
        {"GetRtActivityList", Refusal<SC_BillActivityList>(-1), {}, "SC_BillActivityList : -1"},
        {"RtGetLiveInfo", Refusal<SC_BillBoard>(-1), {}, "SC_BillBoard : -1"},
        {"RtPlayerKey",
         Refusal<SC_PlayerApplyKey>(-2),
         {suvexscreen::GameSetExchangeExchangeFail(-2)},
         "SC_PlayerApplyKey : -2"},
        {"RtLinkPhone",
         Refusal<SC_LinkMobilePhone>(-4),
         {suvexscreen::GameSetPhoneRegisterLinkPhoneFail(-4)},
         "SC_LinkMobilePhone : -4"},
        {"RtLinkWeiXin", Refusal<SC_LinkWeChat>(-1), {suvexscreen::GameSetLinkWeiXinFail(-1)}, "RtLinkWeiXin : -1"},
        {"RtGetWardrobeList", Refusal<SC_PlayerClothesList>(-1), {}, "SC_PlayerClothesList : -1"},
        {"RtAddWardrobeList", Refusal<SC_AddClothes>(-3), {}, "SC_AddClothes : -3"},
        {"RtUnlockWardrobe",
         Refusal<SC_UnlockClothes>(-5),
         {suvexscreen::WardrobeUnlockWardrobeFail(-5)},
         "SC_UnlockClothes : -5"},
        {"RtUnLockHyVideo",
         Refusal<SC_PlayerMainVideoUnlocked>(-1),
         {suvexscreen::GalleryBuyHyFail(-1)},
         "SC_PlayerMainVideoUnlocked : -1"},
        {"RtSaveGuide", Refusal<SC_PlayerGuideStep>(-1), {}, "SC_PlayerGuideStep : -1"},
        {"RtPowerReceive",
         Refusal<SC_PlayerPowerReward>(-2),
         {suvexscreen::ErrorTipPowerReceiveFail(-2)},
         "SC_PlayerPowerReward : -2"},
    });
}

// Which stat bars word a refused purchase, by the dialogs that had one pending.
TEST_F(ItemReplies, ARefusedPurchaseIsWordedByThePendingDialogsOrTheShownShop) {
    // Each dialog is asked in turn whether it had a purchase pending. All four are asked in each
    // case below, whatever the earlier ones answered, so these calls appear in full every time.
    const Calls asks = {suvexscreen::IndexMyInfoBuyPowerBuyFail(), suvexscreen::CalendarMyInfoBuyPowerBuyFail(),
                        suvexscreen::DailyMyInfoBuyPowerBuyFail(), suvexscreen::StroyLineMyInfoBuyPowerBuyFail()};
    struct Case {
        const char* what;
        // The screen questions that get a yes in this case; those not listed get a no.
        std::set<SuvexScreenOp> answers;
        Calls calls;
    };
    // A tip follows directly after the question that was answered yes, before the next dialog is
    // asked. The shop words the refusal only when no dialog did: in the first case it is shown but
    // stays silent. Whether the shop is shown is asked without a recorded call, as the last case
    // expects the four questions and nothing more.
    const std::vector<Case> cases = {
        {"only the calendar pending, the shop shown",
         {SuvexScreenOp::CalendarMyInfoBuyPowerBuyFail, SuvexScreenOp::ShopIsShow},
         {asks[0], asks[1], suvexscreen::CalendarMyInfoOpenBuyPowerFailTip(-3), asks[2], asks[3]}},
        {"home and story line pending",
         {SuvexScreenOp::IndexMyInfoBuyPowerBuyFail, SuvexScreenOp::StroyLineMyInfoBuyPowerBuyFail},
         {asks[0], suvexscreen::IndexMyInfoOpenBuyPowerFailTip(-3), asks[1], asks[2], asks[3],
          suvexscreen::StroyLineMyInfoOpenBuyPowerFailTip(-3)}},
        {"only the daily pending",
         {SuvexScreenOp::DailyMyInfoBuyPowerBuyFail},
         {asks[0], asks[1], asks[2], suvexscreen::DailyMyInfoOpenBuyPowerFailTip(-3), asks[3]}},
        {"none pending, the shop shown",
         {SuvexScreenOp::ShopIsShow},
         {asks[0], asks[1], asks[2], asks[3], suvexscreen::ShopBuyFail(-3)}},
        {"none pending, the shop hidden", {}, asks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole set, so a yes from the previous case does not carry over.
        answers = c.answers;
        // The expected calls go in as the second argument; the call list inside the row stays
        // empty.
        ExpectRefused({"RtShopBuy", Refusal<SC_MarketItem>(-3), {}, "SC_MarketItem : -3"}, c.calls);
    }
    // The calendar would answer yes, yet after Detach not even the questions are made. The refusal
    // is still logged.
    answers = {SuvexScreenOp::CalendarMyInfoBuyPowerBuyFail};
    Detach();
    ExpectRefused({"RtShopBuy", Refusal<SC_MarketItem>(-3), {}, "SC_MarketItem : -3"}, {});
}

}  // namespace

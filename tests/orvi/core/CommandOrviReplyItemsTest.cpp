/*
 * Feeds server replies by method name to the Orvi reply methods and compares three results: the
 * OrviData records, the ordered list of screen calls and the captured log lines. Plain successes
 * live in one table of rows, run once with the root attached and once without it, while refusals
 * have a table of their own. The later tests build their own cases and send them through Reply.
 * The last one encodes frames, parses them into the NetCallbackOrvi queue and lets CommandMgr
 * dispatch them. The fixture's call record accumulates, so tests that compare it after several
 * replies clear it between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "shell/ConfigMgr.h"
#include "tests/net/protocol/game/GameCatalogueKit.h"
#include "tests/orvi/core/OrviReplyRoot.h"

namespace {

using namespace QuonGameProtocolClient;
using orvireply::Make;
using orvireply::Refusal;
using orvireply::Row;
namespace pexo = QuonGamePexoDLL;

// Pairs an id with a count so that whole bags compare with one EXPECT_EQ. The defaulted operator
// needs both numbers to match.
struct Entry {
    int id, count;
    bool operator==(const Entry&) const = default;
};

// Copies the bag in its stored order, so a comparison also fixes the position of the entries: {5,
// 1}, {6, 1} does not equal {6, 1}, {5, 1}.
std::vector<Entry> Bag(OrviData& d) {
    std::vector<Entry> out;
    for (const auto& item : d.bag->itemList) out.push_back({item.equipID, item.count});
    return out;
}

// Assigns the whole list instead of appending, so it also resets a bag that an earlier case
// changed. Expected counts below are worked out from 5 x 2 and 6 x 1.
void HoldFiveAndSix(OrviData& d) { d.bag->itemList = {{5, 2}, {6, 1}}; }

// Sets just the two fields the tests look at; the rest of the record keeps its defaults.
pexo::PlayerBillActivity Activity(int id, int state) {
    pexo::PlayerBillActivity a;
    a.id = id;
    a.state = state;
    return a;
}

// The order counts, because recorded calls are compared as a sequence. A reply that changes the
// bag is expected to produce these three once.
const OrviScreenCalls BAG_REFRESH = {orviscreen::BagUpdateUi(), orviscreen::MyInfoUpdateUi(),
                                     orviscreen::UpdateRoleInfo()};

// A row reads: name, setup, method name, reply, expected screen calls, check of the records. A
// nullptr stands for a setup or check the row does not need, and an empty call list states that no
// screen may be told. The table is returned by value, so both tests that run it build a fresh
// copy.
std::vector<Row> ItemRows() {
    return {
        {"item list replaces the bag", HoldFiveAndSix, "RtGetEquipList", Make<SC_PlayerItemList>([](auto& m) {
             // Neither held id is in the reply, so a merge would leave 5 and 6 behind and fail the
             // check.
             m.itemList = {{7, 4}};
         }),
         BAG_REFRESH,
         [](OrviData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{7, 4}}));
         }},
        {"type 0 adds", HoldFiveAndSix, "RtEquipChange", Make<SC_PlayerItemChange>([](auto& m) {
             // Item 5 is held and grows from 2 to 2 + 3 = 5, item 9 is unknown and goes to the
             // end, and item 6 is not named and stays at 1.
             m.type = 0;
             m.itemList = {{5, 3}, {9, 1}};
         }),
         BAG_REFRESH,
         [](OrviData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{5, 5}, {6, 1}, {9, 1}}));
         }},
        {"type 1 takes away and sweeps empty entries", HoldFiveAndSix, "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             // Takes exactly what is held: 2 - 2 = 0, and the entry must disappear, not stay with
             // a count of zero.
             m.type = 1;
             m.itemList = {{5, 2}};
         }),
         BAG_REFRESH,
         [](OrviData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{6, 1}}));
         }},
        {"another type changes nothing but still refreshes", HoldFiveAndSix, "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             // The same items as in the row above with another type, so an unchanged bag shows
             // that the type alone decides. The refresh does not depend on it.
             m.type = 2;
             m.itemList = {{5, 2}};
         }),
         BAG_REFRESH,
         [](OrviData& d) {
             EXPECT_EQ(Bag(d), (std::vector<Entry>{{5, 2}, {6, 1}}));
         }},
        {"item use",
         nullptr,
         "RtUseEquip",
         Make<SC_PlayerUseItem>([](auto& m) {
             // The id and count of the reply go straight to the screen call. The row has no check
             // of the bag.
             m.itemid = 7;
             m.itemcount = 3;
         }),
         {orviscreen::EquipUseUseComplete(7, 3)},
         nullptr},
        {"WeChat item use",
         nullptr,
         "RtUseWeiXinEquip",
         Make<SC_WXVideoChat>([](auto& m) {
             m.itemid = 8;
             m.count = 1;
         }),
         {orviscreen::EquipWeiXinUseUseComplete(8, 1)},
         nullptr},
        {"shop lists",
         nullptr,
         "RtGetShopList",
         Make<SC_MarketChargeList>([](auto& m) {
             // The ids of the three lists do not overlap, so an entry stored in the wrong list
             // shows up in the checks.
             m.chargeList = {3, 4};
             m.buyitemList = {{10, 2}};
             m.buylimiitemList = {{11, 5}, {12, 1}};
         }),
         {orviscreen::ShopUpdateUi(), orviscreen::GiftUpdateUi()},
         [](OrviData& d) {
             // Id 3 is in the charge list and so no longer a first purchase; 5 is in none of the
             // lists and still is one.
             EXPECT_FALSE(d.shop->IsFirst(3));
             EXPECT_TRUE(d.shop->IsFirst(5));
             EXPECT_EQ(d.shop->GetBuyCount(10), 2);
             EXPECT_EQ(d.shop->GetAllBuyCount(11), 5);
             EXPECT_EQ(d.shop->GetAllBuyCount(10), 0);  // each list in its own place
         }},
        {"purchase tells the dialog, then the buy-power tip its goods id",
         nullptr,
         "RtShopBuy",
         Make<SC_MarketItem>([](auto& m) { m.id = 21; }),
         {orviscreen::EquipBuyBuyComplete(21), orviscreen::TipBuyPowerBuyComplete(21)},
         nullptr},
        {"sign-in state",
         nullptr,
         "RtGetSignInfo",
         Make<SC_PlayerSignInfo>([](auto& m) {
             m.day = 3;
             m.type = 1;
         }),
         {orviscreen::SignUpdateUi(), orviscreen::IndexLeftMenuUpdateUi()},
         [](OrviData& d) {
             EXPECT_EQ(d.sign->GetDay(), 3);
             EXPECT_EQ(d.sign->GetType(), 1);
         }},
        {"signing shows nothing", nullptr, "RtSign", Make<SC_PlayerSign>(), {}, nullptr},
        {"activity list rebuilds the page",
         nullptr,
         "RtGetActivityList",
         Make<SC_BillActivityList>([](auto& m) {
             m.playeractivitylist = {Activity(1, 0), Activity(2, 0)};
         }),
         {orviscreen::ActivityUpdateList()},
         [](OrviData& d) { EXPECT_EQ(d.activity->GetList().size(), 2u); }},
        {"pushed activities that only replace known ones refresh without a rebuild",
         [](OrviData& d) {
             // SaveList takes a pointer, hence the named vector. With activity 1 already held, the
             // push below replaces it and adds no id.
             std::vector<pexo::PlayerBillActivity> list = {Activity(1, 0)};
             d.activity->SaveList(&list);
         },
         "RtActivityAdd",
         Make<SC_BillActivityAddList>([](auto& m) { m.playeractivitylist = {Activity(1, 2)}; }),
         {orviscreen::ActivityUpdateUi()},
         [](OrviData& d) {
             // An ASSERT, because the next line dereferences the item found. One entry whose state
             // went from 0 to 2 shows a replacement and not a second copy.
             ASSERT_EQ(d.activity->GetList().size(), 1u);
             EXPECT_EQ(d.activity->GetItem(1)->state, 2);
         }},
        {"a pushed new activity rebuilds the list",
         [](OrviData& d) {
             std::vector<pexo::PlayerBillActivity> list = {Activity(1, 0)};
             d.activity->SaveList(&list);
         },
         "RtActivityAdd",
         Make<SC_BillActivityAddList>([](auto& m) {
             // Activity 1 is known and 9 is new. One new id among known ones is enough for the
             // list rebuild, and the size becomes 1 + 1 = 2.
             m.playeractivitylist = {Activity(1, 1), Activity(9, 0)};
         }),
         {orviscreen::ActivityUpdateList()},
         [](OrviData& d) { EXPECT_EQ(d.activity->GetList().size(), 2u); }},
        {"activity prize shows nothing", nullptr, "RtActivityPrize", Make<SC_BillActivityReward>(), {}, nullptr},
        {"gift code shows nothing", nullptr, "RtExchange", Make<SC_PlayerApplyKey>(), {}, nullptr},
        {"moon card state",
         nullptr,
         "RtGetMoonCardInfo",
         Make<SC_PlayerVipInfo>([](auto& m) {
             // Type 1 is what makes IsGetEquip answer true below; the remaining days are stored as
             // sent.
             m.type = 1;
             m.remainday = 20;
         }),
         {orviscreen::MoonCardUpdateUi()},
         [](OrviData& d) {
             EXPECT_TRUE(d.moonCard->IsGetEquip());
             EXPECT_EQ(d.moonCard->GetDay(), 20);
         }},
        {"moon card reward",
         nullptr,
         "RtMoonCardReward",
         Make<SC_PlayerVipReward>(),
         {orviscreen::MoonCardGetEquipComplete()},
         nullptr},
        {"daily start passes type, duration, value and fast flag",
         nullptr,
         "RtStartDaily",
         Make<SC_ProcessDaily>([](auto& m) {
             // Four different numbers, so swapped arguments are noticed. The screen call takes
             // value before fast: (2, 60, 5, 1).
             m.type = 2;
             m.secend = 60;
             m.fast = 1;
             m.value = 5;
         }),
         {orviscreen::DailyStartDailyComplete(2, 60, 5, 1)},
         nullptr},
        {"daily finish",
         nullptr,
         "RtFinishDaily",
         Make<SC_FinishDaily>([](auto& m) {
             m.type = 2;
             m.value = 7;
         }),
         {orviscreen::DailyEndDailyComplete(2, 7)},
         nullptr},
        {"rename", nullptr, "RtRename", Make<SC_ModifyName>(), {orviscreen::RenameRenameComplete()}, nullptr},
        {"account binding", nullptr, "RtLinkWechat", Make<SC_LinkWeChat>(), {orviscreen::BindInfoBindOK()}, nullptr},
        {"guide step shows nothing", nullptr, "RtSaveGuide", Make<SC_PlayerGuideStep>(), {}, nullptr},
        {"chat list counts only", nullptr, "RtGetWeiXinRecordList", Make<SC_PlayerWechatList>(), {}, nullptr},
        {"call list counts only", nullptr, "RtGetPhoneRecordList", Make<SC_PlayerPhoneList>(), {}, nullptr},
    };
}

// Adds nothing of its own. The record access, the call log, Reply, the row runners and Detach come
// from ReplyRoot; the separate name groups these tests.
class ItemReplies : public orvireply::ReplyRoot {};

TEST_F(ItemReplies, EachReplyWritesItsRecordThenRefreshesItsScreens) { RunRows(ItemRows()); }

// Runs the same table as above, so a row added there is tried without the root too. The reply
// methods must then leave the data alone and tell no screen.
TEST_F(ItemReplies, WithoutTheRootNothingChangesOrShows) { RunRowsWithoutRoot(ItemRows()); }

TEST_F(ItemReplies, RefusalsTellTheirReceiverAndLog) {
    // Fills the bag and the sign-in record first, so that a refused reply has something it could
    // wrongly overwrite.
    HoldFiveAndSix(data());
    data().sign->SaveSign(2, 1);
    // A row here reads: method name, refused reply, expected screen calls, expected log line. The
    // line is the message type, then the result code. Positive codes refuse as well as negative
    // ones: 2 for the shop list, 1 for the sign-in state.
    RunRefusals({
        {"RtGetEquipList", Refusal<SC_PlayerItemList>(-3), {}, "SC_PlayerItemList : -3"},
        {"RtUseEquip", Refusal<SC_PlayerUseItem>(-4), {orviscreen::EquipUseUseFail(-4)}, "SC_PlayerUseItem : -4"},
        {"RtUseWeiXinEquip",
         Refusal<SC_WXVideoChat>(-5),
         {orviscreen::EquipWeiXinUseUseFail(-5)},
         "SC_WXVideoChat : -5"},
        {"RtGetShopList", Refusal<SC_MarketChargeList>(2), {}, "SC_MarketChargeList : 2"},
        // The dialog gets the code, the buy-power tip the goods id.
        {"RtShopBuy",
         Make<SC_MarketItem>([](auto& m) {
             // Built with Make and not Refusal, because the goods id must travel along with the
             // code.
             m.result = -9;
             m.id = 21;
         }),
         {orviscreen::EquipBuyBuyFail(-9, 21), orviscreen::TipBuyPowerBuyFail(21)},
         "SC_MarketItem : -9"},
        {"RtGetSignInfo", Refusal<SC_PlayerSignInfo>(1), {}, "SC_PlayerSignInfo : 1"},
        {"RtSign", Refusal<SC_PlayerSign>(-1), {}, "SC_PlayerSign : -1"},
        {"RtGetActivityList", Refusal<SC_BillActivityList>(-1), {}, "SC_BillActivityList : -1"},
        {"RtActivityAdd", Refusal<SC_BillActivityAddList>(-1), {}, "SC_BillActivityAddList : -1"},
        {"RtActivityPrize", Refusal<SC_BillActivityReward>(-2), {}, "SC_BillActivityReward : -2"},
        {"RtExchange", Refusal<SC_PlayerApplyKey>(-2), {}, "SC_PlayerApplyKey : -2"},
        {"RtGetMoonCardInfo", Refusal<SC_PlayerVipInfo>(-2), {}, "SC_PlayerVipInfo : -2"},
        {"RtMoonCardReward",
         Refusal<SC_PlayerVipReward>(-6),
         {orviscreen::MoonCardGetEquipFail(-6)},
         "SC_PlayerVipReward : -6"},
        {"RtStartDaily", Refusal<SC_ProcessDaily>(-7), {orviscreen::DailyStartDailyFail(-7)}, "SC_ProcessDaily : -7"},
        {"RtFinishDaily", Refusal<SC_FinishDaily>(-8), {orviscreen::DailyEndDailyFail(-8)}, "SC_FinishDaily : -8"},
        {"RtRename", Refusal<SC_ModifyName>(-3), {orviscreen::RenameRenameFail(-3)}, "SC_ModifyName : -3"},
        {"RtSaveGuide", Refusal<SC_PlayerGuideStep>(-1), {}, "SC_PlayerGuideStep : -1"},
        {"RtGetWeiXinRecordList", Refusal<SC_PlayerWechatList>(-1), {}, "SC_PlayerWechatList : -1"},
        {"RtGetPhoneRecordList", Refusal<SC_PlayerPhoneList>(-1), {}, "SC_PlayerPhoneList : -1"},
    });
}

// Binding differs from the refusals above: the player gets a worded tip for two codes, and the log
// stays empty even for codes that have no wording.
TEST_F(ItemReplies, BindingRefusalsAreWordedByCodeWithoutALogLine) {
    struct Case {
        int code;
        OrviScreenCalls calls;
    };
    // Codes -2 and -1 have a text of their own. The others, one negative and one positive, must
    // pass in silence.
    const Case cases[] = {
        {-2, {orviscreen::TipOpen1("不可重複綁定")}},
        {-1, {orviscreen::TipOpen1("賬號或密碼不能為空")}},
        {-3, {}},
        {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without this, the tip of the case before would still be in the record and fail the
        // comparison.
        calls.clear();
        plat::LogCapture log;
        Reply("RtLinkWechat", Refusal<SC_LinkWeChat>(c.code));
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(log.Lines().empty());
    }
    // Code -2 is sent again because it shows a tip while the root is attached, so an empty record
    // here can be put down to the missing root.
    Detach();
    calls.clear();
    Reply("RtLinkWechat", Refusal<SC_LinkWeChat>(-2));
    EXPECT_TRUE(calls.empty());
}

// An entry of a negative count is left out, named in one log line; the
// others of the same reply are taken.
TEST_F(ItemReplies, NegativeCountsDropOnlyTheirEntriesWithOneLogLine) {
    // The bag is the expected content after the reply, and the line is the one log line expected
    // for it.
    struct Case {
        const char* what;
        const char* method;
        ReplyArgs args;
        std::vector<Entry> bag;
        std::string line;
    };
    const Case cases[] = {
        {"list",
         "RtGetEquipList",
         Make<SC_PlayerItemList>([](auto& m) {
             // The bad entry sits between two good ones, so stopping at it would lose 9 x 3.
             m.itemList = {{7, 1}, {8, -1}, {9, 3}};
         }),
         {{7, 1}, {9, 3}},
         "SC_PlayerItemList : negative count, dropped 8 x -1"},
        {"add",
         "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             // Item 5 becomes 2 + 1 = 3, item 6 keeps its 1 and item 12 is never added. Both
             // dropped entries share one line, in the order of the reply.
             m.type = 0;
             m.itemList = {{5, 1}, {6, -4}, {12, -1}};
         }),
         {{5, 3}, {6, 1}},
         "SC_PlayerItemChange : negative count, dropped 6 x -4, 12 x -1"},
        // A negative take-away would add items.
        {"take away",
         "RtEquipChange",
         Make<SC_PlayerItemChange>([](auto& m) {
             // Item 6 falls to 1 - 1 = 0 and is swept. Subtracting -10 from item 5 would have
             // given 12; the entry is dropped and 5 keeps its 2.
             m.type = 1;
             m.itemList = {{6, 1}, {5, -10}};
         }),
         {{5, 2}},
         "SC_PlayerItemChange : negative count, dropped 5 x -10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refills the bag for each case, so the expected contents do not build on one another.
        HoldFiveAndSix(data());
        plat::LogCapture log;
        Reply(c.method, c.args);
        EXPECT_EQ(Bag(data()), c.bag);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
    }

    // The shop history keeps its good entries of both lists.
    std::vector<int> bought = {3};
    // An older purchase, id 3, is saved first. It must be gone after the reply, which shows that
    // the charge list is replaced.
    data().shop->SaveBuyID(&bought);
    plat::LogCapture log;
    calls.clear();
    Reply("RtGetShopList", Make<SC_MarketChargeList>([](auto& m) {
              m.chargeList = {4, 5};
              // The bad entry comes last in this list and first in the next, so a good entry is
              // expected on either side of a bad one.
              m.buyitemList = {{10, 2}, {13, -1}};
              m.buylimiitemList = {{11, -5}, {14, 6}};
          }));
    EXPECT_EQ(data().shop->buyIDList, (std::vector<int>{4, 5}));
    EXPECT_EQ(data().shop->GetBuyCount(10), 2);
    EXPECT_EQ(data().shop->GetBuyCount(13), 0);
    EXPECT_EQ(data().shop->GetAllBuyCount(14), 6);
    EXPECT_EQ(data().shop->GetAllBuyCount(11), 0);
    EXPECT_EQ(calls, (OrviScreenCalls{orviscreen::ShopUpdateUi(), orviscreen::GiftUpdateUi()}));
    // One line covers both lists. The entry of buylimiitemList, 11, is named before that of
    // buyitemList, 13.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SC_MarketChargeList : negative count, dropped 11 x -5, 13 x -1"});
}

// Never queued (its kind is dropped on arrival), yet callable by name: a
// gift row tells the four gift bags, then the moon card.
TEST_F(ItemReplies, PaymentDoneTellsTheGiftBagsOfAGiftRowOnly) {
    // This manager lives on the test's stack while the global reference points to it, so the
    // reference is reset at the end of the test.
    ConfigMgr configMgr;
    auto game = std::make_unique<ConfigOrviGame>();
    // Answers 2, the gid that both table rows carry.
    game->store.sources.gameID = [] { return 2; };
    // Two rows that differ in type: 31 has type 4 and counts as a gift, 32 has type 1 and does
    // not.
    const std::string rows = R"({"Data": [{"gid": 2, "id": 31, "type": 4, "title": "禮包"},
                                           {"gid": 2, "id": 32, "type": 1, "title": "鑽石"}]})";
    // The cases below depend on these rows, so the test stops here if the table does not load.
    ASSERT_TRUE(game->store.LoadTable("orvi_shangcheng", &rows));
    configMgr.orvi = std::move(game);
    Kelvaro::configMgr = plat::Ref<ConfigMgr>(&configMgr, configMgr.lifeToken());

    // The reply carries just the buy id, so the title has to come from the table row. The four
    // bags are told first and the moon card last.
    const OrviScreenCalls told = {
        orviscreen::GiftBagBuyGiftBagComplete(31, "禮包"), orviscreen::GiftVideoBagBuyGiftBagComplete(31, "禮包"),
        orviscreen::GiftCardBagBuyGiftBagComplete(31, "禮包"), orviscreen::GiftDailyBagBuyGiftBagComplete(31, "禮包"),
        orviscreen::MoonCardBuyComplete(31, "禮包")};
    struct Case {
        int buyID;
        OrviScreenCalls calls;
    };
    // A gift row, a row of another type, and an id that is not in the table. The last two tell
    // nobody.
    const Case cases[] = {{31, told}, {32, {}}, {99, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyID);
        calls.clear();
        Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([&](auto& m) { m.buyId = c.buyID; }));
        EXPECT_EQ(calls, c.calls);
    }
    // The table is still loaded and 31 is still a gift row, so here the silence comes from the
    // missing root.
    Detach();
    calls.clear();
    Reply("RtPaymentDone", Make<SC_NotifyPaymentDone>([](auto& m) { m.buyId = 31; }));
    EXPECT_TRUE(calls.empty());
    // Must happen before configMgr goes out of scope, so that the global reference does not
    // outlast it into later tests.
    Kelvaro::configMgr.reset();
}

// A real frame through the reply handler's queue and the command manager.
TEST_F(ItemReplies, AFrameReachesItsMethodThroughTheQueue) {
    CommandMgr commands;
    CommandOrvi::Install(commands);
    commands.Init();
    NetCallbackOrvi handler;
    handler.Init();

    // Three replies whose combined result depends on their order: a full list, a take-away from
    // that list, and a refused purchase.
    SC_PlayerItemList list;
    list.itemList = {{5, 2}, {9, 1}};
    SC_PlayerItemChange change;
    change.type = 1;
    change.itemList = {{5, 2}};
    SC_MarketItem refused;
    refused.result = -9;
    refused.id = 21;
    for (const auto& frame :
         {gamekit::EncodeFrame(list), gamekit::EncodeFrame(change), gamekit::EncodeFrame(refused)}) {
        // Parsing only puts the message in the queue; no reply method runs until CheckParamQueue
        // is called.
        DedudPexoDLL::OutStream stream(frame);
        handler.ParseMessage(nullptr, stream);
    }
    // All three must be waiting here, otherwise the checks after the dispatch would mean little.
    ASSERT_EQ(handler._paramQueue.Count(), 3u);

    plat::LogCapture log;
    // One call empties the queue, oldest first. The list sets 5 x 2 and 9 x 1, then the change
    // removes 5 x 2, leaving 9 x 1. In the reverse order item 5 would still be there.
    handler.CheckParamQueue(&commands);
    EXPECT_EQ(handler._paramQueue.Count(), 0u);
    EXPECT_EQ(Bag(data()), (std::vector<Entry>{{9, 1}}));
    // Two bag replies give two full refreshes, one after the other without merging, and then the
    // two calls of the refused purchase follow.
    OrviScreenCalls expected = BAG_REFRESH;
    expected.insert(expected.end(), BAG_REFRESH.begin(), BAG_REFRESH.end());
    expected.push_back(orviscreen::EquipBuyBuyFail(-9, 21));
    expected.push_back(orviscreen::TipBuyPowerBuyFail(21));
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"SC_MarketItem : -9"});
}

}  // namespace

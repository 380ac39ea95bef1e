// Suvex catalogue against frames written by hand from the field lists.

#include <gtest/gtest.h>

#include "tests/net/protocol/game/GoldenKit.h"
#include "tests/support/tcp/WireWriter.h"

using namespace GameProtocolClient;
using gamekit::Parse;
using gamekit::RecordingSuvexHandler;
using testsupport::Hex;
using testsupport::WireWriter;

namespace {

using gamekit::FrameHex;

template <class Reply>
std::shared_ptr<Reply> Read(const std::vector<uint8_t>& frame) {
    return gamekit::ReadOne<RecordingSuvexHandler, Reply>(frame);
}

void Slot(WireWriter& w, int day, int time, int id, int type, int8_t hours) {
    w.Int(day).Int(time).Int(id).Int(type).SByte(hours);
}

}  // namespace

TEST(SuvexRequests, FrameWithTheirOwnNumbersAndFields) {
    CS_PlayerScheduleFinish finish;
    finish.day = 1;
    finish.time = 9;
    finish.scheduleID = 301;
    CS_LinkWeChat link;
    link.wechatuid = "u";
    link.iconurl = "1";
    link.nickname = "n";
    CS_PlayerProcessScheme daily;
    daily.type = 3;
    CS_PlayerProcessScheme story;
    story.schemeid = 3;
    CS_PlayerUseItem use;
    use.itemid = 7;
    use.itemcount = 2;

    struct Case {
        const char* name;
        const DedudPexoDLL::IWriteMessage& request;
        const char* hex;
    };
    const Case cases[] = {
        {"heartbeat", CS_SESSION_HB(), "00 0C 00 E6 00 00 00 00 00 00 00 00"},
        {"schedule finish, no choices", finish, "00 12 01 0E 00 00 00 01 00 00 00 09 00 00 01 2D 00 00"},
        {"link wechat", link, "00 11 01 4C 00 00 00 00 00 01 75 00 01 31 00 01 6E"},
        {"daily run", daily, "00 0C 01 5E 00 00 00 03 00 00 00 00"},
        {"story run", story, "00 0C 01 5E 00 00 00 00 00 00 00 03"},
        {"phone list has no fields", CS_PlayerPhoneList(), "00 04 01 28"},
        {"player info", CS_PlayerInfo(), "00 05 01 1B 00"},
        {"use item", use, "00 11 01 33 00 00 00 07 00 00 00 02 00 00 00 00 00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameHex(c.request), c.hex) << c.name;
}

TEST(SuvexRequests, NumbersAreTheCatalogueOwn) {
    const std::pair<int16_t, int16_t> numbers[] = {
        {CS_SESSION_OPEN::PROTOCOL, 225},
        {CS_SESSION_CLOSE::PROTOCOL, 228},
        {CS_SESSION_HB::PROTOCOL, 230},
        {SESSION_HB::PROTOCOL, 235},
        {CS_LoginOut::PROTOCOL, 258},
        {CS_LoadingFinish::PROTOCOL, 260},
        {CS_PlayerSetSchedule::PROTOCOL, 264},
        {CS_PlayerScheduleRemove::PROTOCOL, 266},
        {CS_PlayerScheduleProceed::PROTOCOL, 268},
        {CS_PlayerScheduleFinish::PROTOCOL, 270},
        {CS_PlayerScheduleList::PROTOCOL, 274},
        {CS_PlayerAffairList::PROTOCOL, 276},
        {CS_PlayerInfo::PROTOCOL, 283},
        {CS_PlayerWorkPlanList::PROTOCOL, 285},
        {CS_PlayerWorkPlanReward::PROTOCOL, 288},
        {CS_PlayerMemory::PROTOCOL, 290},
        {CS_PlayerWechatList::PROTOCOL, 293},
        {CS_PlayerPhoneList::PROTOCOL, 296},
        {CS_PlayerSignInfo::PROTOCOL, 299},
        {CS_PlayerSign::PROTOCOL, 301},
        {CS_PlayerApplyKey::PROTOCOL, 303},
        {CS_PlayerItemList::PROTOCOL, 305},
        {CS_PlayerUseItem::PROTOCOL, 307},
        {CS_PlayerChangeSceneId::PROTOCOL, 310},
        {CS_MomoryUnLocked::PROTOCOL, 312},
        {CS_MarketItem::PROTOCOL, 314},
        {CS_MarketChargeList::PROTOCOL, 316},
        {CS_PlayerEventList::PROTOCOL, 319},
        {CS_BillBoard::PROTOCOL, 323},
        {CS_BillBoardClick::PROTOCOL, 325},
        {CS_BillActivityList::PROTOCOL, 326},
        {CS_BillActivityReward::PROTOCOL, 328},
        {CS_ReStart::PROTOCOL, 330},
        {CS_LinkWeChat::PROTOCOL, 332},
        {CS_LinkMobilePhone::PROTOCOL, 334},
        {CS_WXVideoChat::PROTOCOL, 336},
        {CS_UnlockClothes::PROTOCOL, 338},
        {CS_PlayerClothesList::PROTOCOL, 340},
        {CS_PlayerMainVideoUnlocked::PROTOCOL, 343},
        {CS_PlayerGuideStep::PROTOCOL, 345},
        {CS_PlayerMainSchemeList::PROTOCOL, 347},
        {CS_PlayerProcessScheme::PROTOCOL, 350},
        {CS_PlayerFinishScheme::PROTOCOL, 352},
        {CS_PlayerFastProcessScheme::PROTOCOL, 354},
        {CS_UnlockPlayerFastScheme::PROTOCOL, 356},
        {CS_PlayerPowerReward::PROTOCOL, 358},
        {CS_Login::PROTOCOL, 3075},
    };
    for (auto [actual, expected] : numbers) EXPECT_EQ(actual, expected);
}

TEST(SuvexReplies, CalendarWeekWithSlotsAndTheNextSlot) {
    WireWriter w;
    w.SByte(0).Int(1);
    w.SByte(1).Int(2).Short(2);  // ScheduleWeekInfo, week 2
    Slot(w, 0, 9, 301, 0, 2);
    Slot(w, 1, 14, 302, 2, 4);
    w.SByte(1).Int(2).Int(1).Int(14);  // ScheduleProceed
    auto reply = Read<SC_PlayerScheduleList>(w.Frame(ReplyNumber::SC_PlayerScheduleList));
    EXPECT_EQ(reply->restart, 1);
    ASSERT_TRUE(reply->schedulelist);
    EXPECT_EQ(reply->schedulelist->indexweek, 2);
    ASSERT_EQ(reply->schedulelist->ScheduleList.size(), 2u);
    EXPECT_EQ(reply->schedulelist->ScheduleList[1].id, 302);
    EXPECT_EQ(reply->schedulelist->ScheduleList[1].type, 2);
    EXPECT_EQ(reply->schedulelist->ScheduleList[1].continuetime, 4);
    ASSERT_TRUE(reply->scheduleproceed);
    EXPECT_EQ(reply->scheduleproceed->time, 14);

    // Both single records absent: one flag byte each.
    auto empty = Read<SC_PlayerScheduleNext>(WireWriter().SByte(0).SByte(0).SByte(0).Frame(272));
    EXPECT_FALSE(empty->schedulelist || empty->scheduleproceed);
}

TEST(SuvexReplies, ScheduleFinishCarriesSlotsProceedRewardAndItems) {
    WireWriter w;
    w.SByte(0).Short(1);
    Slot(w, 3, 10, 5, 2, 1);
    w.SByte(1).Int(0).Int(3).Int(11);
    w.SByte(1);
    for (int v = 1; v <= 9; ++v) w.Int(-v);  // crystal .. hot
    w.Short(1).Int(2).Int(40).Int(3);        // itemtype, itemid, itemcount
    auto reply = Read<SC_PlayerScheduleFinish>(w.Frame(ReplyNumber::SC_PlayerScheduleFinish));
    EXPECT_EQ(reply->schedulelist[0].indextime, 10);
    EXPECT_EQ(reply->scheduleproceed->day, 3);
    ASSERT_TRUE(reply->reward);
    EXPECT_EQ(reply->reward->charm, -6);
    EXPECT_EQ(reply->reward->theart, -7);
    EXPECT_EQ(reply->reward->hot, -9);
    EXPECT_EQ(reply->itemList[0].itemtype, 2);
    EXPECT_EQ(reply->itemList[0].itemid, 40);

    auto noReward = Read<SC_PlayerFinishScheme>(WireWriter().Int(0).SByte(0).Short(0).Frame(353));
    EXPECT_FALSE(noReward->reward);
}

TEST(SuvexReplies, PlayerInfoReadsAll32Fields) {
    WireWriter w;
    w.SByte(0).SByte(1).Int(1).Int(2).String("Mirrin");
    for (int v = 4; v <= 29; ++v) w.Int(v);  // ending .. powermax
    w.Long(123456789012LL).Int(31).Int(32);  // recover, linkwx, linkphone
    auto reply = Read<SC_PlayerInfo>(w.Frame(ReplyNumber::SC_PlayerInfo));
    ASSERT_TRUE(reply->playerinfo);
    const auto& p = *reply->playerinfo;
    EXPECT_EQ(p.name, "Mirrin");
    EXPECT_EQ(p.week, 8);
    EXPECT_EQ(p.day, 9);
    EXPECT_EQ(p.theartmax, 23);
    EXPECT_EQ(p.storypoint, 27);
    EXPECT_EQ(p.powermax, 29);
    EXPECT_EQ(p.recover, 123456789012LL);
    EXPECT_EQ(p.linkphone, 32);
}

TEST(SuvexReplies, RecordsOfChatsTasksShopActivitiesAndContent) {
    auto chats = Read<SC_PlayerWechatList>(
        WireWriter().SByte(0).Short(2).Int(7).Short(0).Int(8).Short(1).Int(3).Frame(ReplyNumber::SC_PlayerWechatList));
    ASSERT_EQ(chats->wechatlist.size(), 2u);
    EXPECT_TRUE(chats->wechatlist[0].selectlist.empty());
    EXPECT_EQ(chats->wechatlist[1].selectlist, std::vector<int32_t>{3});

    auto plans = Read<SC_PlayerWorkPlanUpdate>(
        WireWriter().SByte(0).Short(1).Int(1).Int(2).Int(3).Int(4).Int(5).Frame(ReplyNumber::SC_PlayerWorkPlanUpdate));
    EXPECT_EQ(plans->workplanlist[0].needtime, 4);
    EXPECT_EQ(plans->workplanlist[0].finishtime, 5);

    auto shop = Read<SC_MarketChargeList>(
        WireWriter().Short(1).Int(9).Short(1).Int(3).Int(2).Frame(ReplyNumber::SC_MarketChargeList));
    EXPECT_EQ(shop->chargeList, std::vector<int32_t>{9});
    EXPECT_EQ(shop->buyitemList[0].itemcount, 2);

    WireWriter activity;
    activity.Int(0).Short(1).Int(1).Int(2).String("v").String("f").Int(3).String("r").Int(1).String("i").Int(4);
    auto tasks = Read<SC_BillActivityList>(activity.Frame(ReplyNumber::SC_BillActivityList));
    EXPECT_EQ(tasks->playeractivitylist[0].target, 3);
    EXPECT_EQ(tasks->playeractivitylist[0].imageurl, "i");
    EXPECT_EQ(tasks->playeractivitylist[0].titleid, 4);

    auto resources = Read<SC_GameResource>(
        WireWriter().Bool(true).Short(1).String("a").Int(5).Int(2).Frame(ReplyNumber::SC_GameResource));
    EXPECT_TRUE(resources->end);
    EXPECT_EQ(resources->resourcelist[0].ver, 2);

    auto affairs = Read<SC_PlayerAffairList>(WireWriter().SByte(0).Short(1).Int(6).Int(2).Frame(277));
    EXPECT_EQ(affairs->affairList[0].count, 2);
    auto events = Read<SC_PlayerEventList>(WireWriter().Short(1).Int(6).Int(2).Frame(320));
    EXPECT_EQ(events->eventList[0].eventlist, 2);
    auto board = Read<SC_BillBoard>(WireWriter().Int(0).Int(2).String("d").String("u").Long(1).Long(2).Frame(324));
    EXPECT_EQ(board->url, "u");
    EXPECT_EQ(board->end, 2);
}

TEST(SuvexReplies, RepliesWithoutFieldsReadNothing) {
    for (int16_t number : {ReplyNumber::SC_NOTIFY, ReplyNumber::SC_PaymentOrderId, ReplyNumber::SC_PlayerTaskList}) {
        auto out = Parse<RecordingSuvexHandler>(WireWriter().Int(1).Frame(number));
        EXPECT_FALSE(out.failed);
        EXPECT_EQ(out.calls.size(), 1u);
        EXPECT_EQ(out.remain, 4);
    }
}

/*
 * Checks the records under SuvexData directly, feeding them protocol structs as a server reply
 * would and reading back what they hold. Most tests run on a fixture that owns a log capture, a
 * config store and an initialised model; the bag and time-code tests need none of these. Tests
 * that depend on config rows put the tables first, load them, and only then save records, because
 * rows are looked up while saving or adding. The role copy test is the one with a strict sequence:
 * copy, start, change, save the new bag, end. Null and empty input are kept apart throughout,
 * since they often mean different things.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataEvenDef.h"
#include "tests/suvex/SuvexConfigEnv.h"

namespace {

using nlohmann::json;
namespace P = GamePexoDLL;

// The type defaults to 0 because most cases compare only ids and counts.
P::ItemInfo Item(int id, int count, int type = 0) {
    P::ItemInfo i;
    i.itemid = id;
    i.itemcount = count;
    i.itemtype = type;
    return i;
}

// Keeps the bag's own order and leaves the type out, so a comparison fails on a wrong position as
// well as on a wrong count.
std::vector<std::pair<int, int>> Bag(const SuvexDataEquip& equip) {
    std::vector<std::pair<int, int>> out;
    for (const auto& item : equip.equipList) out.emplace_back(item.ID, item.count);
    return out;
}

// The model root with the Suvex tables of the test in the real config store.
class Model : public ::testing::Test {
protected:
    void SetUp() override { data.Init(); }
    // Call this after PutTable: it parses the tables the test has put in place, and lookups by id
    // depend on the result.
    void LoadTables() { env.config->suvex->Analytical(); }

    // Declared first, so it is built before the config store and the model and destroyed after
    // them. Messages logged while those two are built or torn down fall within its lifetime.
    plat::LogCapture log;
    suvextest::SuvexConfigEnv env;
    SuvexData data;
};

// Clear is a partial reset. The unlock list, the videos and the bag go, while the current story
// event, the sign day, the money and the receive state stay.
TEST_F(Model, InitMakesEveryRecordEmptyAndClearKeepsProgressRecords) {
    EXPECT_FALSE(data.powerReceive->IsCanReceive());
    // The state starts at -1 and not 0, because 0 already means that power can be received, as the
    // save below shows.
    EXPECT_EQ(data.powerReceive->receiveState, -1);
    EXPECT_TRUE(data.equip->equipList.empty());
    EXPECT_FALSE(data.calendar->GetCurrentEvent());
    data.powerReceive->SaveReceiveState(0);
    EXPECT_TRUE(data.powerReceive->IsCanReceive());

    std::vector<int32_t> ids{5, 6};
    data.stroyLine->SaveStroyLine(6, 1, &ids);
    data.sign->day = 3;
    data.viedo->AddVideo(&ids);
    std::vector<P::ItemInfo> items{Item(1, 2)};
    data.equip->SaveEquipList(&items);
    data.role->myMoney = 9;
    data.Clear();
    EXPECT_TRUE(data.stroyLine->unlockEventIDList.empty());
    EXPECT_EQ(data.stroyLine->GetCurrentEventID(), 6);
    EXPECT_EQ(data.sign->day, 3);
    EXPECT_TRUE(data.viedo->GetList().empty());
    EXPECT_TRUE(data.equip->equipList.empty());
    EXPECT_EQ(data.role->myMoney, 9);
    EXPECT_TRUE(data.powerReceive->IsCanReceive());
}

// Saving player info overwrites the role's values, while a reward adds to them. Neither the lower
// bound nor the maximum is enforced here, so callers see the raw sums.
TEST_F(Model, RoleTakesThePlayerInfoAndRewardsAddWithoutLimits) {
    P::PlayerInfo p;
    // Nearly all the values differ from each other, so two fields swapped in the mapping would
    // show up in the comparison below.
    p.linkphone = 1, p.linkwx = 2, p.videoid = -1, p.firstcharge = 3, p.videounlock = 4, p.fastunlock = 5;
    p.mainsceneid = 6, p.guideStep = 7, p.playerid = 8, p.accountid = 9, p.mainid = 10, p.week = 11, p.day = 12;
    p.storypoint = 13, p.ending = -2, p.name = "玩家", p.crystal = 14, p.money = 15, p.power = 16, p.powermax = 17;
    // The recover time is 2^40, which does not fit in 32 bits, so a narrowing step anywhere on the
    // way would change it.
    p.health = 18, p.healthmax = 19, p.heart = 20, p.heartmax = 21, p.talent = 22, p.recover = 1LL << 40;
    p.favor = 23, p.theart = 24, p.theartmax = 25, p.charm = 26, p.hot = 27, p.hotmax = 28;
    std::vector<P::EventInfo> events(1);
    events[0].storyid = 100, events[0].eventlist = 3;
    SuvexDataRole& r = *data.role;
    // The events are saved before the player info on purpose: the check further down can then tell
    // that SaveRoleInfo did not reset them.
    r.SaveEventList(&events);
    r.SaveRoleInfo(p);
    // Listed in the order in which the protocol fields were filled above, so a mismatch at one
    // position points to one field.
    const std::vector<int> got{r.isLinkPhone,    r.isLinkWeiXin, r.firstVideoID, r.giftBagID,  r.hyVideoLockState,
                               r.dailyLockState, r.indexBgID,    r.guideID,      r.playerID,   r.accountID,
                               r.mainID,         r.week,         r.day,          r.stroyPoint, r.isEnd,
                               r.myDiamond,      r.myMoney,      r.myPower,      r.myPowerMax, r.myHealth,
                               r.myHealthMax,    r.myHeart,      r.myHeartMax,   r.myTalent,   r.girlFavor,
                               r.girlHeart,      r.girlHeartMax, r.girlCharm,    r.girlHot,    r.girlHotMax};
    EXPECT_EQ(got, (std::vector<int>{1,  2,  -1, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, -2,
                                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(r.myName, "玩家");
    EXPECT_EQ(r.myRecoverTime, 1LL << 40);
    ASSERT_EQ(r.eventList.size(), 1u);  // the player info leaves the events alone
    EXPECT_EQ(r.eventList[0].skipID, 3);

    P::Reward reward;
    reward.crystal = 1, reward.money = -100, reward.health = 2, reward.heart = 3, reward.talent = 4;
    reward.favor = 5, reward.theart = 6, reward.charm = 7, reward.hot = 8;
    // Adds to the values already there: money 15 - 100 = -85, diamonds 14 + 1 = 15, hot 27 + 8 =
    // 35. Power and the maxima are not part of this reward and stay as they were.
    r.SaveRewardInfo(reward);
    EXPECT_EQ(r.myMoney, -85);  // not clamped
    EXPECT_EQ(r.myDiamond, 15);
    EXPECT_EQ(r.girlHot, 35);
    EXPECT_EQ(r.myPower, 16);
    EXPECT_EQ(r.myHealthMax, 19);
    // 16 + 50 = 66, far above the maximum of 17 saved earlier: received power may exceed
    // myPowerMax.
    r.PowerReceive(50);
    EXPECT_EQ(r.myPower, 66);

    // Null means "no list sent" and keeps the one event. An empty vector is a real list with
    // nothing in it and clears it.
    r.SaveEventList(nullptr);
    EXPECT_EQ(r.eventList.size(), 1u);
    events.clear();
    r.SaveEventList(&events);
    EXPECT_TRUE(r.eventList.empty());
}

// Records the tips in order.
struct TipLog : SuvexDataRoleCopy::Tips {
    std::vector<std::string> lines;
    void Add(const char* kind, int a) { lines.push_back(std::string(kind) + " " + std::to_string(a)); }
    void Talent(int a) override { Add("Talent", a); }
    void Money(int a) override { Add("Money", a); }
    void Power(int a) override { Add("Power", a); }
    void Health(int a) override { Add("Health", a); }
    void Heart(int a) override { Add("Heart", a); }
    void Favor(int a) override { Add("Favor", a); }
    void GirlHeart(int a) override { Add("GirlHeart", a); }
    void Charm(int a) override { Add("Charm", a); }
    void Hot(int a) override { Add("Hot", a); }
    // The count is the difference, not the new total, so a lost item arrives with a negative
    // number.
    void Equip(int id, int count) override {
        lines.push_back("Equip " + std::to_string(id) + " " + std::to_string(count));
    }
};

// Two sources are compared at the end. Attributes come from the copy, which the change function
// edits, and items come from the model's bag. With 1x3, 2x1, 4x2 before and 3x1, 1x5, 4x2 after,
// the tips are 1 by +2, 2 by -1 and 3 by +1. Item 4 did not change and gets none.
TEST_F(Model, RoleCopyTipsWhatChangedSinceTheSnapshot) {
    struct Case {
        const char* name;
        std::vector<P::ItemInfo> bagBefore;
        std::vector<P::ItemInfo> bagAfter;
        // A plain function pointer, so the lambdas cannot capture anything and can only act on the
        // copy they are given.
        void (*change)(SuvexDataRoleCopy&);
        std::vector<std::string> tips;
    };
    auto none = [](SuvexDataRoleCopy&) {};
    const std::vector<Case> cases = {
        {"nothing changed", {Item(1, 3)}, {Item(1, 3)}, none, {}},
        {"diamonds alone", {}, {}, [](SuvexDataRoleCopy& c) { c.myDiamond += 50; }, {}},
        {"talent then gold",
         {},
         {},
         [](SuvexDataRoleCopy& c) {
             // Money is changed before talent, yet the talent tip is expected first: the order of
             // the tips is fixed and does not follow the order of the changes.
             c.myMoney -= 50;
             c.myTalent += 2;
         },
         {"Talent 2", "Money -50"}},
        {"every attribute in order",
         {},
         {},
         [](SuvexDataRoleCopy& c) {
             // Changed in the reverse of the expected order, with a different amount for each
             // attribute, so both the order and the pairing are checked.
             c.girlHot += 9, c.girlCharm += 8, c.girlHeart += 7, c.girlFavor += 6, c.myHeart += 5;
             c.myHealth += 4, c.myPower += 3, c.myMoney += 2, c.myTalent += 1;
         },
         {"Talent 1", "Money 2", "Power 3", "Health 4", "Heart 5", "Favor 6", "GirlHeart 7", "Charm 8", "Hot 9"}},
        {"changed, vanished, then new items",
         {Item(1, 3), Item(2, 1), Item(4, 2)},
         {Item(3, 1), Item(1, 5), Item(4, 2)},
         none,
         {"Equip 1 2", "Equip 2 -1", "Equip 3 1"}},
        {"bag emptied", {Item(1, 3), Item(2, 1)}, {}, none, {"Equip 1 -3", "Equip 2 -1"}},
        {"bag filled", {}, {Item(5, 1), Item(6, 2)}, none, {"Equip 5 1", "Equip 6 2"}},
        {"both empty", {}, {}, none, {}},
        // Item changes the scripts make on the copy give no tip: the real bag counts.
        {"copy's own item change",
         {Item(1, 3)},
         {Item(1, 3)},
         [](SuvexDataRoleCopy& c) { c.equipList[0].count = 10; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipLog tips;
        SuvexDataRoleCopy& copy = *data.roleCopy;
        copy.tips = &tips;
        // The old bag has to be in the model before CopyData, which takes the snapshot from there.
        // The new bag is saved only after StartData, so that EndData finds a difference.
        data.equip->SaveEquipList(&c.bagBefore);
        copy.CopyData();
        copy.StartData();
        c.change(copy);
        data.equip->SaveEquipList(&c.bagAfter);
        copy.EndData();
        EXPECT_EQ(tips.lines, c.tips);
        // Ending also brings the copy's item list up to date with the model's bag.
        EXPECT_EQ(copy.equipList.size(), c.bagAfter.size());
        // A second end shows nothing more.
        tips.lines.clear();
        // The first end closed the comparison, so the same differences are not reported twice.
        copy.EndData();
        EXPECT_TRUE(tips.lines.empty());
        copy.Clear();
        // The log is local to this loop pass while the copy lives as long as the fixture, so the
        // pointer must not outlast the pass.
        copy.tips = nullptr;
    }
}

// EndData acts only after StartData. Without it there are no tips, even though talent went from 5
// to 9, and the emptied item list is not refilled from the model.
TEST_F(Model, RoleCopyWithoutASnapshotShowsNothingAndClearKeepsVideosAndEvents) {
    TipLog tips;
    SuvexDataRoleCopy& copy = *data.roleCopy;
    copy.tips = &tips;
    std::vector<P::ItemInfo> bag{Item(1, 3)};
    data.equip->SaveEquipList(&bag);
    std::vector<int32_t> videos{7};
    data.viedo->SaveVideoList(&videos);
    data.role->eventList.push_back({100, 2});
    data.role->myTalent = 5;
    copy.CopyData();
    copy.myTalent = 9;
    copy.equipList.clear();
    copy.EndData();
    EXPECT_TRUE(tips.lines.empty());
    EXPECT_TRUE(copy.equipList.empty());  // unchanged

    // The copy owns its records: changing them leaves the model alone.
    copy.CopyData();
    copy.equipList[0].count = 0;
    copy.eventList[0].skipID = 9;
    EXPECT_EQ(data.equip->equipList[0].count, 3);
    EXPECT_EQ(data.role->eventList[0].skipID, 2);

    copy.StartData();
    // Called in the middle of a started comparison: it must drop the flag and both item lists, or
    // a later end would compare against stale values.
    copy.Clear();
    EXPECT_FALSE(copy.isStartData);
    EXPECT_EQ(copy.myTalent, 0);
    EXPECT_TRUE(copy.equipList.empty());
    EXPECT_TRUE(copy.d_equipList.empty());
    // Videos and events survive Clear, unlike the attributes and items checked above.
    EXPECT_EQ(copy.videoList, (std::vector<int>{7}));
    EXPECT_EQ(copy.eventList.size(), 1u);
}

// Adding and removing both merge by item id. Existing entries keep their position, new ones go to
// the end, and an entry that reaches zero is removed.
TEST(SuvexDataEquipTest, BagMergeRules) {
    SuvexDataEquip bag;
    std::vector<P::ItemInfo> start{Item(1, 3, 2), Item(2, 1), Item(3, 3)};
    bag.SaveEquipList(&start);
    std::vector<P::ItemInfo> add{Item(1, 2), Item(9, 1, 4)};
    // Item 1 grows from 3 to 5 in place. Item 9 is not in the bag yet, so it is appended along
    // with its type.
    bag.AddEquip(&add);
    EXPECT_EQ(Bag(bag), (std::vector<std::pair<int, int>>{{1, 5}, {2, 1}, {3, 3}, {9, 1}}));
    EXPECT_EQ(bag.GetEquip(9)->type, 4);
    std::vector<P::ItemInfo> del{Item(3, 3), Item(1, 2), Item(42, 1)};
    // Item 3 falls from 3 to 0 and disappears, item 1 falls from 5 to 3, and item 42, which the
    // bag does not hold, is ignored.
    bag.DelEquip(&del);
    EXPECT_EQ(Bag(bag), (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {9, 1}}));
    std::vector<P::ItemInfo> reward{Item(7, 2), Item(2, -1), Item(9, 0)};
    // The sign of the count decides: 7 is appended with 2, 2 goes from 1 to 0 and is removed, and
    // a count of 0 leaves item 9 at 1.
    bag.Reward(&reward);
    EXPECT_EQ(Bag(bag), (std::vector<std::pair<int, int>>{{1, 3}, {9, 1}, {7, 2}}));
    EXPECT_EQ(bag.GetEquipByIndex(2)->ID, 7);
    // Three entries remain, so the valid indexes are 0 to 2. Both ends of the range give null
    // rather than reading outside the list.
    EXPECT_EQ(bag.GetEquipByIndex(3), nullptr);
    EXPECT_EQ(bag.GetEquipByIndex(-1), nullptr);
    bag.SaveEquipList(nullptr);
    EXPECT_EQ(bag.GetEquipListCount(), 3);
    std::vector<P::ItemInfo> empty;
    bag.SaveEquipList(&empty);
    EXPECT_EQ(bag.GetEquipListCount(), 0);
}

// The shop's first list and its buy counts are independent. Row 6 was bought three times and still
// counts as first, while row 5 is in the first list with a count of 0.
TEST_F(Model, ShopVideosAndWardrobe) {
    SuvexDataShop& shop = *data.shop;
    EXPECT_TRUE(shop.IsFirst(5));
    std::vector<int32_t> first{5};
    std::vector<P::BuyItemInfo> bought(1);
    bought[0].itemid = 6, bought[0].itemcount = 3;
    shop.SaveBuyList(&bought);
    shop.SaveFirstList(&first);
    EXPECT_FALSE(shop.IsFirst(5));
    EXPECT_TRUE(shop.IsFirst(6));
    EXPECT_EQ(shop.GetBuyCount(6), 3);
    EXPECT_EQ(shop.GetBuyCount(5), 0);

    env.PutTable("videoInfo", json::array({{{"id", 1}, {"videotype", 2}}, {{"id", 2}, {"videotype", 4}}}));
    LoadTables();
    SuvexDataVideo& video = *data.viedo;
    std::vector<int32_t> have{1};
    video.SaveVideoList(&have);
    // Saving the full list marks nothing as new; only AddVideo does that.
    EXPECT_FALSE(video.IsHaveNew());
    std::vector<int32_t> added{1, 3};
    video.AddVideo(&added);
    // Adding appends without looking for duplicates, so video 1 is listed twice.
    EXPECT_EQ(video.GetList(), (std::vector<int>{1, 1, 3}));
    EXPECT_TRUE(video.IsNew(1));
    // The type comes from the videoInfo row: added video 1 has type 2. Type 4 belongs to video 2,
    // which was not added.
    EXPECT_TRUE(video.IsNewType(2));
    EXPECT_FALSE(video.IsNewType(4));  // 3 has no row
    // Forgets which videos are new but keeps them owned.
    video.ClearAddList();
    EXPECT_FALSE(video.IsNew(1));
    EXPECT_TRUE(video.IsHave(3));

    SuvexDataWardrobe& wardrobe = *data.wardrobe;
    wardrobe.AddVideo(&added);
    EXPECT_TRUE(wardrobe.IsHave(3) && wardrobe.IsNew(3));
}

TEST(SuvexDataCalendarTest, TimeCodes) {
    // The steps between hours are uneven, so the hour cannot be computed from the code and each
    // one is checked. Codes outside 0 to 8 give 0, which is none of the listed hours.
    const int hours[] = {7, 8, 10, 12, 13, 15, 17, 18, 20};
    for (int code = 0; code < 9; ++code) EXPECT_EQ(SuvexDataEventList::GetTime(code), hours[code]) << code;
    EXPECT_EQ(SuvexDataEventList::GetTime(9), 0);
    EXPECT_EQ(SuvexDataEventList::GetTime(-1), 0);
}

// The event's state travels in the protocol's type field. The time is given as an hour and not as
// a time code.
P::ScheduleInfo Slot(int id, int day, int time, int state = 0, int8_t duration = 1) {
    P::ScheduleInfo s;
    s.id = id, s.indexday = day, s.indextime = time, s.type = state, s.continuetime = duration;
    return s;
}

// Weeks are cached by number, and the current week is the one in the role record, here 3. The
// current event is a separate record that has to be refreshed after the calendar changes.
TEST_F(Model, CalendarCachesWeeksAndFollowsTheCurrentEvent) {
    SuvexDataCalendar& cal = *data.calendar;
    data.role->week = 3;
    // Event 20 starts at the hour the current slot will have, on another day.
    std::vector<P::ScheduleInfo> first{Slot(10, 0, 7, 0, 2)}, second{Slot(20, 1, 10)};
    // No week is cached yet, so there is nowhere to place the event and a default one comes back.
    EXPECT_EQ(cal.AddCurrentWeekCalendar(Slot(1, 1, 1)), SuvexDataCalendar::CalendarEvent{});
    cal.SaveCalendar(3, &first, 0);
    // With a last argument of 0 a week that is already cached is kept, so event 10 stays and 20 is
    // not taken.
    cal.SaveCalendar(3, &second, 0);
    ASSERT_EQ(cal.GetWeek(3)->eventList.size(), 1u);
    EXPECT_EQ(cal.GetWeek(3)->eventList[0].ID, 10);
    EXPECT_EQ(cal.GetWeek(3)->eventList[0].duration, 2);
    // A null list still marks the week as saved, just without events.
    cal.SaveCalendar(4, nullptr, 0);
    EXPECT_TRUE(cal.IsSaveWeek(4));
    // With 1 the whole cache is dropped first: week 4 is gone and week 3 now holds event 20.
    cal.SaveCalendar(3, &second, 1);
    EXPECT_FALSE(cal.IsSaveWeek(4));
    EXPECT_EQ(cal.GetCurrentWeek()->eventList[0].ID, 20);

    // The current slot has no event until one is arranged there.
    cal.SaveCurrentEvent(3, 2, 10);
    // Event 20 shares hour 10 but lies on day 1, not day 2, so the day must match as well.
    EXPECT_EQ(cal.GetCurrentEvent()->eventID, 0);
    SuvexDataCalendar::CalendarEvent placed = cal.AddCurrentWeekCalendar(Slot(30, 2, 10));
    EXPECT_EQ(placed.week, 3);
    // Looks the current slot up again, after which the newly placed event 30 is the current one.
    cal.CheckCurrentEvent();
    EXPECT_EQ(cal.GetCurrentEvent()->eventID, 30);

    P::ScheduleInfo running = Slot(30, 2, 10, 1);
    cal.SaveCurrentEventState(&running);
    EXPECT_EQ(cal.GetCalendarEvent(3, 2, 10, 30).state, 1);
    // The slot is right but the id is not, so a default event is returned instead of event 30.
    EXPECT_EQ(cal.GetCalendarEvent(3, 2, 10, 31), SuvexDataCalendar::CalendarEvent{});
    // Removes by day and hour; event 20 on day 1 at the same hour stays.
    cal.DelCurrentWeekCalendar(2, 10);
    EXPECT_EQ(cal.GetCurrentWeek()->eventList.size(), 1u);
    cal.Clear();
    EXPECT_FALSE(cal.GetCurrentWeek());
    // Clear drops the cached weeks but not the current event.
    EXPECT_TRUE(cal.GetCurrentEvent());
}

// The pool holds one entry per event id with a count. Limits and type are taken from the
// affairInfo row when an entry is made, so the tables are loaded first.
TEST_F(Model, EventPoolCountsAndRowLimits) {
    env.PutTable("affairInfo", json::array({{{"id", 1}, {"type", 2}, {"daylimit", "1,3"}, {"timelimit", "0,8,9"}},
                                            {{"id", 2}, {"type", 4}},
                                            {{"id", 3}, {"type", 5}, {"isbg", 1}},
                                            {{"id", 4}, {"type", 2}, {"daylimit", "x"}}}));
    LoadTables();
    SuvexDataEventList& pool = *data.eventList;
    std::vector<P::AffairInfo> owned(3);
    owned[0].affairid = 1, owned[0].count = 3;
    owned[1].affairid = 2, owned[1].count = 1;
    owned[2].affairid = 99, owned[2].count = 1;
    pool.SaveEventList(&owned);
    const SuvexDataEventListData* job = pool.GetEvent(1);
    EXPECT_EQ(job->dayList, (std::vector<int>{1, 3}));
    // The row's time codes 0, 8 and 9 become hours: 7, 20, and 0 for the code outside the table.
    EXPECT_EQ(job->timeList, (std::vector<int>{7, 20, 0}));
    EXPECT_TRUE(pool.GetEvent(2)->dayList.empty());
    // An owned event without a row is kept with type 0, whereas AddEvent below refuses an id
    // without one.
    EXPECT_EQ(pool.GetEvent(99)->type, 0);

    EXPECT_FALSE(pool.DelEvent(1));  // 3 → 2
    EXPECT_EQ(pool.GetEvent(1)->count, 2);
    EXPECT_TRUE(pool.DelEvent(2));  // 1 → gone
    EXPECT_EQ(pool.GetEvent(2), nullptr);
    // True means that an entry was removed, so a second removal of the same event gives false.
    EXPECT_FALSE(pool.DelEvent(2));
    EXPECT_FALSE(pool.AddEvent(3));   // background
    EXPECT_FALSE(pool.AddEvent(50));  // no row
    // True means that a new entry was made. Here the count only rises from 2 to 3, so the result
    // is false although the add took effect.
    EXPECT_FALSE(pool.AddEvent(1));
    EXPECT_EQ(pool.GetEvent(1)->count, 3);
    EXPECT_TRUE(pool.AddEvent(2));
    EXPECT_EQ(pool.GetEvent(2)->count, 1);
    EXPECT_TRUE(pool.AddEvent(4));  // a bad day limit is logged and left empty
    EXPECT_TRUE(pool.GetEvent(4)->dayList.empty());
    EXPECT_TRUE(log.Contains("daylimit"));

    auto jobs = pool.GetJobEventList();
    // Events 1 and 4 have type 2. Event 99 has type 0 and is in none of the three lists checked
    // here.
    ASSERT_EQ(jobs.size(), 2u);
    // The list holds copies, so changing one leaves the pool's count at 3.
    jobs[0].count = 100;
    EXPECT_EQ(pool.GetEvent(1)->count, 3);
    EXPECT_EQ(pool.GetLoveEventList().size(), 1u);
    EXPECT_TRUE(pool.GetBgEventList().empty());
}

TEST_F(Model, ProgressMessageAndRewardRecords) {
    SuvexDataStroyLine& line = *data.stroyLine;
    line.SaveStroyLine(4, 1, nullptr);
    EXPECT_EQ(line.GetCurrentEventID(), 4);
    EXPECT_TRUE(line.unlockEventIDList.empty());
    line.AddStroyLine(5, 0);
    line.AddStroyLine(5, 2);
    // The same event added twice is listed once, and the state follows the latest call.
    EXPECT_EQ(line.unlockEventIDList, (std::vector<int>{5}));
    EXPECT_EQ(line.GetCurrentEventState(), 2);

    std::vector<P::StoryInfo> chats(2);
    chats[0].storyid = 7, chats[0].selectlist = {1, 2};
    chats[1].storyid = 7;
    data.phone->SaveRecordList(&chats);
    // Two chats with the same story id stay separate records, in the order received.
    ASSERT_EQ(data.phone->GetRecordList().size(), 2u);
    EXPECT_EQ(data.phone->GetRecordList()[0].selectList, (std::vector<int>{1, 2}));
    data.weiXin->SaveRecordList(nullptr);
    EXPECT_TRUE(data.weiXin->GetRecordList().empty());

    env.PutTable("weekTaskInfo", json::array({{{"id", 1}, {"type", 2}}, {{"id", 2}, {"type", 4}}}));
    LoadTables();
    std::vector<P::WorkPlanInfo> tasks(3);
    tasks[0].idx = 0, tasks[0].taskid = 1, tasks[0].needtime = 5;
    tasks[1].idx = 1, tasks[1].taskid = 2, tasks[1].needtime = 2;
    tasks[2].idx = 2, tasks[2].taskid = 9;
    data.memorandum->SaveMemorandumList(&tasks);
    // Task 9 has no row and is still listed, with type 0.
    EXPECT_EQ(data.memorandum->GetMemorandumList()[2].type, 0);
    // The second argument counts within the type, not in the whole list: task 2 is second overall
    // but index 0 of type 4. Indexes 1 and -1 fall outside and give nothing.
    EXPECT_EQ(data.memorandum->GetMemorandum(4, 0)->ID, 2);
    EXPECT_FALSE(data.memorandum->GetMemorandum(4, 1));
    EXPECT_FALSE(data.memorandum->GetMemorandum(4, -1));
    std::vector<P::WorkPlanInfo> update(2);
    update[0].idx = 1, update[0].state = 1, update[0].finishtime = 2, update[0].needtime = 99;
    update[1].idx = 7, update[1].state = 3;
    // Entries are matched by idx. State and finish time are taken over, the needed time stays 2
    // despite the 99 sent, and idx 7 matches no task and is skipped.
    data.memorandum->UpdateMemorandum(&update);
    auto love = *data.memorandum->GetMemorandum(4, 0);
    EXPECT_EQ(love.state, 1);
    EXPECT_EQ(love.finishTime, 2);
    EXPECT_EQ(love.needTime, 2);
    love.state = 3;  // a copy
    EXPECT_EQ(data.memorandum->GetMemorandum(4, 0)->state, 1);

    std::vector<P::PlayerBillActivity> acts(2);
    acts[0].id = 3, acts[0].target = 5, acts[0].reward = "1,2;3,4";
    acts[1].id = 3;
    data.activity->SaveActivityList(&acts);
    auto texture = std::make_shared<plat::Texture>();
    // Both activities have id 3, and the second one gets the picture too. GetActivity returns the
    // first match, the one with page 5.
    data.activity->SaveUrlImg(texture, 3);
    EXPECT_EQ(data.activity->GetActivityList()[1].imgTexture, texture);
    EXPECT_EQ(data.activity->GetActivity(3)->page, 5);

    SuvexDataLive& live = *data.live;
    struct Case {
        int type;
        bool living, preview;
    };
    for (Case c : {Case{1, false, true}, Case{2, true, false}, Case{3, false, false}}) {
        GameProtocolClient::SC_BillBoard board;
        board.type = c.type;
        // One tick is 100 nanoseconds, so 10,000,000 ticks make one second.
        board.start = SuvexDataLive::kUnixEpochTicks + 10'000'000;  // one second after 1970
        live.SaveInfo(&board);
        EXPECT_EQ(live.IsLiving(), c.living) << c.type;
        EXPECT_EQ(live.IsPreview(), c.preview) << c.type;
    }
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(live.GetStartTime().time_since_epoch()).count(), 1);
    live.Clear();
    EXPECT_EQ(live.GetLiveType(), 0);
}

}  // namespace

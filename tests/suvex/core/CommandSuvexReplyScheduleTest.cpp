// The calendar, daily routine and story-line replies of the Suvex command
// as (records before, reply, screen calls, records after).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/suvex/core/SuvexReplyRoot.h"

namespace {

using namespace GameProtocolClient;
using suvexreply::Make;
using suvexreply::Refusal;
using suvexreply::Row;
namespace pexo = GamePexoDLL;
using Calls = SuvexScreenCalls;

// Builds one schedule record. The state travels in the field called type, and comes back as the
// state of the placed event: Slot(1, 8, 11, 2) is event 11 on day 1 at 8 in state 2. The duration
// is the same for all slots.
pexo::ScheduleInfo Slot(int day, int time, int id, int state = 0) {
    pexo::ScheduleInfo s;
    s.indexday = day;
    s.indextime = time;
    s.id = id;
    s.type = state;
    s.continuetime = 2;
    return s;
}

// Takes the slots by value and moves them into the record. An empty list is allowed and gives a
// week that exists without events.
pexo::ScheduleWeekInfo Week(int week, std::vector<pexo::ScheduleInfo> slots) {
    pexo::ScheduleWeekInfo w;
    w.indexweek = week;
    w.ScheduleList = std::move(slots);
    return w;
}

// The position the calendar is to go on from. Whatever event stands there becomes the current one:
// Next(3, 1, 8) selects event 11 when week 3 holds it on day 1 at 8.
pexo::ScheduleProceed Next(int week, int day, int time) {
    pexo::ScheduleProceed p;
    p.week = week;
    p.day = day;
    p.time = time;
    return p;
}

// One event as the calendar cache holds it, with its week, flattened so that a whole cache
// compares as a single list.
struct Placed {
    int week, id, day, time, state;
    bool operator==(const Placed&) const = default;
};

// Lists the cached weeks in stored order, and the events of each in theirs, so a comparison also
// catches a changed order.
std::vector<Placed> Weeks(SuvexData& d) {
    std::vector<Placed> out;
    for (const auto& w : d.calendar->weekList) {
        // An empty week still gives one entry of zeros, such as {4, 0, 0, 0, 0}. Without it a
        // cached week with no events would look the same as a week that was never cached.
        if (w.eventList.empty()) out.push_back({w.week, 0, 0, 0, 0});
        for (const auto& e : w.eventList) out.push_back({w.week, e.ID, e.day, e.startTime, e.state});
    }
    return out;
}

// The id of an event and how many of it can still be placed.
struct Pool {
    int id, count;
    bool operator==(const Pool&) const = default;
};

// Keeps the stored order, so a new entry that lands in the wrong place fails the comparison.
std::vector<Pool> Pools(SuvexData& d) {
    std::vector<Pool> out;
    for (const auto& e : d.eventList->eventList) out.push_back({e.ID, e.count});
    return out;
}

// Replaces the pool with the given entries. Only id and count are filled in; the other fields of
// an entry keep their defaults.
void SetPool(SuvexData& d, const std::vector<Pool>& pool) {
    d.eventList->eventList.clear();
    for (const Pool& p : pool) {
        d.eventList->eventList.emplace_back();
        d.eventList->eventList.back().ID = p.id;
        d.eventList->eventList.back().count = p.count;
    }
}

// Gives -1 when the calendar has no current event, so a check can compare numbers without
// following a null pointer.
int CurrentID(SuvexData& d) {
    auto* c = d.calendar->GetCurrentEvent();
    return c ? c->eventID : -1;
}

// Week 3 is the role's week and holds event 11 on day 1 at 8.
void WeekThreeCached(SuvexData& d) {
    // Arrange replies carry no week, so their slots go to the role's week. It has to match the
    // cached week for the placed events to be stored.
    d.role->week = 3;
    std::vector<pexo::ScheduleInfo> slots = {Slot(1, 8, 11)};
    d.calendar->SaveCalendar(3, &slots, 0);
}

// The full redraw, then the button check. Tests pick the second alone by index where the drawn
// events stay as they are, so the order of these two entries matters to them as well.
const Calls REDRAW = {suvexscreen::CalendarUpdateCalendarAll(), suvexscreen::CalendarWeekCheckState()};

// Adds an event table to the common reply set-up. The arrange tests depend on its three kinds of
// id: placeable ones, a background one, and ids such as 99 that it does not contain.
class ScheduleReplies : public suvexreply::ReplyRoot {
protected:
    void SetUp() override {
        // Runs first because env, used right below, belongs to the base class.
        ReplyRoot::SetUp();
        // Events 11 and 12 are placeable; 13 is a background event.
        env.PutTable(
            "affairInfo",
            nlohmann::json::array({{{"id", 11}, {"type", 2}}, {{"id", 12}, {"type", 3}}, {{"id", 13}, {"isbg", 1}}}));
        // Has to follow PutTable, so that the events above are part of what is analysed.
        env.config->suvex->Analytical();
    }
};

TEST_F(ScheduleReplies, CalendarWeeks) {
    RunRows({
        {"restart 1 empties the cache, stores the week and redraws from scratch",
         [](SuvexData& d) {
             d.role->week = 3;
             // Week 2 is cached without events. It must be gone afterwards, which shows that the
             // cache was emptied and not just extended by week 3.
             d.calendar->SaveCalendar(2, nullptr, 0);
         },
         "RtGetCalendar",
         Make<SC_PlayerScheduleList>([](auto& m) {
             m.restart = 1;
             m.schedulelist = Week(3, {Slot(1, 8, 11)});
             // Points at the very slot the reply brings, so event 11 becomes current only if the
             // week is stored before the current event is looked up.
             m.scheduleproceed = Next(3, 1, 8);
         }),
         {suvexscreen::CalendarWeekDelAllEvent(), REDRAW[0], REDRAW[1]},
         [](SuvexData& d) {
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 11, 1, 8, 0}}));
             EXPECT_EQ(CurrentID(d), 11);
         }},
        {"a cached week keeps its events and its buttons; the next slot is still replaced",
         WeekThreeCached,
         "RtGetCalendar",
         Make<SC_PlayerScheduleList>([](auto& m) {
             // Restart keeps its default, and week 3 is cached already, so event 12 from the reply
             // is not taken. The next slot is, and it finds event 11 in the cached week.
             m.schedulelist = Week(3, {Slot(2, 10, 12)});
             m.scheduleproceed = Next(3, 1, 8);
         }),
         {REDRAW[1]},
         [](SuvexData& d) {
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 11, 1, 8, 0}}));
             EXPECT_EQ(CurrentID(d), 11);
         }},
        {"without the week and the next slot nothing is stored; the buttons stay",
         WeekThreeCached,
         "RtGetCalendar",
         Make<SC_PlayerScheduleList>(),
         {REDRAW[1]},
         [](SuvexData& d) {
             EXPECT_EQ(Weeks(d).size(), 1u);
             // The set-up names no next slot and neither does the reply, so no event is current
             // even though event 11 is cached.
             EXPECT_EQ(CurrentID(d), -1);
         }},
        {"the week change stores the new week, makes it the role's and reopens the selector on it",
         WeekThreeCached,
         "RtNextWeek",
         Make<SC_PlayerScheduleNext>([](auto& m) {
             m.schedulelist = Week(4, {Slot(0, 7, 12)});
             m.scheduleproceed = Next(4, 0, 7);
         }),
         {suvexscreen::CalendarWeekDelAllEvent(), REDRAW[0], REDRAW[1], suvexscreen::CalendarSelectWeekOpen()},
         [](SuvexData& d) {
             // Week 3 stays in the cache beside week 4; a week change adds its week and does not
             // restart the calendar.
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 11, 1, 8, 0}, {4, 12, 0, 7, 0}}));
             EXPECT_EQ(CurrentID(d), 12);
             // The role's week moves to 4 here. In the two rows below it follows the next slot to
             // 5 when the week list is absent, and stays at 3 when both are.
             EXPECT_EQ(d.role->week, 4);
             EXPECT_EQ(d.calendar->GetCurrentWeek(), d.calendar->GetWeek(4));
         }},
        {"a week change without its week list moves the role to the next slot's week",
         WeekThreeCached,
         "RtNextWeek",
         Make<SC_PlayerScheduleNext>([](auto& m) { m.scheduleproceed = Next(5, 0, 7); }),
         {suvexscreen::CalendarWeekDelAllEvent(), REDRAW[0], REDRAW[1], suvexscreen::CalendarSelectWeekOpen()},
         [](SuvexData& d) { EXPECT_EQ(d.role->week, 5); }},
        {"a week change with neither record leaves the role's week",
         WeekThreeCached,
         "RtNextWeek",
         Make<SC_PlayerScheduleNext>(),
         {suvexscreen::CalendarWeekDelAllEvent(), REDRAW[0], REDRAW[1], suvexscreen::CalendarSelectWeekOpen()},
         [](SuvexData& d) { EXPECT_EQ(d.role->week, 3); }},
        {"the event pool is replaced",
         nullptr,
         "RtGetEventList",
         Make<SC_PlayerAffairList>([](auto& m) {
             m.affairList = {{11, 2}, {12, 1}};
         }),
         {},
         [](SuvexData& d) {
             EXPECT_EQ(Pools(d), (std::vector<Pool>{{11, 2}, {12, 1}}));
         }},
    });
}

TEST_F(ScheduleReplies, AWeekChangePendingLeavesTheRedrawToTheSelector) {
    // Tells the command that the selector waits for a week. It holds for the row and for the
    // refusal below, and in both the selector is called in place of the usual redraw.
    answers = {SuvexScreenOp::CalendarSelectWeekIsSelectWeek};
    RunRows({
        {"complete",
         [](SuvexData& d) { d.role->week = 3; },
         "RtGetCalendar",
         Make<SC_PlayerScheduleList>([](auto& m) {
             m.restart = 1;
             // The new week has no events, so the check relies on the entry of zeros to see that
             // week 4 was cached at all.
             m.schedulelist = Week(4, {});
         }),
         {suvexscreen::CalendarSelectWeekSelectWeekComplete()},
         [](SuvexData& d) {
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{4, 0, 0, 0, 0}}));
         }},
    });
    // The selector hears of the failure without its code. With no week change pending the same
    // refusal makes no screen call, as the Refusals test expects.
    RunRefusals({{"RtGetCalendar",
                  Refusal<SC_PlayerScheduleList>(-1),
                  {suvexscreen::CalendarSelectWeekSelectWeekFail()},
                  "SC_PlayerScheduleList : -1"}});
}

TEST_F(ScheduleReplies, ArrangeAndCancel) {
    RunRows({
        {"a removal back to a new pool entry and an addition of the last unit rebuild the list",
         [](SuvexData& d) {
             WeekThreeCached(d);
             // The pool starts with one unit of 12 and no entry for 11. Removing 11 from the
             // calendar creates an entry of 1, and placing 12 uses up its last unit, so that entry
             // goes. As entries came and went, the list is rebuilt, not just refreshed.
             SetPool(d, {{12, 1}});
         },
         "RtEventArrange",
         Make<SC_PlayerSetSchedule>([](auto& m) {
             m.self = false;
             m.removeschedulelist = {Slot(1, 8, 11)};
             m.addschedulelist = {Slot(2, 10, 12)};
         }),
         {suvexscreen::CalendarWeekDelCurrentWeekEvent(1, 8),
          suvexscreen::CalendarWeekAddCurrentWeekEvent({12, 3, 2, 10}, false), suvexscreen::EventPageListUpdateList()},
         [](SuvexData& d) {
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 12, 2, 10, 0}}));
             EXPECT_EQ(Pools(d), (std::vector<Pool>{{11, 1}}));
         }},
        {"counts that only move refresh the counts; self selects the new button",
         [](SuvexData& d) {
             WeekThreeCached(d);
             // Both events have entries already: 11 goes from 1 to 2 and 12 from 2 to 1. None
             // appears or reaches zero, so refreshing the counts is enough.
             SetPool(d, {{11, 1}, {12, 2}});
         },
         "RtEventArrange",
         Make<SC_PlayerSetSchedule>([](auto& m) {
             m.self = true;
             m.removeschedulelist = {Slot(1, 8, 11)};
             // The new event takes the slot just freed, day 1 at 8. Removals have to be handled
             // before additions, or the removal would clear away the event just placed.
             m.addschedulelist = {Slot(1, 8, 12)};
         }),
         {suvexscreen::CalendarWeekDelCurrentWeekEvent(1, 8),
          suvexscreen::CalendarWeekAddCurrentWeekEvent({12, 3, 1, 8}, true),
          suvexscreen::EventPageListUpdateListData()},
         [](SuvexData& d) {
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 12, 1, 8, 0}}));
             EXPECT_EQ(Pools(d), (std::vector<Pool>{{11, 2}, {12, 1}}));
         }},
        {"a cancel always selects what it adds back",
         [](SuvexData& d) {
             WeekThreeCached(d);
             // Only 12 is placed, so its count drops from 2 to 1 while 11 keeps its 1. The reply
             // sets no self flag, yet the button call expects true.
             SetPool(d, {{11, 1}, {12, 2}});
         },
         "RtEventCancel",
         Make<SC_PlayerScheduleRemove>([](auto& m) { m.addschedulelist = {Slot(4, 12, 12)}; }),
         {suvexscreen::CalendarWeekAddCurrentWeekEvent({12, 3, 4, 12}, true),
          suvexscreen::EventPageListUpdateListData()},
         [](SuvexData& d) {
             EXPECT_EQ(Pools(d), (std::vector<Pool>{{11, 1}, {12, 1}}));
         }},
        {"unknown, background and missing events change no pool entry; an uncached week adds no button",
         [](SuvexData& d) { d.role->week = 5; },
         "RtEventArrange",
         Make<SC_PlayerSetSchedule>([](auto& m) {
             // Event 99 is not in the table and 13 is a background event, so neither returns to
             // the pool. Their buttons are removed all the same, one call per slot.
             m.removeschedulelist = {Slot(1, 8, 99), Slot(1, 9, 13)};
             // Event 12 is placeable but has no pool entry, and taking it must not create one. The
             // role's week 5 is not cached, so there is nowhere to store the event and no button
             // to add.
             m.addschedulelist = {Slot(2, 10, 12)};
         }),
         {suvexscreen::CalendarWeekDelCurrentWeekEvent(1, 8), suvexscreen::CalendarWeekDelCurrentWeekEvent(1, 9),
          suvexscreen::EventPageListUpdateListData()},
         [](SuvexData& d) {
             EXPECT_TRUE(Weeks(d).empty());
             EXPECT_TRUE(Pools(d).empty());
         }},
        {"an event placed at the next slot becomes the current event",
         [](SuvexData& d) {
             WeekThreeCached(d);
             // The next slot is set while it is still empty, as week 3 holds only event 11 on day
             // 1. Placing 12 on day 2 at 10 must therefore make the calendar look up its current
             // event again.
             d.calendar->SaveCurrentEvent(3, 2, 10);
             SetPool(d, {{12, 3}});
         },
         "RtEventArrange",
         Make<SC_PlayerSetSchedule>([](auto& m) { m.addschedulelist = {Slot(2, 10, 12)}; }),
         {suvexscreen::CalendarWeekAddCurrentWeekEvent({12, 3, 2, 10}, false),
          suvexscreen::EventPageListUpdateListData()},
         [](SuvexData& d) { EXPECT_EQ(CurrentID(d), 12); }},
    });
}

TEST_F(ScheduleReplies, RunsStartTheirContentByKind) {
    // A scene type and the screen call that starts its content from the calendar, if there is one.
    struct Kind {
        int sceneType;
        Calls start;
    };
    // The first argument of a start is the story from the reply, the second the command type, 1
    // for the calendar. Type 4 starts nothing.
    const std::vector<Kind> kinds = {{1, {suvexscreen::StroyStartStroy(77, 1)}},
                                     {2, {suvexscreen::PhoneStartChat(77, 1)}},
                                     {3, {suvexscreen::WeiXinStartChat(77, 1)}},
                                     {4, {}}};
    for (const Kind& k : kinds) {
        // A calendar run checks the buttons first and then starts the content. For type 4 the
        // check is the only call left.
        Calls expected = {suvexscreen::CalendarWeekCheckState()};
        expected.insert(expected.end(), k.start.begin(), k.start.end());
        Calls line;
        // The same start from the story line: command type 2.
        for (SuvexScreenCall c : k.start) {
            c.args.back() = 2;
            line.push_back(c);
        }
        // A local copy, so that the reply lambdas can capture the number by value; a member of k
        // cannot be captured by its name alone.
        const int type = k.sceneType;
        RunRows({
            {"calendar run", WeekThreeCached, "RtEventRun", Make<SC_PlayerScheduleProceed>([type](auto& m) {
                 // The same slot as the cached event with state 1. The cached event is updated in
                 // place from 0 to 1 and no second one is added.
                 m.schedulelist = {Slot(1, 8, 11, 1)};
                 m.storyID = 77;
                 m.sceneType = type;
             }),
             expected,
             [](SuvexData& d) {
                 EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 11, 1, 8, 1}}));
             }},
            {"daily or story-line run", nullptr, "RtDailyStroyLineRun", Make<SC_PlayerProcessScheme>([type](auto& m) {
                 m.storyid = 77;
                 m.scenetype = type;
             }),
             line, nullptr},
        });
    }
}

TEST_F(ScheduleReplies, FinishesPayTheRewardAndShowTheSettlement) {
    // Builds the reward shared by the calendar and daily finishes. Only the two fields set here
    // are expected in the settlement, money before health.
    auto reward = [] {
        pexo::Reward r;
        r.money = 5;
        r.health = -2;
        return r;
    };
    RunRows({
        {"calendar finish",
         WeekThreeCached,
         "RtEventFinish",
         Make<SC_PlayerScheduleFinish>([&](auto& m) {
             m.reward = reward();
             m.scheduleproceed = Next(3, 1, 8);
             // State 2 for the cached slot; the check expects event 11 to stay where it is with
             // just its state changed.
             m.schedulelist = {Slot(1, 8, 11, 2)};
             // The settlement shows the item as id and count, {501, 2}, without the first field.
             // Its data is handed over before the settlement is shown.
             m.itemList = {{0, 501, 2}};
         }),
         {suvexscreen::UpdateRoleInfo(), suvexscreen::CalendarWeekCheckState(),
          suvexscreen::SettlementSetRewardData({{"money", 5}, {"health", -2}}, {{501, 2}}),
          suvexscreen::SettlementShow()},
         [](SuvexData& d) {
             EXPECT_EQ(d.role->myMoney, 5);
             // Health starts at 0, so a loss of 2 leaves -2: the reward is added as it is, without
             // stopping at zero.
             EXPECT_EQ(d.role->myHealth, -2);
             EXPECT_EQ(Weeks(d), (std::vector<Placed>{{3, 11, 1, 8, 2}}));
             EXPECT_EQ(CurrentID(d), 11);
         }},
        {"calendar finish without reward or next slot",
         WeekThreeCached,
         "RtEventFinish",
         Make<SC_PlayerScheduleFinish>(),
         {suvexscreen::UpdateRoleInfo(), suvexscreen::SettlementSetRewardData({}, {}), suvexscreen::SettlementShow()},
         [](SuvexData& d) {
             // Money is 0 although the row before earned 5, so rows do not build on each other's
             // records. Without a next slot the button check is missing too, while an empty
             // settlement is still shown.
             EXPECT_EQ(d.role->myMoney, 0);
             EXPECT_EQ(CurrentID(d), -1);
         }},
        {"daily or story-line finish",
         nullptr,
         "RtDailyStroyLineFinish",
         Make<SC_PlayerFinishScheme>([&](auto& m) { m.reward = reward(); }),
         {suvexscreen::UpdateRoleInfo(), suvexscreen::DailySettlement(),
          suvexscreen::SettlementSetRewardData({{"money", 5}, {"health", -2}}, {}), suvexscreen::SettlementShow()},
         [](SuvexData& d) { EXPECT_EQ(d.role->myMoney, 5); }},
        {"fast run hands on type, seconds and story in that order",
         nullptr,
         "RtDailyFastRun",
         Make<SC_PlayerFastProcessScheme>([](auto& m) {
             m.type = 3;
             // Zero seconds are handed on like any other value. The three numbers differ, so
             // swapped arguments would fail the row.
             m.secend = 0;
             m.schemeid = 9;
         }),
         {suvexscreen::DailyRunDailyFastCopmlete(3, 0, 9)},
         nullptr},
        {"instant finish bought",
         nullptr,
         "RtUnlockDailyFast",
         Make<SC_UnlockPlayerFastScheme>(),
         {suvexscreen::DailyBuyFastComplete()},
         nullptr},
    });
}

TEST_F(ScheduleReplies, StoryLine) {
    RunRows({
        {"the list replaces the unlocked nodes and re-evaluates the love button",
         [](SuvexData& d) {
             // Three old nodes that must all be gone afterwards; an append would leave five.
             d.stroyLine->unlockEventIDList = {1, 2, 3};
         },
         "RtGetStroyLine",
         Make<SC_PlayerMainSchemeList>([](auto& m) {
             m.mainid = 5;
             m.state = 1;
             m.unlocklist = {4, 5};
         }),
         {suvexscreen::StroyLineUpdateUi(), suvexscreen::IndexMenuCheckLoveBtnEffect(true)},
         [](SuvexData& d) {
             EXPECT_EQ(d.stroyLine->unlockEventIDList, (std::vector<int>{4, 5}));
             EXPECT_EQ(d.stroyLine->currentEventID, 5);
         }},
        {"an addition appends once and leaves the love button as it was",
         [](SuvexData& d) { d.stroyLine->unlockEventIDList = {4}; },
         "RtStroyLineAdd",
         Make<SC_PlayerSchemeAdd>([](auto& m) {
             // Node 4 is unlocked already, so the list keeps a single 4. The state still moves to
             // 2, so a known node does not cut the update short.
             m.mainid = 4;
             m.state = 2;
         }),
         {suvexscreen::StroyLineUpdateUi(), suvexscreen::IndexMenuCheckLoveBtnEffect(false)},
         [](SuvexData& d) {
             EXPECT_EQ(d.stroyLine->unlockEventIDList, (std::vector<int>{4}));
             EXPECT_EQ(d.stroyLine->currentEventState, 2);
         }},
    });
}

TEST_F(ScheduleReplies, NothingWithoutTheGame) {
    RunRowsWithoutGame({
        {"calendar",
         WeekThreeCached,
         "RtGetCalendar",
         Make<SC_PlayerScheduleList>([](auto& m) {
             // With the game this would empty the cache and redraw the week. Here no screen call
             // may come of it.
             m.restart = 1;
             m.schedulelist = Week(3, {});
         }),
         {},
         nullptr},
        {"arrange",
         WeekThreeCached,
         "RtEventArrange",
         Make<SC_PlayerSetSchedule>([](auto& m) { m.removeschedulelist = {Slot(1, 8, 11)}; }),
         {},
         nullptr},
        {"run",
         WeekThreeCached,
         "RtEventRun",
         Make<SC_PlayerScheduleProceed>([](auto& m) {
             m.schedulelist = {Slot(1, 8, 11, 1)};
             m.sceneType = 1;
         }),
         {},
         nullptr},
        {"finish",
         nullptr,
         "RtDailyStroyLineFinish",
         Make<SC_PlayerFinishScheme>([](auto& m) {
             // The reward has to exist before its money can be set. It gives the finish something
             // to pay out, so the row does not pass merely for lack of a reward.
             m.reward = pexo::Reward{};
             m.reward->money = 3;
         }),
         {},
         nullptr},
        {"story line",
         nullptr,
         "RtGetStroyLine",
         Make<SC_PlayerMainSchemeList>([](auto& m) { m.mainid = 3; }),
         {},
         nullptr},
        {"pool",
         nullptr,
         "RtGetEventList",
         Make<SC_PlayerAffairList>([](auto& m) {
             m.affairList = {{11, 1}};
         }),
         {},
         nullptr},
    });
}

TEST_F(ScheduleReplies, Refusals) {
    // Most refusals that reach a screen hand on their code. A refused daily or story-line finish
    // also makes the DailySettlement call before its error tip, as an accepted one does before its
    // settlement. RtDailyStroyLineRun makes no call here because neither of its screens is shown.
    RunRefusals({
        {"RtGetCalendar", Refusal<SC_PlayerScheduleList>(-1), {}, "SC_PlayerScheduleList : -1"},
        {"RtGetEventList", Refusal<SC_PlayerAffairList>(-1), {}, "SC_PlayerAffairList : -1"},
        {"RtEventArrange",
         Make<SC_PlayerSetSchedule>([](auto& m) {
             m.result = -12;
             // The error tip names the event as well as the code, so this reply is filled in by
             // hand. The slot it carries must not be placed: no button call is expected for it.
             m.scheduleID = 11;
             m.addschedulelist = {Slot(1, 8, 11)};
         }),
         {suvexscreen::ErrorTipEventArrangeFail(-12, 11)},
         "SC_PlayerSetSchedule : -12"},
        {"RtEventCancel",
         Refusal<SC_PlayerScheduleRemove>(-2),
         {suvexscreen::ErrorTipEventCancelFail(-2)},
         "SC_PlayerScheduleRemove : -2"},
        {"RtEventRun",
         Refusal<SC_PlayerScheduleProceed>(-5),
         {suvexscreen::ErrorTipEventRunFail(-5)},
         "SC_PlayerScheduleProceed : -5"},
        {"RtEventFinish", Refusal<SC_PlayerScheduleFinish>(-1), {}, "SC_PlayerScheduleFinish : -1"},
        {"RtNextWeek", Refusal<SC_PlayerScheduleNext>(-1), {}, "SC_PlayerScheduleNext : -1"},
        {"RtDailyStroyLineRun", Refusal<SC_PlayerProcessScheme>(-4), {}, "SC_PlayerProcessScheme : -4"},
        {"RtDailyFastRun",
         Refusal<SC_PlayerFastProcessScheme>(-4),
         {suvexscreen::DailyRunFail(-4)},
         "SC_PlayerFastProcessScheme : -4"},
        {"RtUnlockDailyFast",
         Refusal<SC_UnlockPlayerFastScheme>(-1),
         {suvexscreen::DailyBuyFastFail(-1)},
         "SC_UnlockPlayerFastScheme : -1"},
        {"RtDailyStroyLineFinish",
         Refusal<SC_PlayerFinishScheme>(-8),
         {suvexscreen::DailySettlement(), suvexscreen::ErrorTipDailyStroyLineEventFinishFail(-8)},
         "SC_PlayerFinishScheme : -8"},
        {"RtGetStroyLine", Refusal<SC_PlayerMainSchemeList>(-1), {}, "SC_PlayerMainSchemeList : -1"},
        {"RtStroyLineAdd", Refusal<SC_PlayerSchemeAdd>(-1), {}, "SC_PlayerSchemeAdd : -1"},
    });
}

TEST_F(ScheduleReplies, ARefusedRunIsWordedByEveryShownScreenStoryLineFirst) {
    // Both screens answer that they are shown, and both get the code; the story line coming first
    // does not keep the daily screen from being told.
    answers = {SuvexScreenOp::StroyLineIsShow, SuvexScreenOp::DailyIsShow};
    RunRefusals({{"RtDailyStroyLineRun",
                  Refusal<SC_PlayerProcessScheme>(-6),
                  {suvexscreen::StroyLineLoveRunFail(-6), suvexscreen::DailyRunFail(-6)},
                  "SC_PlayerProcessScheme : -6"}});
}

}  // namespace

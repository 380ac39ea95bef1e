// The calendar week over the open Suvex scene: buttons by duration, kind
// and start hour, the current-event mark, the selection with its slides
// and fades, paging through cached and fetched weeks, and the run button.
#include <string>
#include <vector>

#include "tests/suvex/ui/schedule/SuvexUiCalendarWorld.h"

namespace {

using caltest::CalendarWorld;
using caltest::Event;
namespace P = GameProtocolClient;

class SuvexUiCalendarTest : public CalendarWorld {};

TEST_F(SuvexUiCalendarTest, ButtonsStandWithTheirTopOnTheirSlotAndOnlyDrawableEventsAreDrawn) {
    Week(0, {Info(101, 0, 7, 1), Info(102, 1, 8, 4), Info(103, 2, 13, 2), Info(104, 3, 8, 1), Info(105, 4, 18, 2),
             // Nothing for: id 0, a duration of 3, a day without a column.
             Info(0, 5, 8, 1), Info(103, 5, 10, 3), Info(103, 9, 8, 1),
             // An hour without a slot: at the column's origin, lowered by half the button.
             Info(108, 6, 9, 1)});
    struct Case {
        int day;
        int hour;
        float height;
        bool line;
    };
    const Case cases[] = {
        {0, 7, 44, false}, {1, 8, 188, false}, {2, 13, 92, true}, {3, 8, 44, true}, {4, 18, 92, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        ASSERT_EQ(Day(c.day).eventBtnList.size(), 1u);
        SuvexUiCalendarEventBtn* b = Day(c.day).eventBtnList[0].get();
        const float h = Day(c.day).GetTimeHieght(c.hour);
        EXPECT_EQ(h, 48);
        EXPECT_EQ(plat::RectTransform::Of(b->btnImg->object())->height(), c.height);
        const plat::Vec3 slot = Day(c.day).GetTimePos(c.hour);
        // Tops meet: the button's centre lies half its height below the slot's top.
        EXPECT_FLOAT_EQ(Pos(b).y + c.height / 2, slot.y + h / 2);
        EXPECT_EQ(Pos(b).x, slot.x);
        EXPECT_EQ(Shown(b->lineImg), c.line);
    }
    EXPECT_TRUE(Day(5).eventBtnList.empty());
    ASSERT_EQ(Day(6).eventBtnList.size(), 1u);
    EXPECT_FLOAT_EQ(Pos(Day(6).eventBtnList[0].get()).y, -22);

    // Drawing again without clearing keeps one button a slot, the same one.
    SuvexUiCalendarEventBtn* first = Day(1).eventBtnList[0].get();
    ui->CalendarUpdateCalendarAll();
    ASSERT_EQ(Day(1).eventBtnList.size(), 1u);
    EXPECT_EQ(Day(1).eventBtnList[0].get(), first);
    ui->CalendarWeekDelAllEvent();
    for (auto& d : week().dayList) EXPECT_TRUE(d->eventBtnList.empty());
}

TEST_F(SuvexUiCalendarTest, AButtonsLooksFollowTheRulesInTheirOrder) {
    struct Case {
        int id;
        const char* background;  // without the height
        bool white;
        const char* type;  // none: hidden
        bool main;
        bool lock;
        bool video;
    };
    const std::string p = "suvex_ui_calendar_";
    const Case cases[] = {
        // Job events carry lifeEventTypeSprite's picture (the job mark in our templates).
        {101, "btn_normal", false, "type_job", false, true, false},
        {102, "btn_normal", false, "type_love", false, true, false},
        {103, "btn_normal", false, "type_life", false, true, false},
        // Main: its mark and the love mark, never a lock.
        {104, "btn_normal", false, "type_love", true, false, false},
        // Background: white title, no type mark, no lock.
        {105, "btn_bg", true, nullptr, false, false, false},
        // The meal test comes before the background flag.
        {106, "btn_food", false, nullptr, false, false, false},
        {107, "btn_normal", false, "type_job", false, false, false},
        {108, "btn_normal", false, "type_life", false, true, true},
    };
    std::vector<GamePexoDLL::ScheduleInfo> events;
    int day = 0;
    // Seven columns: the eighth event goes to day 0 at the next hour.
    for (const Case& c : cases) {
        events.push_back(Info(c.id, day % 7, day < 7 ? 7 : 8, 1));
        ++day;
    }
    Week(0, events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SuvexUiCalendarEventBtn* b = week().GetEventObj(c.id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->btnImg->sprite()->name, p + c.background + "1");
        EXPECT_EQ(Shown(b->nameTextWhite), c.white);
        EXPECT_EQ(Shown(b->nameText), !c.white);
        EXPECT_FALSE(b->nameText->text().empty());
        EXPECT_EQ(Shown(b->typeImg), c.type != nullptr);
        if (c.type) {
            EXPECT_EQ(b->typeImg->sprite()->name, p + c.type);
        }
        EXPECT_EQ(Shown(b->mainImg), c.main);
        EXPECT_EQ(Shown(b->lockImg), c.lock);
        EXPECT_EQ(Shown(b->videoImg), c.video);
    }

    // Without an event row the button keeps its empty, hidden titles.
    SuvexUiCalendarEventBtn* unknown = week().AddEvent(Event{0, 999, 2, 10, 0, 1});
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(Shown(unknown->nameText));
    EXPECT_EQ(unknown->nameText->text(), "");
}

TEST_F(SuvexUiCalendarTest, TheCurrentMarkAndTheStateFollowTheCache) {
    Week(0, {Info(101, 0, 8, 1), Info(102, 0, 10, 1)});
    cache().SaveCurrentEvent(0, 0, 10);
    ui->CalendarWeekCheckState();
    EXPECT_EQ(week().GetCurrentEvent(), week().GetEventObj(102));
    EXPECT_FALSE(Shown(week().GetEventObj(101)->currentImg));
    EXPECT_EQ(week().GetCurrentImg(), week().GetEventObj(102)->currentImg->object());

    // The stored state reaches the button at the next check; a finished
    // event opens on its finish text only.
    cache().GetWeek(0)->eventList[1].state = 2;
    EXPECT_EQ(week().GetEventObj(102)->eventData.state, 0);
    ui->CalendarWeekCheckState();
    EXPECT_EQ(week().GetEventObj(102)->eventData.state, 2);
    week().GetEventObj(102)->Click();
    EXPECT_TRUE(Shown(page().finishDesc));
    EXPECT_FALSE(Shown(page().desc));
    EXPECT_FALSE(Shown(page().list));
    EXPECT_EQ(page().finishDesc->titleText->text(), "约会");
    EXPECT_EQ(page().finishDesc->descText->text(), "很开心");
}

TEST_F(SuvexUiCalendarTest, SelectingSlidesTheColumnAndThePageAndTouchesWaitForTheSlide) {
    Week(0, {Info(101, 3, 8, 1), Info(103, 3, 10, 1), Info(102, 5, 8, 1)});
    ui->CalendarOpen();
    SuvexUiCalendarEventBtn* a = week().GetEventObj(101);
    SuvexUiCalendarEventBtn* b = week().GetEventObj(103);
    SuvexUiCalendarEventBtn* c = week().GetEventObj(102);
    const plat::Vec3 rest = Pos(&Day(3));
    const plat::Vec3 zero = Pos(&Day(0));

    a->Click();
    EXPECT_EQ(week().GetSelectEventBtn(), a);
    EXPECT_TRUE(Shown(a->selectImg));
    EXPECT_FALSE(page().IsCanFade());
    EXPECT_TRUE(Shown(&page()));
    EXPECT_FALSE(Shown(week().runBtn));
    // The page opens on the job tab, from just right of its place.
    EXPECT_EQ(page().list->currentBtnType, SuvexUiEventPageList::BtnType::JOB);
    EXPECT_GT(Pos(&page()).x, page().pagePos.x);
    // Touches during the slide-in change nothing.
    c->Click();
    page().desc->leaveBtn->onClick();
    EXPECT_EQ(week().GetSelectEventBtn(), a);

    Run(0.9);
    EXPECT_TRUE(page().IsCanFade());
    EXPECT_EQ(Pos(&page()).x, page().pagePos.x);
    EXPECT_EQ(Pos(&Day(3)).x, zero.x);
    EXPECT_FLOAT_EQ(Day(5).img->alpha(), 0);
    EXPECT_FLOAT_EQ(c->btnImg->alpha(), 0);
    EXPECT_FLOAT_EQ(Day(3).img->alpha(), 1);
    EXPECT_EQ(page().desc->descText->text(), "去咖啡店");

    // Another button: only the page follows, the columns stay.
    b->Click();
    EXPECT_EQ(week().GetSelectEventBtn(), b);
    EXPECT_FALSE(Shown(a->selectImg));
    EXPECT_TRUE(page().IsCanFade());
    EXPECT_EQ(page().desc->descText->text(), "");
    EXPECT_EQ(Pos(&Day(3)).x, zero.x);

    // The same one again closes: columns back and opaque, page out and hidden.
    b->Click();
    EXPECT_EQ(week().GetSelectEventBtn(), nullptr);
    EXPECT_TRUE(Shown(week().runBtn));
    Run(1.0);
    EXPECT_FALSE(Shown(&page()));
    EXPECT_TRUE(page().IsCanFade());
    EXPECT_EQ(Pos(&Day(3)).x, rest.x);
    EXPECT_FLOAT_EQ(Day(5).img->alpha(), 1);
    EXPECT_EQ(page().list->currentBtnType, SuvexUiEventPageList::BtnType::NULL_);
}

TEST_F(SuvexUiCalendarTest, AReplacedSelectedButtonCountsAsNoneAndTheNewOneIsSelectedInPlace) {
    Week(0, {Info(101, 2, 8, 1)});
    ui->CalendarOpen();
    week().GetEventObj(101)->Click();
    Run(0.9);
    const float pageX = Pos(&page()).x;

    // An arrange reply: the slot's button goes, the new event comes with the self flag.
    Reply(CommandDef::SUVEX_EVENT_ARRANGE, suvexreply::Make<P::SC_PlayerSetSchedule>([](auto& m) {
              m.self = true;
              m.scheduleID = 103;
              m.removeschedulelist = {Info(101, 2, 8, 1)};
              m.addschedulelist = {Info(103, 2, 8, 1)};
          }));
    EXPECT_EQ(week().GetEventObj(101), nullptr);
    SuvexUiCalendarEventBtn* made = week().GetEventObj(103);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(week().GetSelectEventBtn(), made);
    EXPECT_TRUE(Shown(made->selectImg));
    // Without a slide: the page stays where it is and takes touches at once.
    EXPECT_TRUE(page().IsCanFade());
    EXPECT_EQ(Pos(&page()).x, pageX);
    EXPECT_TRUE(Shown(page().desc->cancelBtn));

    // Gone without a replacement: nothing is selected and a leave does nothing.
    ui->CalendarWeekDelCurrentWeekEvent(2, 8);
    EXPECT_EQ(week().GetSelectEventBtn(), nullptr);
    page().list->leaveBtn->onClick();
    EXPECT_TRUE(page().IsCanFade());
    EXPECT_TRUE(Shown(&page()));
}

// The week's list again (a repeated reply, a new start included) keeps the
// selected slot and its page; a list that changes the slot replaces it.
TEST_F(SuvexUiCalendarTest, ARepeatedWeekListKeepsTheSelectedSlot) {
    Week(0, {Info(101, 2, 8, 1), Info(104, 3, 8, 1)});
    ui->CalendarOpen();
    SuvexUiCalendarEventBtn* selected = week().GetEventObj(101);
    ASSERT_NE(selected, nullptr);
    selected->Click();
    Run(0.9);
    ASSERT_EQ(week().GetSelectEventBtn(), selected);
    auto list = [this](int restart, std::vector<GamePexoDLL::ScheduleInfo> events) {
        Reply(CommandDef::SUVEX_CALENDAR, suvexreply::Make<P::SC_PlayerScheduleList>([&](auto& m) {
                  m.restart = restart;
                  m.schedulelist = GamePexoDLL::ScheduleWeekInfo{0, std::move(events)};
              }));
    };
    for (int restart : {1, 0, 1}) list(restart, {Info(101, 2, 8, 1), Info(104, 3, 8, 1)});
    EXPECT_EQ(week().GetSelectEventBtn(), selected);
    EXPECT_TRUE(Shown(selected->selectImg));
    EXPECT_EQ(Day(2).eventBtnList.size(), 1u);
    EXPECT_EQ(Day(3).eventBtnList.size(), 1u);
    EXPECT_TRUE(Shown(page().desc->cancelBtn));

    list(1, {Info(103, 2, 8, 1), Info(104, 3, 8, 1)});
    EXPECT_EQ(week().GetSelectEventBtn(), nullptr);
    EXPECT_EQ(week().GetEventObj(101), nullptr);
    EXPECT_NE(week().GetEventObj(103), nullptr);
}

TEST_F(SuvexUiCalendarTest, ClosingSlidesThePageOutEvenWhenNothingWasSelected) {
    ui->CalendarOpen();
    ui->CalendarClose();
    EXPECT_FALSE(ui->CalendarIsShow());
    EXPECT_FALSE(page().IsCanFade());
    Run(0.5);
    EXPECT_TRUE(page().IsCanFade());
    EXPECT_FALSE(Shown(&page()));
}

TEST_F(SuvexUiCalendarTest, CachedWeeksPageAtOnceAndOthersWaitBehindTheMaskForTheirList) {
    Week(0, {Info(101, 0, 8, 1)});
    const std::vector<GamePexoDLL::ScheduleInfo> next{Info(102, 1, 8, 1)};
    cache().SaveCalendar(1, &next, 0);
    ui->CalendarOpen();
    SuvexUiCalendarSelectWeek& selector = *cal->selectWeek;
    EXPECT_EQ(selector.weekText->text(), "W1");

    size_t from = Settled();
    selector.nextBtn->onClick();
    EXPECT_EQ(selector.weekText->text(), "W2");
    EXPECT_NE(week().GetEventObj(102), nullptr);
    EXPECT_EQ(week().GetEventObj(101), nullptr);
    EXPECT_FALSE(Shown(week().runBtn));
    selector.previousBtn->onClick();
    EXPECT_TRUE(Shown(week().runBtn));
    EXPECT_NE(week().GetEventObj(101), nullptr);
    EXPECT_EQ(Requests(from), std::vector<std::string>{});

    // Week -1 is not cached: asked for, the mask shows, nothing moves yet.
    from = Settled();
    selector.previousBtn->onClick();
    EXPECT_TRUE(selector.IsSelectWeek());
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(selector.weekText->text(), "W1");
    EXPECT_EQ(Requests(from), std::vector<std::string>{"list -1"});

    // Its list goes to the selector, not to the player's week.
    Reply(CommandDef::SUVEX_CALENDAR, suvexreply::Make<P::SC_PlayerScheduleList>([](auto& m) {
              m.schedulelist = GamePexoDLL::ScheduleWeekInfo{-1, {Info(103, 4, 8, 1)}};
          }));
    EXPECT_FALSE(selector.IsSelectWeek());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(selector.weekText->text(), "W0");
    EXPECT_NE(week().GetEventObj(103), nullptr);
    EXPECT_EQ(week().GetEventObj(101), nullptr);
    EXPECT_FALSE(Shown(week().runBtn));

    // A failed list keeps the shown week.
    from = Settled();
    selector.previousBtn->onClick();
    Reply(CommandDef::SUVEX_CALENDAR, suvexreply::Refusal<P::SC_PlayerScheduleList>(-1));
    EXPECT_FALSE(selector.IsSelectWeek());
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(selector.weekText->text(), "W0");

    // Opening again is back on the player's week, label and buttons.
    ui->CalendarClose();
    ui->CalendarOpen();
    EXPECT_EQ(selector.weekText->text(), "W1");
    EXPECT_NE(week().GetEventObj(101), nullptr);
    EXPECT_EQ(week().GetEventObj(103), nullptr);
}

TEST_F(SuvexUiCalendarTest, ANewWeekFromTheServerIsThePlayersWeekWithoutAPlayerInfo) {
    Week(0, {Info(101, 0, 8, 1), Info(103, 3, 8, 1)});
    ui->CalendarOpen();
    Reply(CommandDef::SUVEX_NEXT_WEEK, suvexreply::Make<P::SC_PlayerScheduleNext>([](auto& m) {
              m.schedulelist = GamePexoDLL::ScheduleWeekInfo{1, {Info(102, 2, 10, 2)}};
              m.scheduleproceed = GamePexoDLL::ScheduleProceed{1, 2, 10};
          }));
    EXPECT_EQ(role().week, 1);
    EXPECT_EQ(cal->selectWeek->weekText->text(), "W2");
    EXPECT_EQ(week().GetEventObj(101), nullptr);
    EXPECT_EQ(week().GetEventObj(103), nullptr);
    ASSERT_NE(week().GetEventObj(102), nullptr);
    EXPECT_TRUE(Shown(week().GetEventObj(102)->currentImg));
    EXPECT_TRUE(Shown(week().runBtn));
    // The run goes to the slot that is drawn.
    const size_t from = Settled();
    week().runBtn->onClick();
    EXPECT_EQ(Requests(from), std::vector<std::string>{"run 102 2 10"});
}

TEST_F(SuvexUiCalendarTest, TheRunButtonRunsTheCurrentEventOnlyWhenThereIsOne) {
    Week(0, {Info(101, 3, 12, 1)});
    ui->CalendarOpen();
    size_t from = Settled();
    week().runBtn->onClick();
    EXPECT_EQ(Requests(from), std::vector<std::string>{});
    cache().SaveCurrentEvent(0, 3, 12);
    from = Settled();
    week().runBtn->onClick();
    EXPECT_EQ(Requests(from), std::vector<std::string>{"run 101 3 12"});
}

}  // namespace

// The tutorial's steps on the calendar week, its event page and the daily
// routine: which control each target copies, how its parameters choose
// clicks and effects, and what its copy does before the next step.
#include <string>
#include <vector>

#include "net/NetService.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"
#include "suvex/ui/guide/SuvexUiGuideFunction.h"
#include "suvex/ui/guide/SuvexUiGuideFunctionCalendar.h"
#include "suvex/ui/info/SuvexUiCalendarGirlInfo.h"
#include "suvex/ui/info/SuvexUiCalendarMyInfo.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/guide/SuvexUiGuideWorld.h"
#include "tests/suvex/ui/schedule/SuvexUiCalendarWorld.h"

namespace {

using guidetest::G;
using guidetest::Step;
namespace P = GameProtocolClient;

// Some copies carry the button themselves and others in a child; the copy's own one wins. Null
// comes back for a null copy and for one without a button.
plat::Button* ButtonIn(plat::Object* copy) {
    if (!copy) return nullptr;
    plat::Button* btn = copy->GetComponent<plat::Button>();
    return btn ? btn : copy->GetComponentInChildren<plat::Button>();
}

// False has two meanings: the copy has no button at all, or it has one that cannot be pressed.
bool Pressable(plat::Object* copy) {
    plat::Button* btn = ButtonIn(copy);
    return btn && btn->interactable();
}

// The calendar open on week 0 with job 101 on day 0 at 8 and the main event
// 104 on day 1 at 10.
class SuvexUiGuideCalendarTest : public guidetest::GuideWorld<caltest::CalendarWorld> {
protected:
    // The week is filled after the calendar is open, and the call record is emptied last, so that
    // the counts in the tests start from zero.
    void SetUp() override {
        GuideWorld::SetUp();
        if (HasFatalFailure()) return;
        ui->CalendarOpen();
        Week(0, {Info(101, 0, 8, 1), Info(104, 1, 10, 2)});
        calls.clear();
    }
    // One step on the calendar with these targets, then a second one.
    void Start(const std::string& target, bool targetClick = true) {
        // The second step has no target. It is there so that leaving the first one shows as step 2
        // in GetCurrentGuideSkip; a test that stays reads 1.
        Rows({Step(1, 1, G::PAGE_CALENDAR, target, targetClick), Step(1, 2, G::PAGE_CALENDAR)});
        guide->StartGuide();
        ASSERT_TRUE(Page()) << target;
    }
    // A copy bears the name of the control it copies, so this is also the name to look for in
    // Made().
    std::string EventName(int id) { return week().GetEventObj(id)->object()->name(); }
    SuvexUiGuideFunctionCalendar& Fun() const { return *guide->guideFun->funCalendar; }
};

TEST_F(SuvexUiGuideCalendarTest, AMainEventTargetCopiesTheButtonOfItsIdAsItsFlagAndEffectSay) {
    // Parameters are the event's id, the flag and an optional effect. The flag ignores case, words
    // other than true count as false, and without a flag nothing is made. Effects stand before the
    // button in the list.
    const std::string btn = EventName(104);
    struct Case {
        const char* target;
        std::vector<std::string> made;
        bool pressable;
    } cases[] = {
        {"CalendarMainEvent(104,true,zhishi_02)", {"zhishi_02", btn}, true},
        {"CalendarMainEvent(104,TRUE)", {btn}, true},
        {"CalendarMainEvent(104,false)", {btn}, false},
        {"CalendarMainEvent(104,no,zhishi_02)", {"zhishi_02", btn}, false},
        {"CalendarMainEvent(104)", {}, false},
        {"CalendarMainEvent(999,true)", {}, false},
        {"CalendarMainEvent(1x,true)", {}, false},
    };
    for (const Case& c : cases) {
        plat::LogCapture log;
        // The step does not wait for a click here: one that waits with nothing to press is passed
        // at once, which would hide what the target made.
        Start(c.target, false);
        EXPECT_EQ(Made(), c.made) << c.target;
        if (!c.made.empty()) {
            EXPECT_EQ(Pressable(Made(btn)), c.pressable) << c.target;
            EXPECT_EQ(World(Made(btn)), World(week().GetEventObj(104)->object())) << c.target;
        }
        // Checks both ways: the complaint must appear for the malformed id and must be absent in
        // the other cases. The capture is new for each case.
        EXPECT_EQ(log.Contains("\"1x\" is no id"), std::string(c.target).find("1x") != std::string::npos);
        guide->EndGuide();
    }
}

TEST_F(SuvexUiGuideCalendarTest, TheEventCopiesSelectTheirButtonAgainAndLeaveEvenWhenItIsGone) {
    // The main event's copy selects it as a tap does and forgets the id.
    Start("CalendarMainEvent(104,true,zhishi_02)");
    // The id is held from the making of the copy until its press, which looks the real button up
    // by it and then sets it back to 0.
    EXPECT_EQ(Fun().mainStroyID, 104);
    ASSERT_EQ(Press(ButtonIn(Made(EventName(104)))->object()), plat::Input::Result::Clicked);
    EXPECT_EQ(week().GetSelectEventBtn(), week().GetEventObj(104));
    EXPECT_EQ(Fun().mainStroyID, 0);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();
    // Takes the selection back, as the end of this test expects that nothing is selected.
    week().DayEventBtnUnSelect();
    Run(1.5);

    // The current event's: two effects only with three parameters.
    cache().SaveCurrentEvent(0, 0, 8);
    // Day 0 at hour 8 is the slot of job 101, which the check of the week then makes the current
    // event.
    ui->CalendarWeekCheckState();
    const std::string job = EventName(101);
    // An effect given alone after the flag is ignored: two parameters make the button only, three
    // make both effects and the button.
    for (auto [target, made] : {std::pair{"CalendarCurrentEvent(true,zhishi_02)", std::vector<std::string>{job}},
                                std::pair{"CalendarCurrentEvent(false,zhishi_02,zhishi_03)",
                                          std::vector<std::string>{"zhishi_02", "zhishi_03", job}}}) {
        Start(target, false);
        EXPECT_EQ(Made(), made) << target;
        guide->EndGuide();
    }
    Start("CalendarCurrentEvent(true)");
    plat::Object* copy = Made(job);
    ASSERT_TRUE(copy);
    // The real button goes while its copy shows: nothing is selected, the step is left.
    ui->CalendarWeekDelAllEvent();
    // A frame passes after the deletion, so the press meets a copy whose original is gone.
    shell.app().Frame();
    ASSERT_EQ(Press(ButtonIn(copy)->object()), plat::Input::Result::Clicked);
    EXPECT_EQ(week().GetSelectEventBtn(), nullptr);
    // The step is left although nothing was selected. The copy of the first list entry behaves
    // differently: it stays on its step when the list is empty.
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
}

TEST_F(SuvexUiGuideCalendarTest, TheRunCopiesRunTheCurrentEventOnlyWhenThereIsOne) {
    // SetUp fills the week but saves no current event, so this press has nothing to run. It sends
    // no request and still moves on.
    Start("CalendarRunBtn(zhishi_02,zhishi_03)");
    size_t from = Settled();
    ASSERT_EQ(Press(Made("runBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(Requests(from), std::vector<std::string>{});
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    cache().SaveCurrentEvent(0, 0, 8);
    ui->CalendarWeekCheckState();
    // The current mark is a picture: its copy is shown only, and a step
    // that waits for a click on it is passed.
    plat::Object* mark = week().GetCurrentImg();
    // Fatal, since the mark's name is read next; it exists because the current event was saved and
    // the week checked again.
    ASSERT_TRUE(mark);
    Start("CalendarEventCurrentImg(zhishi_02)", false);
    EXPECT_EQ(Made(), (std::vector<std::string>{"zhishi_02", mark->name()}));
    guide->EndGuide();
    Start("CalendarEventCurrentImg(zhishi_02)");
    // Nothing was pressed: the step waits for a click, finds no button on the picture and is
    // passed on its own.
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    // A mark with a button, and the run button: both run the current event.
    mark->AddComponent<plat::Button>();
    for (auto [target, copy] : {std::pair{"CalendarEventCurrentImg(zhishi_02)", mark->name()},
                                std::pair{"CalendarRunBtn(zhishi_02,zhishi_03)", std::string("runBtn")}}) {
        // Waits for the click this time. The mark now has a button, so the same target that was
        // passed above holds its step until the press.
        Start(target);
        // Each press on its own: the earlier run was answered (this server only records).
        NetService::Awaited.Clear();
        from = Settled();
        ASSERT_EQ(Press(Made(copy)), plat::Input::Result::Clicked) << target;
        // Job id, day and hour of the saved current event.
        EXPECT_EQ(Requests(from), std::vector<std::string>{"run 101 0 8"}) << target;
        EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
        guide->EndGuide();
    }
}

TEST_F(SuvexUiGuideCalendarTest, TheBackCopyMirrorsItsSecondEffectAndClosesTheCalendarTheBadgeOpensTheRoleInfo) {
    // A semicolon joins two targets in one step. Their copies follow each other in the list: 0 to
    // 2 belong to the back button, 3 to 5 to the badge.
    Start("CalendarBackBtn(zhishi_02,zhishi_03);CalendarGirlInfo(zhishi_02,zhishi_03)");
    ASSERT_EQ(Made(),
              (std::vector<std::string>{"zhishi_02", "zhishi_03", "backBtn", "zhishi_02", "zhishi_03", "faceBtn"}));
    const auto& list = Page()->guideObjList;
    EXPECT_EQ(TurnOf(list[0].get()), 0.0f);
    EXPECT_EQ(TurnOf(list[1].get()), -180.0f);
    // Entry 4 is the badge's second effect. It stays unturned, so mirroring belongs to the back
    // target and not to second effects in general.
    EXPECT_EQ(TurnOf(list[4].get()), 0.0f);
    EXPECT_EQ(World(Made("backBtn")), World(cal->myInfo->backBtn->object()));
    EXPECT_EQ(World(Made("faceBtn")), World(cal->girlInfo->faceBtn->object()));
    ASSERT_EQ(Press(Made("faceBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(Count("SuvexUiRoleInfo.Show"), 1u);
    // One press leaves the step for both targets, which is why the back button gets a start of its
    // own below.
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    Start("CalendarBackBtn(zhishi_02,zhishi_03)");
    // Emptied after the start, so the counts belong to the press alone.
    calls.clear();
    ASSERT_EQ(Press(Made("backBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(Count("SuvexUiIndex.videoBg.Play"), 1u);
    EXPECT_EQ(Count("SuvexUiCalendar.Close"), 1u);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
}

// The event page open on the job slot 103 (day 2, hour 8) with the owned
// jobs 101 and 103 listed.
class SuvexUiGuideEventTest : public SuvexUiGuideCalendarTest {
protected:
    // Builds on the calendar fixture, then replaces its week: the page opens by a click on slot
    // 103, and its list comes from the saved pool joined with the rows of affairInfo.
    void SetUp() override {
        SuvexUiGuideCalendarTest::SetUp();
        if (HasFatalFailure()) return;
        PutTable("affairInfo", {
                                   {{"id", 101}, {"type", 2}, {"tile", "打工"}, {"money", 30}, {"charm", 5}},
                                   {{"id", 103}, {"type", 2}, {"tile", "加班"}},
                               });
        BaseRow();
        const std::vector<GamePexoDLL::AffairInfo> pool{{101, 2}, {103, 1}};
        root->data->eventList->SaveEventList(&pool);
        role().myMoney = 30;
        // Removes the events 101 and 104 of the base fixture and the cached state, leaving slot
        // 103 as the one event in the week.
        ui->CalendarWeekDelAllEvent();
        cache().Clear();
        Week(0, {Info(103, 2, 8, 1)});
        ASSERT_TRUE(week().GetEventObj(103));
        week().GetEventObj(103)->Click();
        // The page counts as open only after the click has had time to run, so the checks come
        // after this.
        Run(0.9);
        ASSERT_TRUE(page().IsShow());
        ASSERT_EQ(page().list->itemList.size(), 2u);
        calls.clear();
    }
    // Same two-step pattern as Start, but on the event page: an untargeted second step makes
    // leaving the first visible.
    void StartOnPage(const std::string& target, bool targetClick = true) {
        Rows({Step(1, 1, G::PAGE_EVENT, target, targetClick), Step(1, 2, G::PAGE_EVENT)});
        guide->StartGuide();
        ASSERT_TRUE(Page()) << target;
    }
};

TEST_F(SuvexUiGuideEventTest, TheListTargetShowsACopyOfEachTabPartEvenHiddenWithWhateverParameters) {
    SuvexUiEventPageList& list = *page().list;
    // Hidden on purpose: the copies must be active even where the original is not.
    list.lifeBtn->object()->SetActive(false);
    std::vector<std::string> want;
    // The expected order is the backgrounds, then the selection mark, then the job, love and life
    // tabs.
    for (const auto& bg : list.bgObjList) want.push_back(bg->name());
    for (plat::Component* c : std::vector<plat::Component*>{list.btnSelectImg.get(), list.jobBtn.get(),
                                                            list.loveBtn.get(), list.lifeBtn.get()})
        want.push_back(c->object()->name());
    // This target takes no effects, so the names in the second case must change nothing.
    for (const char* target : {"CalendarEventListBtn()", "CalendarEventListBtn(zhishi_02,zhishi_03)"}) {
        StartOnPage(target, false);
        EXPECT_EQ(Made(), want) << target;
        for (const auto& copy : Page()->guideObjList) EXPECT_TRUE(copy->activeSelf()) << copy->name();
        // The tabs are for show; even the one made from a real button cannot be pressed.
        EXPECT_FALSE(Pressable(Made("jobBtn")));
        guide->EndGuide();
    }
    // One part missing: nothing at all.
    list.loveBtn = nullptr;
    StartOnPage("CalendarEventListBtn()", false);
    // The target works as a whole or not at all: without the love tab, the other parts are not
    // copied either.
    EXPECT_EQ(Made(), std::vector<std::string>{});
}

TEST_F(SuvexUiGuideEventTest, TheFirstEntrysCopyPointsAtItsCornerAndDoesNothingOnceTheListIsEmpty) {
    SuvexUiEventPageListItem* first = page().list->GetFirstItem();
    const std::string name = first->object()->name();
    StartOnPage("CalendarSelectEvent(zhishi_02,zhishi_03)");
    ASSERT_EQ(Made().size(), 3u);
    plat::Object* copy = Made(name);
    ASSERT_TRUE(copy);
    const plat::Vec3 at = PosOf(copy);
    const plat::Vec2 size = first->itemRect->size();
    // The effect sits half the entry's width to the right of the copy's position and half its
    // height below it. For an entry of 200 by 80 that would be 100 and -40.
    EXPECT_EQ(PosOf(Page()->guideObjList[0].get()), (plat::Vec3{at.x + size.x * 0.5f, at.y - size.y * 0.5f, 0}));
    // Compares x and y one by one and leaves the depth out.
    EXPECT_EQ(World(copy).x, World(first->object()).x);
    EXPECT_EQ(World(copy).y, World(first->object()).y);
    ASSERT_EQ(Press(ButtonIn(copy)->object()), plat::Input::Result::Clicked);
    EXPECT_EQ(page().list->GetSelectItem(), page().list->GetFirstItem());
    EXPECT_TRUE(page().desc->arrangeBtn->object()->activeSelf());
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    // Clears the choice made by the first press before the same target is started again.
    page().list->ClearSelect();
    StartOnPage("CalendarSelectEvent(zhishi_02,zhishi_03)");
    copy = Made(name);
    page().list->Clear();
    shell.app().Frame();
    SuvexUiGuidePage* before = Page();
    ASSERT_EQ(Press(ButtonIn(copy)->object()), plat::Input::Result::Clicked);
    // The press itself lands, but the same page stays and the step remains 1: with no entry to
    // select, the tutorial waits.
    EXPECT_EQ(Page(), before);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 1);
}

TEST_F(SuvexUiGuideEventTest, TheCostLinesAreCopiedInWhiteWithAnEffectOnTheirIcon) {
    page().list->GetFirstItem()->Click();  // 101: money 30, charm 5
    SuvexUiEventPageDesc& desc = *page().desc;
    // The page may hold more lines than it uses, so only the active ones count. Job 101 names
    // money and charm, which makes two.
    size_t lines = 0;
    for (const auto& line : desc.descItemList)
        if (line && line->object()->activeSelf()) ++lines;
    ASSERT_EQ(lines, 2u);
    StartOnPage("CalendarEventDescItem(zhishi_02)", false);
    size_t copies = 0, effects = 0;
    for (const auto& obj : Page()->guideObjList) {
        // The list holds effects and line copies mixed together; the name tells them apart.
        if (obj->name() == "zhishi_02") {
            ++effects;
            // Beside the copy's icon, at its place.
            plat::Object* icon = obj->parent() ? obj->parent()->Find("img") : nullptr;
            ASSERT_TRUE(icon);
            EXPECT_EQ(PosOf(obj.get()), PosOf(icon));
            // The effect hangs inside the line's copy, next to its icon, although the page lists
            // it as an object of its own.
            EXPECT_NE(obj->parent(), Page()->object());
            continue;
        }
        ++copies;
        EXPECT_TRUE(AllTextsWhite(obj.get())) << obj->name();
    }
    EXPECT_EQ(copies, lines);
    EXPECT_EQ(effects, lines);
    guide->EndGuide();
    StartOnPage("CalendarEventDescItem()", false);
    // Without an effect name the lines are still copied, and nothing is added to them.
    EXPECT_EQ(Made().size(), lines);
}

TEST_F(SuvexUiGuideEventTest, ArrangeAndLeaveCopiesDoWhatTheRealButtonsDo) {
    // Chooses job 101, which the arrange copy then sends.
    page().list->GetFirstItem()->Click();
    StartOnPage("CalendarEventArrangeBtn(zhishi_02,zhishi_03)");
    size_t from = Settled();
    ASSERT_EQ(Press(Made("arrangeBtn")), plat::Input::Result::Clicked);
    // Job 101 goes into the slot the page was opened on: day 2, hour 8.
    EXPECT_EQ(Requests(from), std::vector<std::string>{"set 101 2 8"});
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    StartOnPage("CalendarEventCancelBtn(zhishi_02,zhishi_03)");
    ASSERT_EQ(Made().back(), "leaveBtn");
    // The slot must still be selected at this point, or the check after the press would prove
    // nothing.
    ASSERT_TRUE(week().GetSelectEventBtn());
    ASSERT_EQ(Press(Made("leaveBtn")), plat::Input::Result::Clicked);
    EXPECT_EQ(week().GetSelectEventBtn(), nullptr);
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
}

// The daily routine open with the routine types 1, 3, 6 and 9.
class SuvexUiGuideDailyTest : public guidetest::GuideWorld<suvexui::SuvexUiWorld> {
protected:
    // The routine table goes in before the page is shown, because the page makes its buttons from
    // it.
    void SetUp() override {
        GuideWorld::SetUp();
        if (HasFatalFailure()) return;
        nlohmann::json rows = nlohmann::json::array();
        for (int t : {1, 3, 6, 9}) rows.push_back({{"type", t}, {"icon", "suvex_ui_daily_card"}});
        PutTable("richangInfo", rows);
        BaseRow();
        ui->DailyShow();
        ASSERT_TRUE(ui->daily);
        daily = ui->daily.get();
        calls.clear();
    }
    void Start(const std::string& target) {
        Rows({Step(1, 1, G::PAGE_DAILY, target, true), Step(1, 2, G::PAGE_DAILY)});
        guide->StartGuide();
        ASSERT_TRUE(Page()) << target;
    }
    // Lists story runs before fast runs whatever their order of arrival. That is enough here, as a
    // case expects one request at most.
    std::vector<std::string> Runs(size_t from) {
        std::vector<std::string> out;
        for (auto s : Requests<P::CS_PlayerProcessScheme>("run", from)) out.push_back(s);
        for (auto s : Requests<P::CS_PlayerFastProcessScheme>("fast", from)) out.push_back(s);
        return out;
    }
    SuvexUiDaily* daily = nullptr;
};

TEST_F(SuvexUiGuideDailyTest, TheStartCopyRunsTheChosenRoutineAsTheBaseRowSaysAndLeavesAlways) {
    struct Case {
        int runType;
        std::vector<std::string> sent;
    } cases[] = {{0, {"run type=6 schemeid=0"}}, {1, {"fast type=6 schemeid=0"}}, {2, {}}};
    // Selects type 6 on the page itself. The choice lasts through the loop, so each request names
    // type 6.
    daily->selectPage->SelectBtnClick(daily->selectPage->GetSelectBtn(6));
    for (const Case& c : cases) {
        (*config->basicInfo.Data)[0].dailyRunType = c.runType;
        Start("DailyStartBtn(zhishi_02,zhishi_03)");
        EXPECT_EQ(Made(), (std::vector<std::string>{"zhishi_02", "zhishi_03", "startBtn"})) << c.runType;
        const size_t from = Settled();
        ASSERT_EQ(Press(Made("startBtn")), plat::Input::Result::Clicked);
        // Kind 2 sends nothing, yet the step is left just as for the kinds that send a run.
        EXPECT_EQ(Runs(from), c.sent) << c.runType;
        EXPECT_EQ(guide->GetCurrentGuideSkip(), 2) << c.runType;
        guide->EndGuide();
    }
}

TEST_F(SuvexUiGuideDailyTest, TheBackCopyMirrorsBothEffectsAndTheRoutineCopyKeepsItsScale) {
    Start("DailyBackBtn(zhishi_02,zhishi_03)");
    const auto& list = Page()->guideObjList;
    ASSERT_EQ(list.size(), 3u);
    // Both effects are turned here, while the calendar's back target turns only its second.
    EXPECT_EQ(TurnOf(list[0].get()), -180.0f);
    EXPECT_EQ(TurnOf(list[1].get()), -180.0f);
    ASSERT_EQ(Press(Made("backBtn")), plat::Input::Result::Clicked);
    EXPECT_FALSE(daily->IsShow());
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    guide->EndGuide();

    // The back copy closed the page, so it has to be opened again for the routine buttons.
    ui->DailyShow();
    SuvexUiDailySelectBtn* three = daily->selectPage->GetSelectBtn(3);
    ASSERT_TRUE(three);
    // A scale other than 1 shows whether the copy takes over the original's; at 1 the check below
    // could not tell.
    plat::RectTransform::Of(three->object())->SetLocalScale(0.8f);
    // The first parameter is the routine type and the second an optional effect, so one or two
    // objects are made.
    for (auto [target, made] :
         {std::pair{"DailySelectBtn(3)", size_t{1}}, std::pair{"DailySelectBtn(3,zhishi_02)", size_t{2}}}) {
        Start(target);
        ASSERT_EQ(Made().size(), made) << target;
        // Effects come first in the list, which makes the last entry the button in both cases.
        plat::Object* copy = Page()->guideObjList.back().get();
        EXPECT_EQ(copy->name(), three->object()->name());
        EXPECT_EQ(World(copy), World(three->object()));
        EXPECT_EQ(plat::RectTransform::Of(copy)->localScale().x, 0.8f);
        if (made == 2) {
            EXPECT_EQ(TurnOf(Page()->guideObjList[0].get()), -180.0f);
        }
        // The copy has a routine component of its own, and the press goes to the button that
        // component holds.
        auto* routine = copy->GetComponent<SuvexUiDailySelectBtn>();
        ASSERT_TRUE(routine && routine->btn);
        ASSERT_EQ(Press(routine->btn->object()), plat::Input::Result::Clicked) << target;
        EXPECT_EQ(daily->selectPage->GetDailyType(), 3);
        EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
        guide->EndGuide();
        // Puts the selection back on type 1, so that the next press has to move it to 3 again.
        daily->selectPage->SelectBtnClick(daily->selectPage->GetSelectBtn(1));
    }
    // No routine of that type: nothing, and the step is passed.
    plat::LogCapture log;
    // The table has no type 4. Its effect is not made either, so the waiting step finds nothing to
    // press and the log says so.
    Start("DailySelectBtn(4,zhishi_02)");
    EXPECT_EQ(guide->GetCurrentGuideSkip(), 2);
    EXPECT_TRUE(log.Contains("has nothing to click"));
}

}  // namespace

// The event page over the calendar: which owned events fit a slot, the
// list's entries and tabs, the description's cost lines, the client-side
// refusals of arrange and cancel, the replies, and the missing-attribute
// tip.
#include <string>
#include <vector>

#include "tests/suvex/ui/schedule/SuvexUiCalendarWorld.h"

namespace {

using caltest::CalendarWorld;
using caltest::Event;
namespace P = GameProtocolClient;

TEST(SuvexUiEventPageFit, ADayAndAStartHourMustBothBeAllowedAndEmptyListsAllowAll) {
    // The time codes of the event rows and the hours they stand for.
    const int hours[] = {7, 8, 10, 12, 13, 15, 17, 18, 20};
    for (int code = 0; code < 9; ++code) EXPECT_EQ(SuvexDataEventList::GetTime(code), hours[code]) << code;
    EXPECT_EQ(SuvexDataEventList::GetTime(9), 0);

    struct Case {
        std::vector<int> days;
        std::vector<int> codes;
        int day;
        int hour;
        bool fits;
    };
    const Case cases[] = {
        {{}, {}, 6, 20, true},     {{1, 2}, {2}, 2, 10, true}, {{1, 2}, {2}, 2, 8, false}, {{1, 2}, {2}, 3, 10, false},
        {{}, {0, 8}, 4, 20, true}, {{}, {0, 8}, 4, 8, false},  {{5}, {}, 5, 13, true},     {{5}, {}, 0, 13, false},
    };
    plat::Object holder("slot");
    auto* slot = holder.AddComponent<SuvexUiCalendarEventBtn>();
    for (const Case& c : cases) {
        SuvexDataEventListData owned;
        owned.dayList = c.days;
        for (int code : c.codes) owned.timeList.push_back(SuvexDataEventList::GetTime(code));
        slot->eventData = Event{0, 101, c.day, c.hour, 0, 1};
        EXPECT_EQ(SuvexUiEventPageList::IsCanArrangeEvent(slot, &owned), c.fits) << c.day << " " << c.hour;
    }
    EXPECT_FALSE(SuvexUiEventPageList::IsCanArrangeEvent(nullptr, nullptr));
}

class SuvexUiEventPageTest : public CalendarWorld {
protected:
    void SetUp() override {
        CalendarWorld::SetUp();
        if (HasFatalFailure()) return;
        PutTable("affairInfo", {
                                   {{"id", 101},
                                    {"type", 2},
                                    {"tile", "打工"},
                                    {"desc", "去咖啡店"},
                                    {"time", 2},
                                    {"money", 30},
                                    {"charm", 5},
                                    {"health", 0},
                                    {"addmoney", 50},
                                    {"addhealth", -5},
                                    {"addcharm", 2},
                                    {"daylimit", "1,2"},
                                    {"timelimit", "1"}},
                                   {{"id", 102}, {"type", 4}, {"tile", "约会"}, {"desc", "看电影"}, {"favor", 10}},
                                   {{"id", 103}, {"type", 2}, {"tile", "加班"}, {"desc", "整晚"}},
                                   {{"id", 104}, {"type", 1}, {"tile", "主线"}},
                                   {{"id", 105}, {"type", 5}, {"isbg", 1}, {"tile", "睡觉"}},
                                   {{"id", 109}, {"type", 2}, {"tile", "跑腿"}, {"daylimit", "4"}},
                               });
        const std::vector<GamePexoDLL::AffairInfo> pool{{101, 2}, {102, 1}, {103, 1}, {109, 3}};
        root->data->eventList->SaveEventList(&pool);
        role().myMoney = 30;
        role().girlCharm = 4;
        role().girlFavor = 10;
    }
    // Opens the page on the slot's button and lets it slide in.
    void Open(SuvexUiCalendarEventBtn* slot) {
        ASSERT_NE(slot, nullptr);
        slot->Click();
        Run(0.9);
    }
    std::vector<int> Entries() const {
        std::vector<int> out;
        for (auto& item : page().list->itemList)
            if (item) out.push_back(item->GetData().ID);
        return out;
    }
    // The shown cost lines as "icon amount".
    static std::vector<std::string> Lines(const std::vector<plat::Ref<SuvexUiEventPageDescItem>>& list) {
        std::vector<std::string> out;
        for (auto& line : list)
            if (Shown(line)) out.push_back(line->img->sprite()->name + " " + line->text->text());
        return out;
    }
};

TEST_F(SuvexUiEventPageTest, TheJobTabListsTheFittingEntriesSideBySideWithTheirFigures) {
    Week(0, {Info(103, 2, 8, 1), Info(102, 3, 8, 1)});
    ui->CalendarOpen();
    Open(week().GetEventObj(103));
    // 101 fits day 2 at hour 8 (code 1); 109 only day 4; 102 is no job.
    EXPECT_EQ(Entries(), (std::vector<int>{101, 103}));
    auto& items = page().list->itemList;
    EXPECT_EQ(Pos(items[0].get()).x, 0);
    EXPECT_EQ(Pos(items[0].get()).y, -5);
    EXPECT_EQ(Pos(items[1].get()).x, items[0]->Width() + 3);
    SuvexUiEventPageListItem& first = *items[0];
    EXPECT_EQ(first.nameText->text(), "打工");
    EXPECT_EQ(first.timeText->text(), "2h");
    EXPECT_EQ(first.countText->text(), "x 2");
    // Rewards in their fixed order, the minus sign kept.
    EXPECT_EQ(first.descTextList[0]->text(), "50");
    EXPECT_EQ(first.descImgList[0]->sprite()->name, "金币");
    EXPECT_EQ(first.descTextList[1]->text(), "-5");
    EXPECT_EQ(first.descImgList[1]->sprite()->name, "精力");
    EXPECT_EQ(first.descTextList[2]->text(), "2");

    // Another slot while open rebuilds the open tab, with the sound.
    page().list->LoveBtnClick();
    EXPECT_EQ(Entries(), (std::vector<int>{102}));
    week().GetEventObj(102)->Click();
    EXPECT_EQ(page().list->currentBtnType, SuvexUiEventPageList::BtnType::LOVE);
    EXPECT_EQ(Entries(), (std::vector<int>{102}));
}

TEST_F(SuvexUiEventPageTest, TouchingAnEntrySwitchesToArrangeAndCostsTurnRedWhenShort) {
    Week(0, {Info(102, 2, 8, 1)});
    ui->CalendarOpen();
    Open(week().GetEventObj(102));
    SuvexUiEventPageDesc& desc = *page().desc;
    EXPECT_EQ(desc.descText->text(), "看电影");
    EXPECT_TRUE(Shown(desc.cancelBtn));
    EXPECT_FALSE(Shown(desc.arrangeBtn));
    // A favour cost equal to the player's: the plain colour.
    EXPECT_EQ(Lines(desc.descItemList), std::vector<std::string>{"好感度 10"});
    const plat::Color plain = plat::Color::FromBytes(0x48, 0x54, 0x88);
    EXPECT_FLOAT_EQ(desc.descItemList[0]->text->color().b, plain.b);

    SuvexUiEventPageListItem* entry = page().list->GetFirstItem();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->GetData().ID, 101);
    entry->Click();
    EXPECT_TRUE(Shown(entry->selectImg));
    EXPECT_TRUE(Shown(desc.arrangeBtn));
    EXPECT_FALSE(Shown(desc.cancelBtn));
    EXPECT_EQ(desc.descText->text(), "去咖啡店");
    // Money 30 of 30: plain; charm 5 of 4: red; the zero health cost has no line.
    EXPECT_EQ(Lines(desc.descItemList), (std::vector<std::string>{"金币 30", "魅力 5"}));
    EXPECT_FLOAT_EQ(desc.descItemList[0]->text->color().r, plain.r);
    EXPECT_EQ(desc.descItemList[1]->text->color().r, 1);
    EXPECT_EQ(desc.descItemList[1]->text->color().g, 0);

    // Touching it again changes nothing; the slot again switches back.
    desc.descText->SetText("kept");
    entry->Click();
    EXPECT_EQ(desc.descText->text(), "kept");
    week().GetEventObj(102)->Click();
    Run(0.5);
    week().GetEventObj(102)->Click();
    Run(0.9);
    EXPECT_TRUE(Shown(desc.cancelBtn));
    EXPECT_FALSE(Shown(desc.arrangeBtn));
    EXPECT_EQ(page().list->GetSelectItem(), nullptr);
}

TEST_F(SuvexUiEventPageTest, ArrangeAndCancelAreRefusedOnTheClientForSlotsThatMayNotChange) {
    struct Case {
        const char* what;
        int id;
        int state;
        int week;
        const char* arrange;  // the request, or the tip's text
        const char* cancel;
    };
    const Case cases[] = {
        {"an ordinary slot", 103, 0, 0, "set 101 2 8", "remove 103 2 8"},
        {"a main event", 104, 0, 0, "E-A", "E-C"},
        {"under way", 103, 1, 0, "E-A", "E-C"},
        {"finished", 103, 2, 0, "E-A", "E-C"},
        {"a background event", 105, 0, 0, "set 101 2 8", "E-C"},
        {"without an event row", 999, 0, 0, "E-A", "E-C"},
        {"another week than the player's", 103, 0, 1, "E-A", "E-C"},
    };
    ui->CalendarOpen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->CalendarWeekDelAllEvent();
        SuvexUiCalendarEventBtn* slot = week().AddEvent(Event{c.week, c.id, 2, 8, c.state, 1});
        ASSERT_NE(slot, nullptr);
        // Selected in place: a finished slot shows no list, so the entry is chosen directly.
        week().DayEventBtnSelect(slot, false);
        page().list->JobBtnClick(false);
        SuvexUiEventPageListItem* entry = page().list->GetFirstItem();
        ASSERT_NE(entry, nullptr);
        entry->Click();
        for (auto [click, expected] : {std::pair{&SuvexUiEventPageDesc::ArrangeBtnClick, c.arrange},
                                       std::pair{&SuvexUiEventPageDesc::CancelBtnClick, c.cancel}}) {
            Tip().Clear();
            const size_t from = Settled();
            (page().desc.get()->*click)();
            const std::vector<std::string> sent = Requests(from);
            if (expected[0] == 'E') {
                EXPECT_EQ(TipText(), expected);
                EXPECT_TRUE(sent.empty());
            } else {
                EXPECT_FALSE(TipShown());
                EXPECT_EQ(sent, std::vector<std::string>{expected});
            }
        }
        week().selectBtn = {};
    }
}

TEST_F(SuvexUiEventPageTest, ArrangeRepliesMoveTheSlotAndTheListAndAShortageOpensTheTip) {
    Week(0, {Info(103, 2, 8, 1)});
    ui->CalendarOpen();
    Open(week().GetEventObj(103));
    ASSERT_EQ(Entries(), (std::vector<int>{101, 103}));

    // One of two copies placed: the count drops, the entries stay.
    Reply(CommandDef::SUVEX_EVENT_ARRANGE, suvexreply::Make<P::SC_PlayerSetSchedule>([](auto& m) {
              m.self = true;
              m.removeschedulelist = {Info(103, 2, 8, 1)};
              m.addschedulelist = {Info(101, 2, 8, 1)};
          }));
    EXPECT_EQ(week().GetSelectEventBtn(), week().GetEventObj(101));
    EXPECT_EQ(Entries(), (std::vector<int>{101, 103}));
    EXPECT_EQ(page().list->itemList[0]->countText->text(), "x 1");
    EXPECT_EQ(page().list->itemList[1]->countText->text(), "x 2");

    // The last copy placed (into another slot): the entry goes.
    Reply(CommandDef::SUVEX_EVENT_ARRANGE,
          suvexreply::Make<P::SC_PlayerSetSchedule>([](auto& m) { m.addschedulelist = {Info(101, 3, 8, 1)}; }));
    EXPECT_EQ(week().GetSelectEventBtn(), week().GetEventObj(101));
    EXPECT_EQ(Entries(), (std::vector<int>{103}));

    // Cancelled: the event comes back and the slot's new event is selected.
    Reply(CommandDef::SUVEX_EVENT_CANCEL, suvexreply::Make<P::SC_PlayerScheduleRemove>([](auto& m) {
              m.removeschedulelist = {Info(101, 2, 8, 1)};
              m.addschedulelist = {Info(105, 2, 8, 1)};
          }));
    EXPECT_EQ(week().GetSelectEventBtn(), week().GetEventObj(105));
    // A new pool record joins at the end.
    EXPECT_EQ(Entries(), (std::vector<int>{103, 101}));

    // Short of 30 money and 5 charm: two lines, money first.
    role().myMoney = 0;
    role().girlCharm = 0;
    Reply(CommandDef::SUVEX_EVENT_ARRANGE, suvexreply::Make<P::SC_PlayerSetSchedule>([](auto& m) {
              m.result = -12;
              m.scheduleID = 101;
          }));
    SuvexUiCalendarTip& tip = *cal->tip;
    EXPECT_TRUE(tip.IsShow());
    EXPECT_EQ(Lines(tip.descItemList), (std::vector<std::string>{"金币 C1 30", "魅力 C1 5"}));
    EXPECT_EQ(week().GetSelectEventBtn(), week().GetEventObj(105));

    // Exactly enough shows no line; an unknown event opens the tip bare.
    role().myMoney = 30;
    ui->CalendarTipNotEnoughAttribute(101);
    EXPECT_EQ(Lines(tip.descItemList), std::vector<std::string>{"魅力 C1 5"});
    ui->CalendarTipNotEnoughAttribute(999);
    EXPECT_TRUE(tip.IsShow());
    EXPECT_TRUE(Lines(tip.descItemList).empty());

    // The shop opens on its real-money tab over the tip; close hides it.
    calls.clear();
    tip.shopBtn->onClick();
    EXPECT_EQ(Count("SuvexUiShop.Show 0 0 0"), 1);
    EXPECT_TRUE(tip.IsShow());
    tip.closeBtn->onClick();
    EXPECT_FALSE(tip.IsShow());
}

}  // namespace

// The daily routine screen over the open Suvex scene: its routine buttons,
// the start of story and fast runs, the countdown on the frame clock with
// its one finish request, several countdowns, the back button, the instant
// finish purchase and the refusals.
#include <algorithm>
#include <string>
#include <vector>

#include "net/CommandDef.h"
#include "net/CommandMgr.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUiBuyPowerTip.h"
#include "suvex/ui/daily/SuvexUiDaily.h"
#include "suvex/ui/daily/SuvexUiDailyFastTip.h"
#include "suvex/ui/daily/SuvexUiDailySelectBtn.h"
#include "suvex/ui/daily/SuvexUiDailySelectPage.h"
#include "suvex/ui/info/SuvexUiDailyGirlInfo.h"
#include "suvex/ui/info/SuvexUiDailyMyInfo.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/core/SuvexReplyRoot.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using suvexui::SuvexUiWorld;
namespace P = GameProtocolClient;
using Btn = SuvexUiDailySelectBtn;

// The daily page from its template (eight buttons, bars 180 wide) with the
// routine types 1, 3, 6 and 9 in table order; fast runs cost 5.
class SuvexUiDailyTest : public SuvexUiWorld {
protected:
    // Full width of a button's time bar and the base of the expected fills: 15 of 60 seconds make
    // 180 * 0.25 = 45.
    static constexpr float BAR = 180;

    void SetUp() override {
        // Gives each text its row number, so a button's text tells which row it took: type 1 shows
        // G18, type 3 G24 and type 6 G20.
        for (int i : {17, 18, 19, 20, 21, 24, 25, 30}) extraLanguage.push_back(Row(1, 0, i, "G" + std::to_string(i)));
        extraLanguage.push_back(Row(1, 0, 22, "买体力"));
        extraLanguage.push_back(Row(1, 0, 34, "去买体力吗"));
        // Words for the stamina purchase. The question checked in the refusal test puts the first
        // two around the price: 花, 10, 钻石.
        for (auto [index, text] : std::vector<std::pair<int, std::string>>{
                 {1, "花"}, {2, "钻石"}, {3, "元"}, {4, "金币"}, {5, "没有体力可买"}, {6, "购买中"}})
            extraLanguage.push_back(Row(4, 13, index, text));
        SuvexUiWorld::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the tables would go into a half-built world.
        if (HasFatalFailure()) return;
        Base(1);
        // The stamina offer hangs on a chain of ids: powerShopID 77 in the base row names the shop
        // row, its items field names item 5001, and that item's value 60 is the amount offered.
        // Change one id and the others must follow.
        PutTable("itemInfo", {{{"id", 5001}, {"effect", 9}, {"value", 60}}});
        PutTable("shangchengInfo",
                 {{{"id", 77}, {"type", 3}, {"items", "5001"}, {"subtype", 2}, {"price", 10}, {"addprice", 5}}});
        Routines({1, 3, 6, 9});
    }
    void TearDown() override {
        // The hook is reached through a static call and outlives the fixture. Left as the tutorial
        // test sets it, it would tell the next test that a guide is running.
        SuvexUi::Answer() = nullptr;
        SuvexUiWorld::TearDown();
    }

    // Tests call this again midway to switch the run kind: 0 makes the start button send a story
    // run, 1 a fast run and 2 nothing. The eventPower of 5 is what the start button shows as "-5".
    void Base(int runType) {
        PutTable("basicInfo", {{{"storyID", 1},
                                {"powerShopID", 77},
                                {"eventPower", 5},
                                {"dailyRunType", runType},
                                {"dailyUnlockIcon", "suvex_ui_daily_card"}}});
    }
    // The order of the types is the order of the buttons: with 1, 3, 6 and 9, type 3 sits on the
    // second button. Types may repeat.
    void Routines(const std::vector<int>& types) {
        nlohmann::json rows = nlohmann::json::array();
        for (int t : types) rows.push_back({{"type", t}, {"icon", "suvex_ui_daily_card"}});
        PutTable("richangInfo", rows);
    }

    // Checks with EXPECT because the ASSERT macros need a function that returns void; the same
    // holds for Button.
    SuvexUiDaily& Page() {
        SuvexUiDaily* page = ui->DailyPage();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    SuvexUiDaily& Open() {
        ui->DailyShow();
        return Page();
    }
    // Looks a button up by its routine type, not by its position, and prints the type when there
    // is none.
    Btn& Button(int type) {
        Btn* btn = Page().selectPage->GetSelectBtn(type);
        EXPECT_NE(btn, nullptr) << type;
        return *btn;
    }
    // Reads the object's own flag, so a hidden parent does not count; a null component counts as
    // not shown.
    static bool Shown(const plat::Component* c) { return c && c->object()->activeSelf(); }
    static float Fill(const Btn& b) { return plat::RectTransform::Of(b.timeBarImg->object())->width(); }
    // Hands the reply straight to the command manager rather than sending it through the test
    // server, so a test picks the moment and can check the effects on its next line.
    void Reply(const char* method, const ReplyArgs& args) {
        Kelvaro::commandMgr->Analytical(CommandDef::SUVEX, method, args);
    }
    // A countdown starts at the time of the last frame: after Frame(100), a reply of 60 seconds is
    // due at 160. The scheme id given here is the one that returns in the finish request.
    void FastReply(int type, int second, int scheme) {
        Reply(CommandDef::SUVEX_DAILY_FAST_RUN, suvexreply::Make<P::SC_PlayerFastProcessScheme>([&](auto& m) {
                  m.type = type;
                  m.secend = second;
                  m.schemeid = scheme;
              }));
    }
    // Takes a point on the clock, not a step: Frame(100) followed by Frame(115) moves 15 seconds
    // on.
    void Frame(float t) { ui->Run(t); }

    // The daily requests the server got since `from`, as text.
    std::vector<std::string> Requests(size_t from) {
        // Tests take `from` out of the same call, so the range holds what arrived between the two.
        const size_t end = Settled();
        std::vector<std::string> out;
        auto frames = loginServer.Frames();
        for (size_t i = from; i < end && i < frames.size(); ++i) {
            const auto& f = frames[i];
            using testsupport::DescribeRequest;
            // Requests of other protocols match no branch and are passed over, so unrelated
            // traffic cannot upset a comparison.
            if (f.protocol == P::CS_PlayerProcessScheme::PROTOCOL)
                out.push_back(DescribeRequest<P::CS_PlayerProcessScheme>("run", f.bytes));
            else if (f.protocol == P::CS_PlayerFastProcessScheme::PROTOCOL)
                out.push_back(DescribeRequest<P::CS_PlayerFastProcessScheme>("fast", f.bytes));
            else if (f.protocol == P::CS_UnlockPlayerFastScheme::PROTOCOL)
                out.push_back(DescribeRequest<P::CS_UnlockPlayerFastScheme>("unlock", f.bytes));
            else if (f.protocol == P::CS_PlayerFinishScheme::PROTOCOL)
                out.push_back(DescribeRequest<P::CS_PlayerFinishScheme>("finish", f.bytes));
        }
        // Arrival order is kept; the instant-finish test needs it to tell scheme 12 from 31 by
        // place.
        return out;
    }
    // The finish of a fast run names its scheme id and leaves type at 0 and the list empty:
    // Finish(31) is "finish type=0 schemeid=31 selectlist=[] guideid=0 guidestepid=0".
    static std::string Finish(int scheme, int guide = 0, int step = 0) {
        return "finish type=0 schemeid=" + std::to_string(scheme) + " selectlist=[] guideid=" + std::to_string(guide) +
               " guidestepid=" + std::to_string(step);
    }
    // Compares the whole entry, arguments included. Tests clear `calls` just before the action, so
    // an earlier call cannot satisfy the check.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

TEST_F(SuvexUiDailyTest, RoutineButtonsFollowTheTableAndTheFirstIsSelectedOnOpening) {
    // Set before opening, as the header's text is read right after it.
    root->data->role->myMoney = 800;
    SuvexUiDaily& page = Open();
    EXPECT_EQ(page.myInfo->moneyText->text(), "800");
    EXPECT_TRUE(page.IsShow());
    EXPECT_TRUE(ui->DailyIsShow());
    EXPECT_EQ(page.startBtnPowerText->text(), "-5");
    EXPECT_FALSE(Shown(page.buyFastBtn.get()));
    // The root refreshes this screen's bar and badge.
    EXPECT_EQ(ui->dailyMyInfo.get(), page.myInfo.get());
    EXPECT_EQ(ui->dailyGirlInfo.get(), page.girlInfo.get());

    const auto& list = page.selectPage->btnList;
    // Fatal, because the loops below index up to the eighth button.
    ASSERT_EQ(list.size(), 8u);
    struct Case {
        int type;
        std::string name;
        std::string icon;
    };
    // Type 9 has no name or icon of its own: the template's stay.
    const Case cases[] = {{1, "G18", "精力"}, {3, "G24", "金币"}, {6, "G20", "魅力"}, {9, "", "suvex_ui_info_favor"}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].type);
        const Btn& b = *list[i];
        EXPECT_TRUE(b.IsShow());
        EXPECT_EQ(b.GetDailyType(), cases[i].type);
        EXPECT_EQ(b.btnText->text(), cases[i].name);
        ASSERT_TRUE(b.iconImg->sprite());
        EXPECT_EQ(b.iconImg->sprite()->name, cases[i].icon);
        EXPECT_TRUE(b.btnImg->texture());
        EXPECT_FALSE(Shown(b.timeBar.get()));
    }
    // The table has four rows for eight buttons; the four left over must be hidden.
    for (size_t i = 4; i < 8; ++i) EXPECT_FALSE(list[i]->IsShow()) << i;
    EXPECT_EQ(page.selectPage->GetDailyType(), 1);
    EXPECT_TRUE(Shown(list[0]->selectImg.get()));

    // A click moves the mark; opening for a type selects it; an unknown type
    // keeps the selection.
    ASSERT_EQ(shell.app().Click("SuvexUiDaily/selectPage/btnList/selectBtn3/btn"), plat::Input::Result::Clicked);
    // selectBtn3 is counted from 1, so the click lands on list[2], which holds type 6.
    EXPECT_EQ(page.selectPage->GetDailyType(), 6);
    EXPECT_FALSE(Shown(list[0]->selectImg.get()));
    EXPECT_TRUE(Shown(list[2]->selectImg.get()));
    ui->DailyShow(3);
    EXPECT_EQ(page.selectPage->GetDailyType(), 3);
    ui->DailyShow(5);
    EXPECT_EQ(page.selectPage->GetDailyType(), 3);
    EXPECT_TRUE(Shown(list[1]->selectImg.get()));
}

TEST_F(SuvexUiDailyTest, MoreRoutinesThanButtonsShowOnlyAsManyAsThereAreButtons) {
    // Ten rows for eight buttons: the last two repeat types 1 and 2, and neither may appear again.
    Routines({1, 2, 3, 4, 5, 6, 7, 8, 1, 2});
    SuvexUiDaily& page = Open();
    std::vector<int> types;
    // A hidden button is noted as 0, so a gap in the row of buttons would show in the comparison.
    for (const auto& b : page.selectPage->btnList) types.push_back(b->IsShow() ? b->GetDailyType() : 0);
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(SuvexUiDailyTest, StartSendsTheRunOfTheBaseRowsKind) {
    struct Case {
        int runType;
        std::vector<std::string> sent;
    };
    // A start request carries scheme id 0; the real id arrives with the reply.
    const Case cases[] = {
        {0, {"run type=3 schemeid=0"}},
        {1, {"fast type=3 schemeid=0"}},
        {2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runType);
        Base(c.runType);
        SuvexUiDaily& page = Open();
        ui->DailyShow(3);
        // Taken after the page is open and type 3 selected, so that what those steps send is not
        // counted against the click.
        const size_t from = Settled();
        ASSERT_EQ(shell.app().Click("SuvexUiDaily/startBtn"), plat::Input::Result::Clicked);
        EXPECT_EQ(Requests(from), c.sent);
        (void)page;
    }
}

TEST_F(SuvexUiDailyTest, TheCountdownFollowsTheFrameClockAndSendsOneFinish) {
    SuvexUiDaily& page = Open();
    // Sets the clock before the reply, which makes 100 the start and 160 the due time of the
    // countdown below.
    Frame(100);
    const size_t from = Settled();
    calls.clear();
    FastReply(3, 60, 9001);
    EXPECT_TRUE(Called("SuvexUiSettlement.SetEventData 9001"));
    Btn& b = Button(3);
    EXPECT_TRUE(b.isStartFast);
    EXPECT_FALSE(Shown(b.btnText.get()));
    EXPECT_FALSE(Shown(b.iconImg.get()));
    EXPECT_TRUE(Shown(b.timeBar.get()));
    EXPECT_TRUE(Shown(page.buyFastBtn.get()));
    struct Case {
        float time;
        std::string text;
        float fill;
    };
    // The percentage is cut off, not rounded: at 145.9 the share is 45.9 / 60 = 0.765, shown as
    // 76, and at 159.9 it is 0.998, shown as 99. The bar keeps the fraction, so at 100.3 the text
    // still says 0 while the fill is 0.9 wide.
    const Case cases[] = {
        {100, "0 %", 0},
        {100.3f, "0 %", 0.9f},
        {115, "25 %", 45},
        {145.9f, "76 %", 0.765f * BAR},
        {159.9f, "99 %", 0.9983f * BAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Frame(c.time);
        EXPECT_EQ(b.timeBarText->text(), c.text);
        // The tolerance covers float times and the shortened factors above: 0.9983 * 180 is
        // 179.694, the exact share gives 179.7.
        EXPECT_NEAR(Fill(b), c.fill, 0.05f);
    }
    EXPECT_EQ(Requests(from), std::vector<std::string>{});
    // Due at 160; later frames overshoot and send nothing more.
    for (float t : {160.0f, 161.0f, 300.0f}) Frame(t);
    // `from` still dates from before the reply, so this list proves one finish in all, although
    // three frames reached or passed the due time.
    EXPECT_EQ(Requests(from), std::vector<std::string>{Finish(9001)});
    EXPECT_FALSE(b.isStartFast);
    EXPECT_TRUE(Shown(b.btnText.get()));
    EXPECT_TRUE(Shown(b.iconImg.get()));
    EXPECT_FALSE(Shown(b.timeBar.get()));
    // At rest the text is back at zero but the bar is at full width, unlike the first frame of a
    // countdown, where the fill is 0.
    EXPECT_EQ(b.timeBarText->text(), "0 %");
    EXPECT_EQ(Fill(b), BAR);
}

TEST_F(SuvexUiDailyTest, TwoRoutinesCountDownApartAndTheInstantFinishSendsBothInButtonOrder) {
    SuvexUiDaily& page = Open();
    // Type 3 starts at 10 and is due at 70; type 1 starts at 20 and is due at 50. At 40 they stand
    // at 30 / 60 = 50 % and 20 / 30 = 66 %, and the frame at 50 finishes type 1 alone.
    Frame(10);
    FastReply(3, 60, 31);
    Frame(20);
    FastReply(1, 30, 11);
    // Opening again keeps both running.
    ui->DailyShow();
    Frame(40);
    EXPECT_EQ(Button(3).timeBarText->text(), "50 %");
    EXPECT_EQ(Button(1).timeBarText->text(), "66 %");
    size_t from = Settled();
    Frame(50);
    EXPECT_EQ(Requests(from), std::vector<std::string>{Finish(11)});
    EXPECT_TRUE(Button(3).isStartFast);

    // The type-1 routine again, then instant finishing for both.
    FastReply(1, 30, 12);
    // The clock stands at 50, so scheme 12 is due at 80 and scheme 31 at 70: both are still
    // running when the purchase is made.
    ASSERT_TRUE(Shown(page.buyFastBtn.get()));
    from = Settled();
    ASSERT_EQ(shell.app().Click("SuvexUiDaily/buyFastBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(page.fastTip->IsShow());
    ASSERT_TRUE(page.fastTip->icon->texture());
    EXPECT_EQ(page.fastTip->icon->texture()->name, "suvex_ui_daily_card");
    ASSERT_EQ(shell.app().Click("SuvexUiDaily/fastTip/panel/buyBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(page.fastTip->IsShow());
    Reply(CommandDef::SUVEX_UNLOCK_DAILY_FAST, suvexreply::Make<P::SC_UnlockPlayerFastScheme>([](auto&) {}));
    // Buying sends just the unlock request; the finishes follow its reply. They go by button, type
    // 1 before type 3, although 31 was started first.
    EXPECT_EQ(Requests(from), (std::vector<std::string>{"unlock", Finish(12), Finish(31)}));
    EXPECT_FALSE(Button(1).isStartFast);
    EXPECT_FALSE(Button(3).isStartFast);
    from = Settled();
    // Far past both due times: a countdown finished by purchase must not send a second request.
    Frame(500);
    EXPECT_EQ(Requests(from), std::vector<std::string>{});

    // The finish reply brings the start button back and hides the offer.
    FastReply(6, 30, 61);
    Reply(CommandDef::SUVEX_DAILY_STROY_LINE_FINISH, suvexreply::Make<P::SC_PlayerFinishScheme>([](auto&) {}));
    EXPECT_TRUE(Shown(page.startBtn.get()));
    EXPECT_FALSE(Shown(page.buyFastBtn.get()));
}

TEST_F(SuvexUiDailyTest, ARoutineStillCountingDownIsNotStartedAgain) {
    Base(1);
    Open();
    ui->DailyShow(3);
    // Starts the clock at 0, so scheme 31 is due at 60.
    Frame(0);
    FastReply(3, 60, 31);
    size_t from = Settled();
    ASSERT_EQ(shell.app().Click("SuvexUiDaily/startBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Requests(from), std::vector<std::string>{});
    // Another routine starts as usual.
    ui->DailyShow(6);
    ASSERT_EQ(shell.app().Click("SuvexUiDaily/startBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Requests(from), std::vector<std::string>{"fast type=6 schemeid=0"});
    Frame(60);
    // The refused click and the other routine's start leave the first countdown alone: it still
    // finishes on time.
    EXPECT_EQ(Requests(from), (std::vector<std::string>{"fast type=6 schemeid=0", Finish(31)}));
}

TEST_F(SuvexUiDailyTest, BackDropsTheCountdownsWithoutFinishing) {
    SuvexUiDaily& page = Open();
    Frame(0);
    FastReply(3, 60, 31);
    FastReply(6, 90, 61);
    // Taken before the click, so a finish sent by leaving itself would be caught as well as one
    // from a later frame.
    const size_t from = Settled();
    calls.clear();
    ASSERT_EQ(shell.app().Click("SuvexUiDaily/backBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(page.IsShow());
    EXPECT_FALSE(ui->DailyIsShow());
    EXPECT_TRUE(Called("SuvexUiIndexMenu.CheckLoveBtnEffect true"));
    EXPECT_TRUE(Called("SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"));
    // Hits both due times, 60 and 90, and goes beyond them.
    for (float t : {60.0f, 90.0f, 200.0f}) Frame(t);
    EXPECT_EQ(Requests(from), std::vector<std::string>{});
    ui->DailyShow();
    for (int type : {3, 6}) {
        EXPECT_FALSE(Button(type).isStartFast) << type;
        EXPECT_FALSE(Shown(Button(type).timeBar.get())) << type;
    }
}

TEST_F(SuvexUiDailyTest, TheOfferShowsOnlyWhileInstantFinishingIsNotBought) {
    struct Case {
        int lockState;
        int runType;
        bool shown;
    };
    // The offer needs both conditions: a lock state of 0, where 1 means already bought, and run
    // kind 1. The last case fails on the run kind alone.
    const Case cases[] = {{0, 1, true}, {1, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockState * 10 + c.runType);
        Base(c.runType);
        root->data->role->dailyLockState = c.lockState;
        SuvexUiDaily& page = Open();
        FastReply(3, 60, 31);
        EXPECT_EQ(Shown(page.buyFastBtn.get()), c.shown);
        // Leaving drops the countdown; opening again would otherwise keep it running into the next
        // case.
        page.BackBtnClick();
    }
}

TEST_F(SuvexUiDailyTest, ForNoTimeOnlyTheHeaderIsSetAndDuringTheTutorialTheRunIsFinishedAtOnce) {
    SuvexUiDaily& page = Open();
    Frame(5);
    // Zero or fewer seconds: the settlement header only; no countdown, no
    // finish request, the instant-finish button as it was (shown or not).
    for (bool buyShown : {false, true}) {
        for (int second : {0, -4}) {
            SCOPED_TRACE(std::to_string(second) + (buyShown ? " buy shown" : ""));
            // Set by hand to either state, so the check below shows that the reply changes
            // neither.
            page.buyFastBtn->object()->SetActive(buyShown);
            const size_t from = Settled();
            calls.clear();
            FastReply(3, second, 31);
            EXPECT_TRUE(Called("SuvexUiSettlement.SetEventData 31"));
            Frame(100);
            EXPECT_EQ(Requests(from), std::vector<std::string>{});
            EXPECT_FALSE(Button(3).isStartFast);
            EXPECT_EQ(Shown(page.buyFastBtn.get()), buyShown);
        }
    }

    // Says yes to the one question whether a guide is running, and no to others.
    SuvexUi::Answer() = [](std::string_view q) { return q == "SuvexUiGuide.IsGuideNow"; };
    size_t from = Settled();
    FastReply(3, 60, 32);
    // No frame has run since the reply, so the finish came from the reply itself and not from the
    // countdown.
    EXPECT_EQ(Requests(from), std::vector<std::string>{Finish(32)});
    EXPECT_FALSE(Button(3).isStartFast);
    Frame(100);
    EXPECT_EQ(Requests(from), std::vector<std::string>{Finish(32)});
}

TEST_F(SuvexUiDailyTest, RefusedRunsAreWordedAndALackOfStaminaOffersTheStaminaPurchase) {
    SuvexUiDaily& page = Open();
    struct Case {
        int code;
        std::string tip;
        std::string tip1;
    };
    // Codes -2 and -7 give a plain message, -4 and -6 the question about buying stamina. The two
    // kinds use different tip pages, so each case also checks that the other text is empty.
    const Case cases[] = {
        {-2, "E43;E45;", ""},
        {-7, "E43;E58;", ""},
        {-4, "", "E43;E47;，去买体力吗"},
        {-6, "", "E43;E47;，去买体力吗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Both kinds of run must word a refusal alike, but each method needs a reply of its own
        // message type.
        for (const char* method : {CommandDef::SUVEX_DAILY_FAST_RUN, CommandDef::SUVEX_DAILY_STROY_LINE_RUN}) {
            if (method == CommandDef::SUVEX_DAILY_FAST_RUN)
                Reply(method, suvexreply::Refusal<P::SC_PlayerFastProcessScheme>(c.code));
            else
                Reply(method, suvexreply::Refusal<P::SC_PlayerProcessScheme>(c.code));
            EXPECT_EQ(TipText(), c.tip);
            EXPECT_EQ(Tip1Text(), c.tip1);
            if (c.tip1.empty()) {
                // Closes the plain message, so that the next refusal starts without one.
                Tip().OkBtnClick();
                continue;
            }
            // Cancel closes the message, which stays open after OK.
            Tip().CancelBtnClick();
            EXPECT_FALSE(Tip().tipPage1);
        }
    }
    Reply(CommandDef::SUVEX_DAILY_FAST_RUN, suvexreply::Refusal<P::SC_PlayerFastProcessScheme>(-4));
    Tip().OkBtnClick();
    // Price 10 comes from shop row 77 and amount 60 from item 5001.
    EXPECT_EQ(Tip1Text(), "花10钻石60买体力？");
    ASSERT_TRUE(page.myInfo->buyPowerTip->buyData);
    EXPECT_EQ(page.myInfo->buyPowerTip->buyData->ID, 77);
}

TEST_F(SuvexUiDailyTest, AFailedPurchaseIsWordedAndAMissingBalanceLeadsToTheShop) {
    SuvexUiDaily& page = Open();
    Frame(0);
    FastReply(3, 60, 31);
    // Another refusal: only the words; the countdown goes on.
    Reply(CommandDef::SUVEX_UNLOCK_DAILY_FAST, suvexreply::Refusal<P::SC_UnlockPlayerFastScheme>(-2));
    // This code has no words of its own here and appears as a bare number behind the heading.
    EXPECT_EQ(TipText(), "E50;-2");
    calls.clear();
    Tip().OkBtnClick();
    EXPECT_TRUE(page.IsShow());
    EXPECT_TRUE(Button(3).isStartFast);
    EXPECT_FALSE(Called("SuvexUiShop.Show 1 0 0"));

    const size_t from = Settled();
    Reply(CommandDef::SUVEX_UNLOCK_DAILY_FAST, suvexreply::Refusal<P::SC_UnlockPlayerFastScheme>(-1));
    EXPECT_EQ(TipText(), "E50;E40;");
    // The page stays open under the message; it is OK that closes it and opens the shop.
    EXPECT_TRUE(page.IsShow());
    calls.clear();
    Tip().OkBtnClick();
    EXPECT_FALSE(page.IsShow());
    EXPECT_TRUE(Called("SuvexUiShop.Show 1 0 0"));
    EXPECT_FALSE(Button(3).isStartFast);
    EXPECT_FALSE(Shown(page.buyFastBtn.get()));
    // Scheme 31 was due at 60. Going to the shop dropped it just as the back button does, so
    // nothing is sent.
    Frame(100);
    EXPECT_EQ(Requests(from), std::vector<std::string>{});
}

}  // namespace

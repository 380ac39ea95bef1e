// The error tips over the open Suvex scene: each failed request's heading
// and the code's reason (or the code) on the shell's one-button tip.
#include <functional>
#include <string>

#include "suvex/ui/SuvexUiErrorTip.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using suvexui::SuvexUiWorld;

// Adds nothing of its own: the base SetUp opens the scene and loads language rows "E1;" to "E60;",
// so an expected string shows which row indexes were joined.
class SuvexUiErrorTipTest : public SuvexUiWorld {};

struct Case {
    const char* what;
    // Takes the screen root, so a case can call the error tip directly or go through the root's
    // own forwarding method.
    std::function<void(SuvexUi&)> fail;
    std::string text;
};

TEST_F(SuvexUiErrorTipTest, EachFailureIsWordedByItsHeadingAndTheCodesReason) {
    // Arrange -11 gives "E1;E12;": heading row 1, then reason row 12. A code with no reason is
    // appended as its number, as in "E1;-13", except for cancel, which keeps the heading alone.
    // Reasons belong to the request: -8 has row 53 for memory but none for the wardrobe.
    const Case cases[] = {
        {"arrange, first code", [](SuvexUi& u) { u.errorTip->EventArrangeFail(-1, 7); }, "E1;E2;"},
        {"arrange, last code", [](SuvexUi& u) { u.errorTip->EventArrangeFail(-11, 7); }, "E1;E12;"},
        {"arrange, unknown code", [](SuvexUi& u) { u.errorTip->EventArrangeFail(-13, 7); }, "E1;-13"},
        {"cancel", [](SuvexUi& u) { u.errorTip->EventCancelFail(-4); }, "E14;E18;"},
        {"cancel, unknown code: heading alone", [](SuvexUi& u) { u.errorTip->EventCancelFail(-9); }, "E14;"},
        {"run", [](SuvexUi& u) { u.errorTip->EventRunFail(-6); }, "E19;E8;"},
        {"run through the screen root", [](SuvexUi& u) { u.ErrorTipEventRunFail(-3); }, "E19;E9;"},
        {"exchange", [](SuvexUi& u) { u.errorTip->ExchangeFail(-4); }, "E23;E26;"},
        {"restart", [](SuvexUi& u) { u.errorTip->ReStartFail(-1); }, "E27;E40;"},
        {"phone link", [](SuvexUi& u) { u.errorTip->LinkPhoneFail(-11); }, "E28;E34;"},
        {"phone link, unknown code", [](SuvexUi& u) { u.errorTip->LinkPhoneFail(-5); }, "E28;-5"},
        {"WeChat link", [](SuvexUi& u) { u.errorTip->LinkWeiXinFail(-2); }, "E35;E33;"},
        {"shop", [](SuvexUi& u) { u.errorTip->ShopBuyFail(-7, true); }, "E37;E41;"},
        {"shop, missing diamonds", [](SuvexUi& u) { u.errorTip->ShopBuyFail(-6, true); }, "E37;E40;"},
        {"video unlock, unknown code", [](SuvexUi& u) { u.errorTip->UnLockHyVideoFail(-2); }, "E42;-2"},
        {"memory, -5", [](SuvexUi& u) { u.errorTip->BuyMomeryFial(-5); }, "E42;E53;"},
        {"memory, -8", [](SuvexUi& u) { u.errorTip->BuyMomeryFial(-8); }, "E42;E53;"},
        {"wardrobe, -5", [](SuvexUi& u) { u.errorTip->UnlockWardrobeFail(-5); }, "E51;E53;"},
        {"wardrobe, -8 has no reason", [](SuvexUi& u) { u.errorTip->UnlockWardrobeFail(-8); }, "E51;-8"},
        {"daily run", [](SuvexUi& u) { u.errorTip->DailyStroyLineEventRunFail(-7, true); }, "E43;E58;"},
        {"daily finish", [](SuvexUi& u) { u.ErrorTipDailyStroyLineEventFinishFail(-8); }, "E48;E49;"},
        {"fast daily", [](SuvexUi& u) { u.errorTip->BuyDailyFastFail(-1); }, "E50;E40;"},
        {"power gift", [](SuvexUi& u) { u.ErrorTipPowerReceiveFail(-2); }, "E55;E57;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both memory cases expect "E42;E53;", so text left from the first could hide a second
        // call that opened nothing.
        Tip().Clear();
        c.fail(*ui);
        EXPECT_EQ(TipText(), c.text);
    }
}

TEST_F(SuvexUiErrorTipTest, TextForACallersOwnDialogOpensNothing) {
    // With false as the last argument the text is only returned, worded as it would be on the tip.
    EXPECT_EQ(ui->errorTip->ShopBuyFail(-3, false), "E37;E40;");
    EXPECT_EQ(ui->errorTip->DailyStroyLineEventRunFail(-9, false), "E43;-9");
    EXPECT_FALSE(TipShown());
}

TEST_F(SuvexUiErrorTipTest, MissingAttributesOpenTheCalendarTipInsteadOfAMessage) {
    // For arrange, -12 is neither worded nor unknown: it hands the event id, here 4001, to the
    // calendar tip.
    ui->ErrorTipEventArrangeFail(-12, 4001);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(Count("SuvexUiCalendarTip.NotEnoughAttribute 4001"), 1);

    // -5 of a run names the current calendar event; without one nothing opens.
    ui->errorTip->EventRunFail(-5);
    EXPECT_EQ(Count("SuvexUiCalendarTip.NotEnoughAttribute 4002"), 0);
    // EventRunFail gets no event id, so the current event has to exist before the same code can
    // name 4002.
    root->data->calendar->currentEvent.emplace();
    root->data->calendar->currentEvent->eventID = 4002;
    ui->errorTip->EventRunFail(-5);
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(Count("SuvexUiCalendarTip.NotEnoughAttribute 4002"), 1);
}

TEST_F(SuvexUiErrorTipTest, FinishFailureOkSettlesTheStoryLineOnlyWhileItIsShown) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // Only the story line's IsShow question can get a yes; every other question is answered
        // false in both passes.
        SuvexUi::Answer() = [shown](std::string_view q) { return shown && q == "SuvexUiStroyLine.IsShow"; };
        // The count below must cover this pass alone.
        calls.clear();
        ui->errorTip->DailyStroyLineEventFinishFail(-1);
        EXPECT_EQ(TipText(), "E48;E44;");
        // Settlement hangs on the OK click; the tip closes in either case.
        Tip().OkBtnClick();
        EXPECT_FALSE(TipShown());
        EXPECT_EQ(Count("SuvexUiStroyLine.SettlementFinish"), shown ? 1 : 0);
    }
    // The hook is reached through the class, not this scene, so an answer left set would outlast
    // the test.
    SuvexUi::Answer() = nullptr;
}

}  // namespace

// The live notice over the open Suvex scene: the tip's slides on the frame
// clock, the preview, the first-run video, and the popup whose Go reports
// the click to the game server and opens the broadcast's address.
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"
#include "shell/ResourcesLab.h"
#include "suvex/ui/SuvexUiLive.h"
#include "suvex/ui/index/SuvexUiIndex.h"
#include "suvex/ui/info/SuvexUiIndexLive.h"
#include "suvex/ui/info/SuvexUiLiveTip.h"
#include "tests/suvex/ui/info/SuvexUiInfoWorld.h"

namespace {

using Calls = std::vector<std::string>;
using plat::UrlOpener;
using suvexinfo::P::SC_BillBoard;

// Runs the live notice widget against billboard replies and simulated time. Live() feeds a notice
// in as a server reply, Run() advances the frame clock, and TipX() tells where the tip is: 0 when
// slid in, Distance() when away. The widget is wired into both ui->indexLive and the home, so
// scene calls that hide or recheck the notice act on it. The popup tests then follow a press of Go
// to the request sent and the address opened.
class SuvexUiLiveTest : public suvexinfo::SuvexUiInfoWorld {
protected:
    void SetUp() override {
        SuvexUiInfoWorld::SetUp();
        if (HasFatalFailure()) return;
        // OpenTip builds the popup from this template; the last test clears it to see that nothing
        // opens.
        root->resources->liveTip = SuvexUiLinks::Assets()->FindTemplate("suvex_ui_live_tip");
        widget = &Make<SuvexUiIndexLive>("suvex_ui_live");
        ui->indexLive = plat::RefOf(widget);
        // The home runs and hides its live notice.
        if (ui->index) ui->index->live = plat::RefOf(widget);
        // The list of opened addresses is reached without an object, so it is emptied before and
        // after a test to keep the counts independent.
        UrlOpener::ClearOpened();
    }
    void TearDown() override {
        SuvexUi::Answer() = nullptr;
        UrlOpener::ClearOpened();
        SuvexUiInfoWorld::TearDown();
    }
    // The tests use type 1 for a preview, 2 for a running broadcast and 3 for a type that hides
    // the panel.
    void Live(int type, const std::string& url = "https://live.example/room?id=7") {
        Reply(CommandDef::SUVEX_GET_LIVE_INFO, suvexreply::Make<SC_BillBoard>([&](auto& m) {
                  m.type = type;
                  m.desc = "今晚八点";
                  m.url = url;
              }));
    }
    float TipX() const { return X(widget->tipImg->object()); }
    // Frames of 0.1 s for that long.
    void Run(double seconds) { shell.app().RunFor(seconds, 0.1); }
    SuvexUiIndexLive* widget = nullptr;
};

TEST_F(SuvexUiLiveTest, RunningBroadcastSlidesTheTipInStaysFiveSecondsAndSlidesBack) {
    const float d = widget->Distance();
    ASSERT_FLOAT_EQ(d, 280);  // half the mask plus half the tip
    EXPECT_FALSE(widget->object()->activeSelf());
    EXPECT_FLOAT_EQ(TipX(), d);

    Live(2);
    EXPECT_TRUE(widget->object()->activeSelf());
    EXPECT_TRUE(widget->isMoving);
    Run(0.5);
    // Loose bounds: half a second in, the tip must not have arrived yet.
    EXPECT_GT(TipX(), 0);
    EXPECT_LT(TipX(), 2 * d);
    Run(0.7);  // the slide in has ended
    EXPECT_FALSE(widget->isMoving);
    EXPECT_TRUE(widget->isShowTip);
    EXPECT_FLOAT_EQ(TipX(), 0);

    // 1.2 + 4.7 = 5.9 s after the notice the tip is still in, and at 6.4 s it is moving. Five
    // seconds counted from the notice itself would have started the slide back by 5.9 s, so the
    // wait has to run from the end of the slide.
    Run(4.7);
    EXPECT_TRUE(widget->isShowTip);
    EXPECT_FALSE(widget->isMoving);
    Run(0.5);  // five seconds after the slide ended
    EXPECT_TRUE(widget->isMoving);
    Run(1.2);
    EXPECT_FALSE(widget->isMoving);
    EXPECT_FALSE(widget->isShowTip);
    EXPECT_FLOAT_EQ(TipX(), d);
    // Longer than a slide plus the five-second wait, so a repeated cycle would have had time to
    // begin.
    Run(8);  // stays in
    EXPECT_FLOAT_EQ(TipX(), d);
}

TEST_F(SuvexUiLiveTest, PreviewShowsThePanelWithTheTipInAndOtherTypesHideIt) {
    Live(1);
    EXPECT_TRUE(widget->object()->activeSelf());
    EXPECT_FALSE(widget->isMoving);
    EXPECT_FALSE(widget->isShowTip);
    // Long enough for a running broadcast's tip to slide in and begin its way back; a preview's
    // tip must stay away.
    Run(8);
    EXPECT_FLOAT_EQ(TipX(), widget->Distance());

    Live(3);
    EXPECT_FALSE(widget->object()->activeSelf());
}

TEST_F(SuvexUiLiveTest, HiddenWhileTheFirstRunVideoPlays) {
    ui->index->isPlayFirstVideo = true;
    Live(2);
    EXPECT_FALSE(widget->object()->activeSelf());
    ui->index->isPlayFirstVideo = false;
    // No second notice is sent: the one received during the video is kept, and this check shows
    // it.
    ui->LiveCheckData();  // the video ended
    EXPECT_TRUE(widget->object()->activeSelf());
}

TEST_F(SuvexUiLiveTest, PuttingTheTipAwayMidSlideStopsTheSlide) {
    Live(2);
    Run(0.5);
    // The tip has to jump to its resting place at once, not slide there.
    ui->IndexLiveHideTip(true);  // a page opens from the home
    EXPECT_FLOAT_EQ(TipX(), widget->Distance());
    EXPECT_FALSE(widget->isShowTip);
    // Seven seconds outlast both the rest of the slide and the five-second stay, so a slide or
    // timer left running would show up in one of these checks.
    for (int second = 0; second < 7; ++second) {
        Run(1);
        EXPECT_FLOAT_EQ(TipX(), widget->Distance()) << second;
        EXPECT_FALSE(widget->isShowTip) << second;
        EXPECT_FALSE(widget->isMoving) << second;
    }

    ui->LiveCheckData();  // back on the home: slides in again
    // The first test finds the slide finished after 1.2 s, so 1.3 s covers it.
    Run(1.3);
    EXPECT_TRUE(widget->isShowTip);
    EXPECT_FLOAT_EQ(TipX(), 0);
}

TEST_F(SuvexUiLiveTest, GoReportsTheClickAndOpensOnlyWebAddresses) {
    Live(2);
    calls.clear();
    ASSERT_EQ(shell.app().Click("live/liveBtn"), plat::Input::Result::Clicked);
    ASSERT_TRUE(ui->live->tip);
    SuvexUiLiveTip* popup = ui->live->tip.get();
    // The popup hangs from the canvas root, not from the notice widget.
    EXPECT_EQ(popup->object()->parent(), shell.lab().canvasRoot.get());
    EXPECT_EQ(popup->tipText->text(), "今晚八点");
    EXPECT_TRUE(Shown(popup->goBtn.get()));
    EXPECT_FALSE(Shown(popup->goImg.get()));
    EXPECT_EQ(calls, (Calls{"SuvexUiIndexMenu.CloseLoveBtnEffect", "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}));
    widget->LiveBtnClick();  // one popup at a time
    EXPECT_EQ(ui->live->tip.get(), popup);

    const size_t from = Settled();
    ASSERT_EQ(shell.app().Click("goBtn"), plat::Input::Result::Clicked);
    EXPECT_EQ(Requests(from), (Calls{"CS_BillBoardClick"}));
    EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{"https://live.example/room?id=7"}));
    EXPECT_TRUE(ui->live->tip);  // stays open

    // Addresses that are not web pages, and none at all, only report the click.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
        SCOPED_TRACE(url);
        // The popup stays open while the notice changes under it. Go must use the new address:
        // opening the first one again would raise the count above 1.
        Live(2, url);
        const size_t before = Settled();
        popup->goBtn->onClick();
        EXPECT_EQ(Requests(before), (Calls{"CS_BillBoardClick"}));
        EXPECT_EQ(UrlOpener::Opened().size(), 1u);
    }

    calls.clear();
    ASSERT_EQ(shell.app().Click("SuvexUiLiveTip/panel/closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(ui->live->tip);
    EXPECT_EQ(calls,
              (Calls{"SuvexUiIndexMenu.CheckLoveBtnEffect true", "SuvexUiIndexGirlInfo.OpenPowerBtnEffect true"}));
}

TEST_F(SuvexUiLiveTest, PreviewPopupShowsTheWaitPictureAndAMissingTemplateOpensNothing) {
    Live(1);
    ui->live->OpenTip();
    ASSERT_TRUE(ui->live->tip);
    EXPECT_FALSE(Shown(ui->live->tip->goBtn.get()));
    EXPECT_TRUE(Shown(ui->live->tip->goImg.get()));
    ui->live->CloseTip();

    root->resources->liveTip = nullptr;
    calls.clear();
    // The home's effects are put away even when there is no template to build a popup from.
    ui->live->OpenTip();
    EXPECT_FALSE(ui->live->tip);
    EXPECT_EQ(calls, (Calls{"SuvexUiIndexMenu.CloseLoveBtnEffect", "SuvexUiIndexGirlInfo.ClosePowerBtnEffect"}));
}

}  // namespace

// The automation script's commands on a small template in the headless
// backend: the N-th copy of a name, press and release, drag, waiting for a
// node with its timeout, keys, bridge answers, reachability and the log.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopActivityBridge.h"
#include "platform/device/Reachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/app/HeadlessApp.h"

using kelvaro::ScriptRunner;
using kelvaro::test::HeadlessApp;

namespace {

// Three siblings share the name "row" so that row#N has something to choose between, each with a
// label lying on its button. "later" starts inactive with its note inside, which gives the wait
// commands a node to see appear and vanish.
const char* kScreen = R"({"root": {"name": "Shop", "rect": {"size": [1280, 720]}, "children": [
  {"name": "rows", "rect": {"position": [0, 200], "size": [600, 300]}, "children": [
    {"name": "row", "rect": {"position": [0, 100], "size": [600, 80]}, "button": {},
     "children": [{"name": "label", "text": {"text": "Row 1"}}]},
    {"name": "row", "rect": {"position": [0, 0], "size": [600, 80]}, "button": {},
     "children": [{"name": "label", "text": {"text": "Row 2"}}]},
    {"name": "row", "rect": {"position": [0, -100], "size": [600, 80]}, "button": {},
     "children": [{"name": "label", "text": {"text": "Row 3"}}]}]},
  {"name": "vol", "rect": {"position": [0, -150], "size": [400, 20]}, "slider": {"value": 0.5, "handleRect": "knob"},
   "children": [{"name": "knob", "rect": {"size": [20, 20]}}]},
  {"name": "later", "active": false, "rect": {"position": [0, -300], "size": [200, 40]},
   "children": [{"name": "note", "text": {"text": "Loading"}}]}
]}})";

// A status still Running at the end means the script used up maxSeconds. The seconds are those of
// the last step, in frame time and not wall time.
struct Outcome {
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    std::string out, err;
    double seconds = 0;
};

// Runs the script a frame at a time (1/60 s), up to maxSeconds of frame time.
Outcome RunScript(HeadlessApp& app, const std::string& script, std::function<void(int frame)> eachFrame = {},
                  double maxSeconds = 5) {
    ScriptRunner runner;
    Outcome o;
    std::string error;
    // A script that does not load is returned as Failed with its message, the same way as one that
    // fails while running, so callers check both alike.
    if (!runner.Load(script, &error)) {
        o.status = ScriptRunner::Status::Failed;
        o.err = error;
        return o;
    }
    std::ostringstream out, err;
    // The default of 5 seconds allows 300 steps, the last at 299/60 s.
    for (int frame = 0; frame < maxSeconds * 60; ++frame) {
        o.seconds = frame / 60.0;
        // The order within a frame matters: the script steps first, then the hook runs, then the
        // app. What a hook changes in frame 20 is therefore seen by the script in frame 21 at the
        // earliest, and a script that ends is not followed by another hook call.
        o.status = runner.Step(app.backend(), o.seconds, out, err);
        if (o.status != ScriptRunner::Status::Running) break;
        if (eachFrame) eachFrame(frame);
        app.Frame();
    }
    o.out = out.str();
    o.err = err.str();
    return o;
}

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app_.Show(kScreen)) << app_.lastError();
        app_.Frame();
        int i = 0;
        for (plat::Object* row : {app_.Find("row#1"), app_.Find("row#2"), app_.Find("row#3")}) {
            ASSERT_TRUE(row);
            auto* button = row->GetComponent<plat::Button>();
            // Each handler needs its own number, so the value is copied into a constant; i goes on
            // counting and is gone once SetUp returns.
            const int n = ++i;
            button->onPointerDown = [this, n] { events_.push_back("down " + std::to_string(n)); };
            button->onPointerUp = [this, n] { events_.push_back("up " + std::to_string(n)); };
            button->onClick = [this, n] { events_.push_back("click " + std::to_string(n)); };
        }
    }
    HeadlessApp app_;
    std::vector<std::string> events_;
};

}  // namespace

TEST_F(ScriptRunnerTest, TheNthCopyOfANameAndPressAndReleaseApart) {
    // Without a number the name means the first copy, as "row" giving "Row 1" shows. expect-text
    // is aimed at the row but reads the text of the label inside it.
    Outcome o = RunScript(app_,
                          "click row#2\n"
                          "expect-text rows/row#3 \"Row 3\"\n"
                          "expect-text row \"Row 1\"\n"
                          "press row#3\n"
                          "wait 0.1\n"
                          "release row#3\n");
    ASSERT_EQ(o.status, ScriptRunner::Status::Done) << o.err;
    // A click is made of down, up and click; press and release, with 0.1 s between them, must
    // yield the same three events.
    EXPECT_EQ(events_, (std::vector<std::string>{"down 2", "up 2", "click 2", "down 3", "up 3", "click 3"}));

    // Copies are counted from 1, so with three rows both #0 and #4 miss, and #x is no number. All
    // of them, also in the middle of a path, are reported as a node that is not shown.
    for (const char* missing : {"click row#4", "click row#0", "click row#x", "click rows/row#4/label"}) {
        SCOPED_TRACE(missing);
        Outcome bad = RunScript(app_, std::string("wait 0\n") + missing + "\n");
        EXPECT_EQ(bad.status, ScriptRunner::Status::Failed);
        EXPECT_NE(bad.err.find(std::string("script line 2: ") + missing), std::string::npos) << bad.err;
        EXPECT_NE(bad.err.find("no shown node"), std::string::npos) << bad.err;
    }
    // A press that something else takes is refused and leaves nothing pressed.
    events_.clear();
    Outcome label = RunScript(app_, "press row#1/label\n");
    EXPECT_EQ(label.status, ScriptRunner::Status::Failed);
    EXPECT_NE(label.err.find("taken by"), std::string::npos) << label.err;
}

TEST_F(ScriptRunnerTest, DragMovesASliderAndWaitUntilSucceedsOrTimesOut) {
    auto* slider = app_.Find("vol")->GetComponent<plat::Slider>();
    const float before = slider->value();
    // 150 to the right and 0 up or down; the knob starts at 0.5, so the value has room to rise.
    Outcome dragged = RunScript(app_, "drag vol 150 0\n");
    ASSERT_EQ(dragged.status, ScriptRunner::Status::Done) << dragged.err;
    EXPECT_GT(slider->value(), before);

    // Shown at frame 20, its text set at frame 40.
    auto reveal = [this](int frame) {
        if (frame == 20) app_.Find("Shop")->Find("later")->SetActive(true);
        if (frame == 40) app_.Find("note")->GetComponent<plat::Text>()->SetText("Ready");
    };
    Outcome waited = RunScript(app_,
                               "expect-hidden later\n"
                               "wait-until later\n"
                               "expect-shown later/note\n"
                               "wait-until note Ready\n",
                               reveal);
    ASSERT_EQ(waited.status, ScriptRunner::Status::Done) << waited.err;
    // The hook sets "Ready" after the step of frame 40, so the wait can end in frame 41 at the
    // earliest, at about 0.683 s against the bound of 0.667 s.
    EXPECT_GE(waited.seconds, 40 / 60.0);

    // The app carries over from one script to the next: the note is still shown and still reads
    // "Ready", which is the text the message must name as found.
    Outcome timedOut = RunScript(app_, "timeout 0.25\nwait-until note Never\n");
    EXPECT_EQ(timedOut.status, ScriptRunner::Status::Failed);
    EXPECT_NE(timedOut.err.find("script line 2: wait-until note Never"), std::string::npos) << timedOut.err;
    EXPECT_NE(timedOut.err.find("not so after 0.25 s: expected \"Never\", found \"Ready\""), std::string::npos)
        << timedOut.err;
    // 0.25 s is frame 15; the tolerance allows about two frames to either side.
    EXPECT_NEAR(timedOut.seconds, 0.25, 2 / 60.0) << "fails once its time is up, not before or long after";

    // Unlike the wait commands, an expectation is judged at once, so a node that is shown fails it
    // without a timeout.
    Outcome shown = RunScript(app_, "expect-hidden later\n");
    EXPECT_EQ(shown.status, ScriptRunner::Status::Failed);
    EXPECT_NE(shown.err.find("is shown"), std::string::npos) << shown.err;

    // Hidden again at frame 30; a node that stays shown times the wait out.
    auto hide = [this](int frame) {
        if (frame == 30) app_.Find("Shop")->Find("later")->SetActive(false);
    };
    // The note itself is never switched off; it counts as hidden because its parent "later" is.
    Outcome gone = RunScript(app_, "wait-until-hidden later\nexpect-hidden later/note\n", hide);
    ASSERT_EQ(gone.status, ScriptRunner::Status::Done) << gone.err;
    EXPECT_GE(gone.seconds, 30 / 60.0);
    // The slider is never hidden, so this wait can end only by its timeout.
    Outcome stays = RunScript(app_, "timeout 0.25\nwait-until-hidden vol\n");
    EXPECT_EQ(stays.status, ScriptRunner::Status::Failed);
    EXPECT_NE(stays.err.find("not so after 0.25 s: node \"vol\" is shown"), std::string::npos) << stays.err;
}

TEST_F(ScriptRunnerTest, WaitUntilNumberHoldsAtOrPastAFigureASlowFrameSkips) {
    app_.Find("Shop")->Find("later")->SetActive(true);
    auto* note = app_.Find("note")->GetComponent<plat::Text>();
    // A timer's figure that a slow frame takes from 10 % straight to 60 %.
    auto timer = [note](int frame) {
        if (frame == 0) note->SetText("10 %");
        if (frame == 10) note->SetText("60 %");
    };
    struct Case {
        const char* script;
        bool holds;
    };
    // The note shows 10 and then 60, never anything between. One figure is a lower bound, so 25 is
    // met by 60 and 61 is not; two figures are a range with both ends, so 60 fits 50 to 75, while
    // 20 to 30 has 10 below it and 60 above it.
    const Case cases[] = {
        {"wait-until note 25 %\n", false},  // the exact figure never shows
        {"wait-until-number note 25\n", true},     {"wait-until-number note 50 75\n", true},
        {"wait-until-number note 20 30\n", false},  // a range the figure jumped over
        {"wait-until-number note 61\n", false},    {"wait-until-number vol 1\n", false},  // shows no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The case before leaves the note at 60 %, and the first step runs before the hook sets it
        // back. Without this line a wait for 25 would hold in frame 0 and miss the time check
        // below.
        note->SetText("10 %");
        // Half a second is 30 frames, well past the jump in frame 10, so a case that fails does so
        // with 60 % on show.
        Outcome o = RunScript(app_, std::string("timeout 0.5\n") + c.script, timer);
        EXPECT_EQ(o.status, c.holds ? ScriptRunner::Status::Done : ScriptRunner::Status::Failed) << o.err;
        if (c.holds) {
            EXPECT_GE(o.seconds, 10 / 60.0);
        }
    }
    note->SetText("LV:-3");
    // The figure is taken out of the text around it together with its minus sign: -3 lies between
    // -4 and -2, whereas 3 would not.
    Outcome negative = RunScript(app_, "wait-until-number note -4 -2\n");
    EXPECT_EQ(negative.status, ScriptRunner::Status::Done) << negative.err;
    Outcome missed = RunScript(app_, "timeout 0.1\nwait-until-number note 1 2\n");
    EXPECT_NE(missed.err.find("expected a figure from 1 to 2, found \"LV:-3\""), std::string::npos) << missed.err;
}

TEST_F(ScriptRunnerTest, KeysBridgeAnswersReachabilityAndTheLog) {
    // It is not passed to RunScript, yet the script's answer commands are meant for it, so it has
    // to exist before the script starts.
    plat::DesktopActivityBridge bridge;
    std::vector<std::string> answers;
    bridge.SetReceiver(
        [&](const std::string& callback, const std::string& arg) { answers.push_back(callback + ":" + arg); });
    bool escaped = false;
    Outcome o = RunScript(app_,
                          "key Escape\n"
                          "wait 0\n"
                          "answer LoginCallBack -1\n"
                          "answer PayFailCallBack\n"
                          "reachability off\n"
                          "expect-log channel said hello\n",
                          [&](int frame) {
                              if (frame == 0) {
                                  // The key is read in the frame in which the script pressed it,
                                  // before the app's own frame runs. The "wait 0" after the key
                                  // leaves the script unfinished at this point; had it ended in
                                  // the first step, the hook would not run.
                                  escaped = app_.backend().input().GetKeyDown(plat::Key::Escape);
                                  plat::Log("the channel said hello");
                              }
                          });
    EXPECT_EQ(o.status, ScriptRunner::Status::Done) << o.err;
    EXPECT_TRUE(escaped);
    // RunScript does not step the bridge, so this call gives it its turn to pass the answers to
    // the receiver.
    bridge.Step();
    // An answer without an argument arrives as an empty string, not as a missing call.
    EXPECT_EQ(answers, (std::vector<std::string>{"LoginCallBack:-1", "PayFailCallBack:"}));
    EXPECT_EQ(plat::GetReachability(), plat::Reachability::None);

    Outcome more = RunScript(app_, "reachability mobile\nexpect-log never logged\n");
    EXPECT_EQ(plat::GetReachability(), plat::Reachability::Mobile);
    EXPECT_EQ(more.status, ScriptRunner::Status::Failed);
    EXPECT_NE(more.err.find("script line 2: expect-log never logged\n  no logged line holds \"never logged\""),
              std::string::npos)
        << more.err;
    // Reachability is global and outlives the script that set it, so the last value is a connected
    // one and later tests in this process do not start on "off" or "mobile".
    EXPECT_EQ(RunScript(app_, "reachability wifi\n").status, ScriptRunner::Status::Done);
    EXPECT_EQ(plat::GetReachability(), plat::Reachability::LocalNetwork);
}

// These lines are refused by Load alone, with no app and no frame, so a typing error near the end
// of a script shows before its first command runs. That covers values as well as names: a range of
// 5 to 1 is turned down because its end lies below its start, and "25 %" because the sign is not a
// number.
TEST(ScriptRunnerLoad, BadLinesAreRefusedWithTheirLineNumber) {
    const char* cases[][2] = {
        {"wait -1", "wait needs a number of seconds"},
        {"wait soon", "wait needs a number of seconds"},
        {"timeout -2", "timeout needs a number of seconds"},
        {"key Space", "key needs Escape, Backspace or Enter"},
        {"reachability 5g", "reachability needs off, mobile or wifi"},
        {"drag vol 10", "drag needs NAME_OR_PATH DX DY"},
        {"drag vol a b", "drag needs NAME_OR_PATH DX DY"},
        {"expect-log", "expect-log needs a text"},
        {"press", "press needs an argument"},
        {"press row extra", "unexpected"},
        {"answer", "answer needs an argument"},
        {"wiat 1", "unknown command"},
        {"wait-until-number note", "wait-until-number needs NAME_OR_PATH MIN [MAX]"},
        {"wait-until-number note 5 1", "wait-until-number needs NAME_OR_PATH MIN [MAX]"},
        {"wait-until-number note 25 %", "wait-until-number needs NAME_OR_PATH MIN [MAX]"},
    };
    for (const auto& [line, why] : cases) {
        SCOPED_TRACE(line);
        ScriptRunner runner;
        std::string error;
        EXPECT_FALSE(runner.Load(std::string("# a comment\nwait 0\n") + line + "\n", &error));
        EXPECT_EQ(error.rfind(std::string("script line 3: ") + line, 0), 0u) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

TEST(DesktopBridgeLogin, AnUnansweredChannelLoginGetsItsFailureAnswer) {
    struct Case {
        const char* method;
        const char* failure;
    };
    // The failure answer depends on the method: "-1" for _WXLogin, an empty argument for the other
    // two.
    for (const Case& c : {Case{"_WXLogin", "-1"}, Case{"FBLogin", ""}, Case{"sdk_login", ""}}) {
        SCOPED_TRACE(c.method);
        plat::DesktopActivityBridge bridge;
        std::vector<std::string> answers;
        bridge.SetReceiver(
            [&](const std::string& callback, const std::string& arg) { answers.push_back(callback + ":" + arg); });
        bridge.SetLoginTimeout(1);
        bridge.Call(c.method);
        // The login's time runs from the first step after the call, here at 10, and not from zero.
        // With a limit of 1 second, 10.9 is still within it and 11 is the moment the failure is
        // due.
        bridge.Step(10);
        bridge.Step(10.9);
        EXPECT_TRUE(answers.empty()) << "still within its time";
        bridge.Step(11);
        EXPECT_EQ(answers, (std::vector<std::string>{std::string("LoginCallBack:") + c.failure}));
        // The failure ends the wait, so a much later step must not send it again.
        bridge.Step(20);
        EXPECT_EQ(answers.size(), 1u) << "answered once";
    }
    // An answer that comes first (the script's) ends the wait.
    plat::DesktopActivityBridge bridge;
    std::vector<std::string> answers;
    bridge.SetReceiver(
        [&](const std::string& callback, const std::string& arg) { answers.push_back(callback + ":" + arg); });
    bridge.SetLoginTimeout(1);
    bridge.Call("_WXLogin");
    bridge.Step(0);
    bridge.Answer("LoginCallBack", "code-7");
    // Five seconds is far past the limit of 1, so a wait still open would add a failure behind
    // "code-7".
    bridge.Step(5);
    EXPECT_EQ(answers, (std::vector<std::string>{"LoginCallBack:code-7"}));
    // A payment gets no failure answer however long it stays open, so the one login answer remains
    // the only entry.
    bridge.Call("GooglePay", {"order", "product"});
    bridge.Step(50);
    EXPECT_EQ(answers.size(), 1u) << "only logins are failed on their own";
}

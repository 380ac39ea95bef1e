/*
 * Tests the headless backend and the node queries without a window, on small screens parsed from
 * JSON. Input goes through the same path as a user's: a click or typed text is aimed at a named
 * node, and the result tells whether it arrived, was blocked or met no handler. Frames run only
 * when a test asks for them, so time, key presses and the freeing of destroyed objects can be
 * checked frame by frame. A destroyed object reads as none through its Ref at once, while its
 * memory lasts until the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/NodeQuery.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/app/HeadlessApp.h"

using namespace plat;
using kelvaro::test::HeadlessApp;

namespace {

// The mask is the last child and its anchors stretch it over the whole screen, so once active it
// lies over the button and the input. It starts hidden.
const char* kLogin = R"({"root": {"name": "Login", "rect": {"size": [1280, 720]}, "children": [
  {"name": "panel", "children": [
    {"name": "userNameInput", "rect": {"position": [0, 100], "size": [300, 40]},
     "input": {"characterLimit": 5}, "children": [{"name": "Text", "text": {}}, {"name": "Placeholder", "text": {"text": "Name"}}]},
    {"name": "loginBtn", "rect": {"position": [0, -100], "size": [200, 60]}, "button": {},
     "children": [{"name": "label", "text": {"text": "Log in"}}]}]},
  {"name": "WaitMask", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "blocker": {}, "children": [{"name": "WaitText", "text": {"text": "Waiting"}}]}
]}})";

// A scene that closes itself from one of its own methods, then keeps
// touching its members (as a scene's method does after OpenScene returns).
struct SelfClosingScene : Component {
    int counter = 0;
    void Close() {
        // Destroy only marks the object here; the increment after it still writes to live memory
        // because the freeing waits for the end of the frame.
        object()->Destroy();
        ++counter;
    }
};

}  // namespace

TEST(HeadlessBackend, ClickUnderOverlayDoesNothingAndTypingFillsTheInput) {
    HeadlessApp app;
    ASSERT_TRUE(app.Show(kLogin)) << app.lastError();
    std::vector<std::string> calls;
    auto* btn = app.Find("loginBtn")->GetComponent<Button>();
    btn->onPointerDown = [&] { calls.push_back("down"); };
    btn->onPointerUp = [&] { calls.push_back("up"); };
    btn->onClick = [&] { calls.push_back("click"); };
    std::vector<std::string> changes;
    app.Find("userNameInput")->GetComponent<InputField>()->onValueChanged = [&](const std::string& t) {
        changes.push_back(t);
    };

    // The limit of 5 counts characters, not bytes: the two Chinese characters and "abc" fit,
    // though they take nine bytes in UTF-8, and "def" is cut.
    EXPECT_EQ(app.Type("userNameInput", "玩家abcdef"), Input::Result::Clicked);
    EXPECT_EQ(app.TextOf("userNameInput"), "玩家abc");
    EXPECT_EQ(changes.back(), "玩家abc");
    EXPECT_EQ(app.Click("loginBtn"), Input::Result::Clicked);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));

    app.Find("Login")->Find("WaitMask")->SetActive(true);
    calls.clear();
    changes.clear();
    EXPECT_EQ(app.Click("loginBtn"), Input::Result::Blocked);
    // The label has no handler of its own, so the answer is NoHandler rather than Blocked, even
    // under the mask.
    EXPECT_EQ(app.Click("panel/loginBtn/label"), Input::Result::NoHandler);
    EXPECT_EQ(app.Type("userNameInput", "x"), Input::Result::Blocked);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(app.TextOf("WaitText"), "Waiting");
}

TEST(HeadlessBackend, DestroyFromInsideHandlersIsSafe) {
    HeadlessApp app;
    ASSERT_TRUE(app.Show(kLogin)) << app.lastError();
    Object* btnObj = app.Find("loginBtn");
    auto* btn = btnObj->GetComponent<Button>();
    Ref<Object> handle = RefOf(btnObj);
    std::vector<std::string> calls;
    // Destroyed on pointer down: up and click never come, the handles read none at once.
    btn->onPointerDown.Set(handle, [&, btnObj] {
        // The raw pointer may still be used inside the handler, but the Ref already reads none on
        // the next line.
        btnObj->Destroy();
        calls.push_back(handle ? "alive" : "none");
    });
    btn->onClick = [&] { calls.push_back("click"); };
    // The press had reached the button before it was destroyed, so the click still counts as
    // delivered.
    EXPECT_EQ(app.Click("loginBtn"), Input::Result::Clicked);
    EXPECT_EQ(calls, (std::vector<std::string>{"none"}));
    EXPECT_EQ(app.Find("loginBtn"), nullptr);
    app.Frame();
    EXPECT_EQ(Object::PendingDestroyed(), 0u);

    // A scene destroys itself from its own method and carries on safely
    // until the end of the frame.
    Object* scene = app.Find("Login");
    auto* s = scene->AddComponent<SelfClosingScene>();
    Ref<SelfClosingScene> sceneRef = RefOf(s);
    // This step stays set for the later frames of the test, so the check on sceneRef keeps it from
    // closing a scene that is gone.
    app.backend().SetRootStep([&](float) {
        if (sceneRef) sceneRef->Close();
    });
    app.Frame();
    EXPECT_FALSE(sceneRef);
    EXPECT_EQ(app.canvas().ChildCount(), 0u);

    // Callbacks and tweens of the dead: nothing is called or touched.
    ASSERT_TRUE(app.Show(kLogin));
    Object* panel = app.Find("panel");
    int called = 0;
    Slot<> slot;
    slot.Set(RefOf(panel), [&] { ++called; });
    Tween::MoveLocalX(RectTransform::Of(panel), 300, 1).OnEnd([&] { ++called; });
    app.Frame();
    // The tween has run for one frame and is still under way. The slot then refuses the call
    // because its owner is dead, and the two seconds run below go past the tween's end without its
    // OnEnd.
    panel->Destroy();
    EXPECT_FALSE(slot());
    app.RunFor(2);
    EXPECT_EQ(called, 0);
}

TEST(HeadlessBackend, FramesFromTheClockAndEscapeForOneFrame) {
    HeadlessApp app;
    std::vector<std::pair<float, bool>> seen;
    app.backend().SetRootStep([&](float now) { seen.emplace_back(now, Input::Current().GetKeyDown(Key::Escape)); });
    app.Frame(0.5);
    app.backend().PressKey(Key::Escape);
    app.Frame(0.25);
    app.Frame(0.25);
    // These times have exact binary values, so comparing floats for equality holds. The key
    // pressed before the second frame is down in that frame alone.
    EXPECT_EQ(seen, (std::vector<std::pair<float, bool>>{{0.5f, false}, {0.75f, true}, {1.0f, false}}));

    // Without an injected clock, time moves 1/fps a frame.
    HeadlessBackend own(10);
    std::vector<float> times;
    own.SetRootStep([&](float now) { times.push_back(now); });
    own.RunFor(0.3);
    // At 10 frames a second the steps fall at 0, 0.1, 0.2 and 0.3, so both ends are included.
    EXPECT_EQ(times.size(), 4u);
    EXPECT_FLOAT_EQ(times.back(), 0.3f);
    own.SetScreenSize(1024, 768);
    EXPECT_EQ(own.screenWidth(), 1024);
    EXPECT_EQ(own.canvas().screenHeight(), 768);
}

TEST(NodeQuery, FindsShownNodesByNameOrPathAndDumps) {
    HeadlessApp app;
    ASSERT_TRUE(app.Show(kLogin));
    EXPECT_EQ(app.Find("WaitText"), nullptr);  // under a hidden node
    EXPECT_EQ(app.Find("Login/panel/loginBtn"), app.Find("loginBtn"));
    EXPECT_EQ(app.Find("panel/label"), nullptr);  // not a direct child
    EXPECT_EQ(app.TextOf("loginBtn"), "Log in");  // a descendant's text
    std::string dump = DumpShownTree(app.canvas());
    // Each level is indented two spaces more than its parent, and the widget's kind follows the
    // name in brackets.
    EXPECT_NE(dump.find("      loginBtn [Button]\n        label [Text] \"Log in\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("WaitMask"), std::string::npos);
}

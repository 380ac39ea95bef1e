/*
 * Drives the wait mask and the tip pages of a real shell root through a headless app and checks
 * what a user would see: texts, blocked touches, closed pages. A fresh root is built for each
 * test, and the overlays are reached through its scene manager. Time moves only when a test calls
 * Frame, so dot counts follow exactly from the steps taken. The mask needs SetData before Open,
 * since it hangs below the parent given there. Both tip pages share one isClear flag and one pair
 * of callbacks, which is why the press tests look at both pages together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/SoundMgr.h"
#include "tests/shell/ShellTestRoot.h"

namespace {

using shelltest::ShellRoot;

class Overlays : public ::testing::Test {
protected:
    // The fatal assertion keeps a test body from running when the root could not be built; the
    // accessors below dereference pointers that exist only after Create.
    void SetUp() override { ASSERT_TRUE(shell.Create()) << shell.error(); }
    SceneTip& tip() { return *shell.scenes().tip; }
    SceneWaitMask& mask() { return *shell.scenes().waitMask; }
    ShellRoot shell;
};

TEST_F(Overlays, WaitMaskDotsGrowOncePerSecondThroughSevenStates) {
    mask().SetData(shell.lab().canvasRoot.get(), -1);
    mask().Open("");
    ASSERT_TRUE(mask().mask);
    EXPECT_EQ(shell.app().TextOf("TipText"), "等待中");
    EXPECT_EQ(shell.app().TextOf("WaitText"), "");
    // The second argument of SetData comes back as the local z of the mask.
    EXPECT_EQ(plat::RectTransform::Of(mask().mask.get())->localPosition().z, -1);

    std::vector<std::string> seen;
    for (int step = 0; step < 14; ++step) {
        shell.app().Frame(1.0);
        seen.push_back(shell.app().TextOf("WaitText"));
    }
    // Six ticks add a dot each and the seventh empties the text instead of adding another.
    // Fourteen one-second frames therefore run the cycle exactly twice, which also proves that it
    // starts over cleanly.
    const std::vector<std::string> cycle = {".", "..", "...", "....", ".....", "......", ""};
    std::vector<std::string> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(seen, twice);

    // Under a second nothing moves.
    shell.app().Frame(0.5);
    EXPECT_EQ(shell.app().TextOf("WaitText"), "");
}

TEST_F(Overlays, SecondOpenChangesTheMessageAndKeepsTheDots) {
    mask().SetData(shell.lab().canvasRoot.get(), 0);
    mask().Open("first");
    shell.app().Frame(1.0);
    shell.app().Frame(1.0);
    plat::Ref<plat::Object> first = mask().mask;
    // Reopening must not restart the count. Two seconds have given "..", the start time stays as
    // it was, and so the next second gives "..." rather than a single dot.
    float started = mask().startWaitTime;
    mask().Open("second");
    EXPECT_EQ(mask().mask, first);
    EXPECT_EQ(shell.app().TextOf("TipText"), "second");
    EXPECT_EQ(shell.app().TextOf("WaitText"), "..");
    EXPECT_EQ(mask().startWaitTime, started);
    shell.app().Frame(1.0);
    EXPECT_EQ(shell.app().TextOf("WaitText"), "...");
}

TEST_F(Overlays, WaitMaskNeedsAParentAndClearKeepsItsPlace) {
    mask().Open("nowhere");  // no parent set yet
    EXPECT_FALSE(mask().mask);

    plat::Object* panel = shell.lab().canvasRoot->AddChild("panel");
    mask().SetData(panel, -1);
    mask().Open("x");
    ASSERT_TRUE(mask().mask);
    EXPECT_EQ(mask().mask->parent(), panel);
    // The mask swallows touches over the whole screen.
    plat::Object* button = shell.lab().canvasRoot->AddChild("under");
    button->AddComponent<plat::Button>();
    // The button was added after the panel that holds the mask. Moving it to the front of the
    // sibling list puts it beneath the panel, so the click has to get through the mask and ends as
    // Blocked.
    button->SetSiblingIndex(0);
    EXPECT_EQ(shell.app().backend().Click(*button), plat::Input::Result::Blocked);

    mask().Clear();
    EXPECT_FALSE(mask().mask);
    EXPECT_FALSE(mask().waitText);
    // Clear drops the mask and its text reference but keeps the parent and depth, so these outlive
    // a single showing.
    EXPECT_EQ(mask().root.get(), panel);
    EXPECT_EQ(mask().posZ, -1);

    // A parent destroyed in the meantime reads as missing.
    panel->Destroy();
    mask().Open("x");
    EXPECT_FALSE(mask().mask);
}

TEST_F(Overlays, OnlyMaskHidesBothTexts) {
    mask().SetData(shell.lab().canvasRoot.get(), 0);
    mask().OpenOnlyMask();
    ASSERT_TRUE(mask().mask);
    // A lookup that returns null for both names is how the test sees the texts as hidden while the
    // mask itself exists.
    EXPECT_EQ(shell.app().Find("TipText"), nullptr);
    EXPECT_EQ(shell.app().Find("WaitText"), nullptr);
}

// How a press ends, by page, isClear and callback.
TEST_F(Overlays, TipPressTable) {
    // Each row opens one or two pages, presses one button and states whether the pages survive.
    // With two pages open, the OK button is named with its page in front, because the first page
    // has an okBtn as well.
    struct Case {
        const char* what;
        bool twoPages;  // both pages open, press on the OK/Cancel page
        const char* button;
        bool isClear;
        bool withCallback;
        bool pagesRemain;
    };
    const Case cases[] = {
        {"ok, keep", false, "okBtn", false, true, true},
        {"ok, clear", false, "okBtn", true, true, false},
        {"ok without callback, clear", false, "okBtn", true, false, false},
        {"both pages, ok on the second, clear", true, "SceneTipPage1/okBtn", true, true, false},
        {"both pages, cancel, clear", true, "cancelBtn", true, true, false},
        {"both pages, cancel, keep", true, "cancelBtn", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows that keep the tip leave a page open, so each row starts by clearing it. The
        // callbacks are set after this call so that clearing cannot affect them.
        tip().Clear();
        int okRuns = 0, cancelRuns = 0;
        if (c.withCallback) {
            tip().okBtnClickFun = [&] { ++okRuns; };
            tip().cancelBtnClickFun = [&] { ++cancelRuns; };
        }
        tip().OpenTip("one", c.isClear);
        if (c.twoPages) tip().OpenTip1("two", c.isClear);
        EXPECT_EQ(shell.app().TextOf("SceneTipPage/tipText"), "one");

        ASSERT_EQ(shell.app().Click(c.button), plat::Input::Result::Clicked);
        // The conversion to std::string makes this a comparison of text; two const char pointers
        // would be compared by address.
        bool cancel = std::string(c.button) == "cancelBtn";
        if (c.withCallback) {
            // A press runs the callback of its own button once and leaves the other alone.
            EXPECT_EQ(okRuns, cancel ? 0 : 1);
            EXPECT_EQ(cancelRuns, cancel ? 1 : 0);
        }
        EXPECT_EQ(static_cast<bool>(tip().tipPage), c.pagesRemain);
        if (c.twoPages) {
            EXPECT_EQ(static_cast<bool>(tip().tipPage1), c.pagesRemain);
        }
        // Callbacks stay exactly when the tip stays.
        if (c.withCallback) {
            EXPECT_EQ(static_cast<bool>(tip().okBtnClickFun), c.pagesRemain);
            EXPECT_EQ(static_cast<bool>(tip().cancelBtnClickFun), c.pagesRemain);
        }
        shell.app().Frame();
    }
}

TEST_F(Overlays, TipCallbackDecidesWhetherThePressCloses) {
    // Opened with isClear true, the callback keeps the tip open while its request runs.
    tip().okBtnClickFun = [&] { tip().SetIsClear(false); };
    tip().OpenTip("sending", true);
    // Checking for silence first ties the sound found after the click to that press.
    ASSERT_FALSE(Kelvaro::sound->btnSound->IsPlaying());
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(tip().tipPage);
    EXPECT_TRUE(Kelvaro::sound->btnSound->IsPlaying());  // every page button clicks
    tip().Clear();
    EXPECT_FALSE(tip().tipPage);

    // A callback that opens a new page with isClear true sees it closed by the same press.
    tip().okBtnClickFun = [&] { tip().OpenTip1("next", true); };
    tip().OpenTip("first", false);
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(tip().tipPage);
    EXPECT_FALSE(tip().tipPage1);
}

TEST_F(Overlays, OpeningAnOpenPageOnlyReplacesItsText) {
    tip().OpenTip("a", true);
    plat::Ref<SceneTipPage> page = tip().tipPage;
    int ran = 0;
    tip().okBtnClickFun = [&] { ++ran; };
    tip().OpenTip("b", false);
    // The same page object stays, while the text goes from "a" to "b" and isClear from true to
    // false: the latest call decides how the next press ends.
    EXPECT_EQ(tip().tipPage, page);
    EXPECT_EQ(shell.app().TextOf("tipText"), "b");
    EXPECT_FALSE(tip().isClear);
    EXPECT_TRUE(tip().okBtnClickFun);  // opening never touches the callbacks

    // A missing page template shows nothing but still sets isClear.
    tip().Clear();
    shell.lab().tipObj1 = nullptr;
    tip().OpenTip1("c", false);
    EXPECT_FALSE(tip().tipPage1);
    EXPECT_FALSE(tip().isClear);
}

}  // namespace

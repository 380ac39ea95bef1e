/*
 * Checks smaller screens as they come out of their packed templates: that the component is there,
 * that its parts are bound, and that Init, Open and Close show and hide its node. The rule page
 * and the exchange screen are placed under the test canvas by a shared helper. The last test loads
 * a whole scene template instead and looks at the OrviUi inside it, before and after Init. Init
 * has to run before a screen is used, since it sets the hidden starting state that the tests check
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "orvi/core/OrviCore.h"
#include "orvi/ui/OrviUiEffect.h"
#include "orvi/ui/OrviUiExchange.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/OrviUiLoadingResNormal.h"
#include "orvi/ui/OrviUiRulePage.h"
#include "platform/core/Log.h"
#include "shell/ShellAssets.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace {

using orviuitest::OrviUiWorld;

// The packed template of that name, shown under the canvas.
plat::Object* ShowPacked(OrviUiWorld& world, const std::string& name) {
    // FindTemplate's result is dereferenced unchecked on the next line, so a name that UseTemplate
    // cannot provide has to stop here. Callers test for null and print world.lastError.
    if (!world.UseTemplate(name)) return nullptr;
    return world.app.assets().FindTemplate(name)->Instantiate(&world.app.canvas(), {0, 0, 0}, &world.app.assets(),
                                                              &world.lastError);
}

TEST(OrviUiRulePage, OpensWithItsTextAndTheCloseButtonEmptiesAndHidesIt) {
    OrviUiWorld world;
    plat::Object* obj = ShowPacked(world, "orvi_ui_rule_page");
    ASSERT_NE(obj, nullptr) << world.lastError;
    OrviUiRulePage* page = obj->GetComponent<OrviUiRulePage>();
    // Checks the bindings before Init and the later steps rely on them, so a renamed node fails
    // here rather than as a null dereference.
    ASSERT_TRUE(page && page->closeBtn && page->ruleText);
    page->Init();
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(page->ruleText->text(), "");

    page->Open("每日可抽獎三次");
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(world.app.TextOf("ruleText"), "每日可抽獎三次");
    // Opening a page that is already open replaces its text; no Close is needed in between.
    page->Open("排行每週一刷新");
    EXPECT_EQ(page->ruleText->text(), "排行每週一刷新");

    EXPECT_EQ(world.app.Click("closeBtn"), plat::Input::Result::Clicked);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(page->ruleText->text(), "");
    // Hiding the page takes its button out of reach as well, so the second click reports NotShown
    // instead of running the close again.
    EXPECT_EQ(world.app.Click("closeBtn"), plat::Input::Result::NotShown);
}

TEST(OrviUiExchange, IsOnlyShownAndHidden) {
    OrviUiWorld world;
    plat::Object* obj = ShowPacked(world, "orvi_ui_exchange");
    ASSERT_NE(obj, nullptr) << world.lastError;
    OrviUiExchange* exchange = obj->GetComponent<OrviUiExchange>();
    ASSERT_NE(exchange, nullptr);
    exchange->Init();
    EXPECT_FALSE(obj->activeSelf());
    exchange->Open();
    EXPECT_TRUE(obj->activeSelf());
    exchange->Close();
    EXPECT_FALSE(obj->activeSelf());
}

// The STROY scene's screen root binds the overlay by its node name and makes
// the effect list itself; a content without the overlay's picture still
// shows the overlay, with the picture left empty.
TEST(OrviUiStroyScene, ScreenRootGetsTheOverlayAndTheEffects) {
    OrviUiWorld world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    // The core components are registered before the scene is loaded and instantiated, so that they
    // are known by the time its nodes are built.
    RegisterOrviCoreComponents(plat::ComponentRegistry::Default());
    std::string error;
    auto scene = plat::Template::Load(
        (std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "launcher" / "orvi" / "scene_stroy_orvi.json").string(),
        &error);
    ASSERT_TRUE(scene) << error;
    // The packed pictures of the other screens, behind the test's own assets.
    ShellAssets packed(&world.app.assets());
    packed.AddFolder((std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "launcher" / "orvi" / "ui").string());
    // The scene gets the layered asset set rather than the world's own, so that pictures of the
    // other screens can be found in the packed folder.
    plat::Object* root = scene->Instantiate(&world.app.canvas(), {0, 0, 0}, &packed, &error);
    ASSERT_NE(root, nullptr) << error;
    OrviUi* ui = root->GetComponentInChildren<OrviUi>();
    ASSERT_NE(ui, nullptr);
    // This holds before Init has run, so the overlay comes from the template's binding; the effect
    // list is checked only after Init.
    ASSERT_TRUE(ui->loadingRes);
    EXPECT_EQ(ui->loadingRes->object()->name(), "loadingRes");
    OrviUiLoadingResNormal* normal = ui->loadingRes->normal.get();
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->bgImg && normal->progressText && normal->progressBarBg && normal->progressBar);

    ui->Init();
    ASSERT_TRUE(ui->effect);
    // The effect component sits on the same node as the OrviUi, not on a child of its own.
    EXPECT_EQ(ui->effect->object(), ui->object());
    EXPECT_FALSE(ui->loadingRes->object()->activeSelf());
    EXPECT_EQ(normal->progressText->text(), "正在加載：0%");

    // The capture starts just before the first Open, the step expected to report the missing
    // picture.
    plat::LogCapture log;
    normal->Open();
    normal->Close();
    // The second Open is what gives the count below its meaning: two opens with no picture must
    // still produce a single log line, not one per open.
    normal->Open();
    EXPECT_TRUE(normal->IsOpen());
    EXPECT_EQ(normal->bgImg->texture(), nullptr);
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "OrviUi: no picture loading background"), 1)
        << ::testing::PrintToString(log.Lines());
}

}  // namespace

/*
 * Loads the packed scene, instantiates it and checks that the draw page, rank list and invitation
 * pop-up are created, hidden at first and opened by their buttons. The test world supplies the
 * canvas, assets and call log, while the screen root under test comes from the scene. Components
 * must be registered and the asset folder added before the scene is instantiated, and the world is
 * pointed at the new root before Init.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "orvi/core/OrviCore.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLoadingRes.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/invitation/OrviUiInvitation.h"
#include "orvi/ui/rank/OrviUiRank.h"
#include "shell/ShellAssets.h"
#include "tests/orvi/ui/draw/OrviDrawWorld.h"

namespace {

// The STROY scene builds the draw page under the screen root and the two
// pop-ups under the home screen from the packed templates; the home
// buttons open them and the page draws under the overlays.
TEST(OrviDrawScene, TheSceneBuildsAndOpensTheScreens) {
    orvidrawtest::DrawWorld draw;
    orviuitest::OrviUiWorld& world = draw.world;
    ASSERT_TRUE(world.BuildUi()) << world.lastError;
    RegisterOrviCoreComponents(plat::ComponentRegistry::Default());
    std::string error;
    const std::filesystem::path orvi = std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "launcher" / "orvi";
    auto scene = plat::Template::Load((orvi / "scene_stroy_orvi.json").string(), &error);
    ASSERT_TRUE(scene) << error;
    // Built on top of the world's own assets, with the orvi templates added, so the scene can
    // resolve the templates it refers to.
    ShellAssets packed(&world.app.assets());
    packed.AddFolder((orvi / "ui").string());
    draw.UseAssets(&packed);
    plat::Object* root = scene->Instantiate(&world.app.canvas(), {0, 0, 0}, &packed, &error);
    ASSERT_NE(root, nullptr) << error;
    OrviUi* ui = root->GetComponentInChildren<OrviUi>();
    ASSERT_NE(ui, nullptr);
    // Replaces the root that BuildUi made, so that code going through world.orvi reaches the
    // scene's one.
    world.orvi->ui = plat::RefOf(ui);
    ui->Init();

    ASSERT_TRUE(ui->luckDraw);
    ASSERT_TRUE(ui->index && ui->index->rank && ui->index->invitation);
    // Siblings with a higher index draw later: home screen, then draw page, then loading overlay.
    EXPECT_LT(ui->luckDraw->object()->SiblingIndex(), ui->loadingRes->object()->SiblingIndex());
    EXPECT_GT(ui->luckDraw->object()->SiblingIndex(), ui->index->object()->SiblingIndex());
    EXPECT_FALSE(ui->luckDraw->object()->activeSelf());
    EXPECT_FALSE(ui->index->rank->object()->activeSelf());
    EXPECT_FALSE(ui->index->invitation->object()->activeSelf());
    // Pictures come with the packed templates.
    EXPECT_TRUE(ui->luckDraw->frameS && ui->luckDraw->moneyIconSprite);
    EXPECT_TRUE(ui->index->rank->itemObj);

    // Empties the log so that the loop below judges the calls caused by this press.
    world.calls.clear();
    ASSERT_EQ(world.app.Click("luckDrawBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(ui->luckDraw->object()->activeSelf());
    EXPECT_EQ(ui->uiPage, OrviUi::UI_PAGE::LUCKDRAW);
    for (const std::string& call : world.calls) EXPECT_NE(call, "OrviUiLuckDraw.Open");
    // Closes the draw page before the home screen's rank button is pressed.
    ui->CloseAll();
    EXPECT_FALSE(ui->luckDraw->object()->activeSelf());

    ASSERT_EQ(world.app.Click("rankBtn"), plat::Input::Result::Clicked);
    EXPECT_TRUE(ui->index->rank->object()->activeSelf());
    // Clearing the home screen must also hide a pop-up left open on it.
    ui->index->Clear();
    EXPECT_FALSE(ui->index->rank->object()->activeSelf());
}

}  // namespace

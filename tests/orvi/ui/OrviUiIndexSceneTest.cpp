#include <gtest/gtest.h>

#include <set>
#include <string>

#include "orvi/core/OrviResources.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "orvi/ui/OrviUiIndexTopMenu.h"
#include "orvi/ui/OrviUiMyInfo.h"
#include "orvi/ui/OrviUiMyInfoItem.h"
#include "orvi/ui/story/OrviUiStroySettlement.h"
#include "orvi/ui/story/OrviUiStroySettlementValue.h"
#include "shell/DataStroy.h"
#include "shell/MyRawImgVideoPlayer.h"
#include "shell/SoundMgr.h"
#include "tests/orvi/core/OrviRootFixture.h"

namespace {

class OrviUiIndexScene : public orvitest::OrviRootFixture {};

// The packed STROY scene carries the home screen under the screen root: the
// root finds it by its node, initialises it first and opens on it.
TEST_F(OrviUiIndexScene, TheGameSceneOpensOnTheHomeScreen) {
    // The game list's choice.
    Kelvaro::dataMgr->stroy->SaveStroyID(2);
    Orvi& root = Open();
    ASSERT_TRUE(root.ui);
    OrviUi& ui = *root.ui;
    ASSERT_TRUE(ui.index);
    OrviUiIndex& index = *ui.index;
    EXPECT_EQ(ui.uiPage, OrviUi::UI_PAGE::INDEX);
    ASSERT_TRUE(index.videoPlayer && index.videoPlayer->videoImg);
    ASSERT_TRUE(index.girlInfo && index.myInfo && index.bottomRightMenu && index.bgImg);
    ASSERT_TRUE(index.bottomMenu && index.topMenu && index.leftMenu);
    EXPECT_EQ(index.myInfo->itemList.size(), 3u);
    // The music clip comes with the scene's resources and plays.
    ASSERT_TRUE(root.resources && root.resources->bgMusic);
    ASSERT_TRUE(Kelvaro::sound && Kelvaro::sound->bgMusic);
    EXPECT_EQ(Kelvaro::sound->bgMusic->clip(), root.resources->bgMusic);
    EXPECT_TRUE(Kelvaro::sound->bgMusic->IsPlaying());
    // Game 2's bottom row and left column are laid out.
    EXPECT_TRUE(index.bottomMenu->companyBtn->object()->IsActiveInTree());
    EXPECT_FALSE(index.bottomMenu->dailyBtn->object()->IsActiveInTree());
    EXPECT_TRUE(index.leftMenu->rankBtn->object()->IsActiveInTree());
    // Drawn under every other screen of the root.
    EXPECT_EQ(ui.object()->children().front().get(), index.object());
    // The replies' menu refreshes reach the real menus.
    calls.clear();
    ui.IndexBottomMenuUpdateUi();
    ui.IndexTopMenuUpdateUi();
    ui.IndexLeftMenuUpdateUi();
    EXPECT_TRUE(calls.empty());
}

// The packed pictures of the currencies: the home's counters and the story
// settlement's diamonds, gold and favour each show their own.
TEST_F(OrviUiIndexScene, CountersAndRewardValuesShowTheirOwnPictures) {
    Kelvaro::dataMgr->stroy->SaveStroyID(2);
    Orvi& root = Open();
    ASSERT_TRUE(root.ui && root.ui->index && root.ui->index->myInfo && root.ui->stroySettlement);
    auto pictures = [](const auto& rows, auto picture) {
        std::set<std::string> names;
        for (const auto& row : rows) {
            const plat::Image* icon = row->icon.get();
            EXPECT_TRUE(icon->object()->activeSelf() && icon->sprite()) << row->object()->name();
            if (icon->sprite()) names.insert(picture(*icon));
        }
        return names;
    };
    auto name = [](const plat::Image& icon) { return icon.sprite()->name; };
    EXPECT_EQ(pictures(root.ui->index->myInfo->itemList, name).size(), 3u);

    OrviUiStroySettlement& settlement = *root.ui->stroySettlement;
    QuonGamePexoDLL::Reward reward;
    reward.crystal = 5;
    reward.money = 6;
    reward.favor = 7;
    settlement.Open();
    settlement.SetData(&reward, {}, 0, 0);
    const std::set<std::string> shown = pictures(settlement.valueList, name);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown.count("orvi_stroy_settlement_coin")) << "not the template's coin";
}

}  // namespace

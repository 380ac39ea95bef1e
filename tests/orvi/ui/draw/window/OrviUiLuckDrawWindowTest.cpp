/*
 * Opens a desktop window with the software renderer, puts the ten-result draw page in it with its
 * own config and results, and reads the frame back to see that it was really drawn. The stage and
 * all that hangs on it live in an inner block, so they are gone before the window is. A screenshot
 * is also saved to the temporary directory, and its path printed, for a person to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvi/ui/OrviUiIcons.h"
#include "orvi/ui/draw/OrviUiLuckDraw.h"
#include "orvi/ui/draw/OrviUiLuckDrawGirlTenPage.h"
#include "platform/backend/DesktopBackend.h"
#include "tests/orvi/ui/OrviHomeStage.h"
#include "tests/platform/backend/desktop/XvfbDisplay.h"

namespace {

using D = ConfigOrvi::D;

// An itemid of 0 means a reward of gold alone, so its count is 0; others come in twos. Item(0,
// 800) is 800 gold, while Item(1, 0, 4, 5) is item 1 with breakid 4 and breakcount 5.
QuonGamePexoDLL::RewardItem Item(int itemid, int gold = 0, int breakid = 0, int breakcount = 0) {
    QuonGamePexoDLL::RewardItem r;
    r.itemid = itemid;
    r.itemcount = itemid == 0 ? 0 : 2;
    r.gold = gold;
    r.breakid = breakid;
    r.breakcount = breakcount;
    return r;
}

class OrviUiLuckDrawWindow : public desktop_test::WindowSuite {};

// Ten character results over the packed draw page: every cell shows, and
// the window is far from blank.
TEST_F(OrviUiLuckDrawWindow, TenResultsShowInTheWindow) {
    plat::DesktopBackend::Options o;
    o.width = 1280;
    o.height = 720;
    // The software driver and no device audio keep the test from needing a graphics card or a
    // sound device.
    o.renderDriver = "software";
    o.deviceAudio = false;
    std::string error;
    auto win = plat::DesktopBackend::Create(o, &error);
    ASSERT_TRUE(win) << error;
    {
        OrviHomeStage stage(win->CanvasRoot(), "", false);
        ASSERT_TRUE(stage.ui) << stage.error;
        ASSERT_NE(ConfigOrviGame::Current(), nullptr);
        ConfigOrvi& config = *ConfigOrviGame::Current();
        D::OrviBase base;
        base.storyID = 2;
        base.luckdrawGirlOne = 100;
        base.luckdrawGirlTen = 900;
        config.basicInfo.Data = std::vector<D::OrviBase>{base};
        std::vector<D::OrviEquip> items;
        // The third value of each item, 1 to 3, matches a character id below; items 1 and 4 share
        // character 1.
        for (auto [id, type, value, name] : std::vector<std::tuple<int, int, int, std::string>>{
                 {1, 4, 1, "小夏"}, {2, 5, 2, "小秋碎片"}, {3, 4, 3, "小冬"}, {4, 5, 1, "小夏碎片"}}) {
            D::OrviEquip e;
            e.gid = 2;
            e.id = id;
            e.type = type;
            e.typevalue = value;
            e.name = name;
            items.push_back(e);
        }
        config.equip.Data = items;
        std::vector<D::OrviCharacter> characters;
        for (auto [id, quality] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}) {
            D::OrviCharacter c;
            c.gid = 2;
            c.id = id;
            c.quality = quality;
            c.icon = "orvi_index_girl";
            characters.push_back(c);
        }
        config.characterInfo.Data = characters;
        // This hook is global and holds a reference to the stage, so it has to be cleared before
        // the block ends.
        OrviUiIcons::Current().icon = [&stage](std::string_view name) { return stage.assets.FindTexture(name); };

        auto tpl = stage.assets.FindTemplate("orvi_ui_luck_draw");
        ASSERT_TRUE(tpl);
        plat::Object* obj = tpl->Instantiate(stage.ui->object(), {0, 0, 0}, &stage.assets, &error);
        ASSERT_NE(obj, nullptr) << error;
        OrviUiLuckDraw* page = obj->GetComponent<OrviUiLuckDraw>();
        stage.ui->luckDraw = plat::RefOf(page);
        stage.ui->Init();
        stage.ui->OpenUi(OrviUi::UI_PAGE::LUCKDRAW);
        // The list mixes type 4 items, type 5 items and two gold rewards, so the different kinds
        // of cell are all drawn.
        stage.ui->LuckDrawLuckdrawGirlComplete(10, {Item(1), Item(2), Item(3), Item(0, 800), Item(1, 0, 4, 5), Item(4),
                                                    Item(3), Item(0, 120), Item(2), Item(1)});
        // Looks at the parents too, unlike the object's own flag: a cell under a hidden page would
        // fail.
        for (auto& cell : page->girlTenPage->itemList) EXPECT_TRUE(cell->object()->IsActiveInTree());

        // The page has to pass through the frame loop before the capture, or there would be
        // nothing of it to read back.
        for (int i = 0; i < 8; ++i) win->RunFrame();
        plat::Texture shot;
        ASSERT_TRUE(win->CaptureFrame(&shot, &error)) << error;
        const std::string file = (std::filesystem::temp_directory_path() / "kelvaro-orvi-luck-draw.png").string();
        EXPECT_TRUE(win->Screenshot(file, &error)) << error;
        std::cout << "screenshot " << file << "\n";
        std::set<int> colours;
        int black = 0, samples = 0;
        // One pixel in 16 each way: a 1280 by 720 frame gives 80 * 45 = 3600 samples.
        for (int y = 4; y < shot.height; y += 16)
            for (int x = 4; x < shot.width; x += 16) {
                // Four bytes a pixel, row after row; the product is taken in size_t.
                size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
                int r = shot.rgba[i], g = shot.rgba[i + 1], b = shot.rgba[i + 2];
                // Keeps the top five bits of each channel, so tiny shade differences do not count
                // as new colours: 200 and 207 both become 25.
                colours.insert((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
                black += r + g + b < 24;
                ++samples;
            }
        EXPECT_GT(colours.size(), 40u);
        // Of 3600 samples, fewer than 360 may be nearly black.
        EXPECT_LT(black, samples / 10);
        // The hook must not outlive the stage it refers to.
        OrviUiIcons::Current() = {};
    }
    win.reset();
    plat::Object::FreeDestroyed();
}

}  // namespace

/*
 * Opens the packed shop page over a home stage in a real window and judges it by the pixels it
 * shows. Two offers go straight into the game's config table, then the shop template is
 * instantiated, tied to the stage's ui and opened through it. After a few frames the window is
 * captured and probed: a coarse grid tells a drawn page from a blank one, and three fixed points
 * check an offer card and two tabs. The stage hangs on the window's canvas, so it has to go before
 * the window does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvi/ui/shop/OrviUiShop.h"
#include "orvi/ui/shop/OrviUiShopPictures.h"
#include "platform/backend/DesktopBackend.h"
#include "platform/content/ImageDecoder.h"
#include "platform/core/Object.h"
#include "tests/orvi/ui/OrviHomeStage.h"
#include "tests/platform/backend/desktop/XvfbDisplay.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Takes y from the bottom and turns it into a row counted from the top: in a shot 720 high, yUp
// 470 reads row 249. The point must lie inside the shot, as nothing is clamped.
Rgb At(const plat::Texture& shot, int x, int yUp) {
    const int y = shot.height - 1 - yUp;
    const size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
    return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
}

ConfigOrvi::D::OrviShop Offer(int id, int type, int subtype, int price, const std::string& icon) {
    ConfigOrvi::D::OrviShop row;
    row.gid = 2;
    row.id = id;
    row.type = type;
    row.subtype = subtype;
    row.price = price;
    row.icon = icon;
    return row;
}

class OrviUiShopWindow : public desktop_test::WindowSuite {
protected:
    // Runs even when an ASSERT leaves the test early, so the picture source set there does not
    // stay in the shared Current() for a later test.
    void TearDown() override { OrviUiShopPictures::Current() = {}; }
};

TEST_F(OrviUiShopWindow, TheShopShowsItsOffersInAWindow) {
    plat::DesktopBackend::Options o;
    o.width = 1280;
    o.height = 720;
    o.renderDriver = "software";
    o.deviceAudio = false;
    std::string error;
    auto win = plat::DesktopBackend::Create(o, &error);
    ASSERT_TRUE(win) << error;
    {
        OrviHomeStage stage(win->CanvasRoot(), "", false);
        ASSERT_TRUE(stage.ui) << stage.error;
        // The app's built-in offer pictures.
        OrviUiShopPictures::Current().builtIn = [](std::string_view name) {
            return plat::ImageDecoder::DecodeFile(
                std::string(KELVARO_SOURCE_DIR) + "/assets/2images/" + std::string(name) + ".png", std::string(name));
        };
        ConfigOrvi& config = Kelvaro::configMgr->Orvi<ConfigOrviGame>()->store;
        std::vector<ConfigOrvi::D::OrviShop> rows;
        auto first = Offer(111, 1, 1, 150, "icon_diamond_big");
        first.diamond = 300;
        first.firstblood = 300;
        first.priceUSD = 4.99f;
        first.desc = "首充再送300";
        rows.push_back(first);
        auto more = Offer(112, 1, 1, 300, "icon_diamond");
        more.diamond = 680;
        more.priceUSD = 10;
        rows.push_back(more);
        config.shopInfo.Data = rows;

        auto tpl = stage.assets.FindTemplate("orvi_ui_shop");
        ASSERT_TRUE(tpl);
        plat::Object* obj = tpl->Instantiate(stage.ui->object(), {0, 0, 0}, &stage.assets, &error);
        ASSERT_TRUE(obj) << error;
        auto* shop = obj->GetComponent<OrviUiShop>();
        // The page is instantiated by hand, so the ui learns of it through this reference, which
        // is set before Init and OpenUi.
        stage.ui->shop = plat::RefOf(shop);
        stage.ui->Init();
        stage.ui->OpenUi(OrviUi::UI_PAGE::SHOP);
        for (int i = 0; i < 6; ++i) win->RunFrame();

        plat::Texture shot;
        ASSERT_TRUE(win->CaptureFrame(&shot, &error)) << error;
        const std::string file = (std::filesystem::temp_directory_path() / "kelvaro-orvi-shop.png").string();
        EXPECT_TRUE(win->Screenshot(file, &error)) << error;
        std::cout << "screenshot " << file << "\n";

        // Not blank: many colours, little pure black.
        std::set<int> colours;
        int black = 0, samples = 0;
        // The grid has 80 columns and 45 rows, 3600 samples, so fewer than 360 of them may be near
        // black.
        for (int y = 4; y < shot.height; y += 16)
            for (int x = 4; x < shot.width; x += 16) {
                const Rgb c = At(shot, x, y);
                // Keeps the top five bits of each channel, so shades less than 8 apart mostly
                // count as one colour.
                colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
                black += c.r + c.g + c.b < 24;
                ++samples;
            }
        EXPECT_GT(colours.size(), 40u);
        EXPECT_LT(black, samples / 10);
        // The first slot's card is light; the selected diamond tab is pink,
        // the gold tab under it is not.
        const Rgb card = At(shot, 640 - 440 + 110, 360 + 110);
        // The point is x 310, y 470: 330 left of the window's centre and 110 above it.
        EXPECT_TRUE(card.r > 230 && card.g > 215 && card.b > 225) << card.r << "," << card.g << "," << card.b;
        const Rgb on = At(shot, 640 + 540 + 60, 360 - 30 + 210 - 20);
        const Rgb off = At(shot, 640 + 540 + 60, 360 - 30 + 100 - 20);
        // Both tab points have x 1240, with on at y 520 and off at y 410. Green separates them:
        // low on the pink tab, high on the other.
        EXPECT_TRUE(on.r > 200 && on.g < 150) << on.r << "," << on.g << "," << on.b;
        EXPECT_TRUE(off.g > 200) << off.r << "," << off.g << "," << off.b;
        stage.ui->CloseAll();
    }
    win.reset();
    plat::Object::FreeDestroyed();
}

}  // namespace

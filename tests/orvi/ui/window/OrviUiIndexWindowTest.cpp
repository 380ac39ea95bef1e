#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/CommandMgr.h"
#include "orvi/config/ConfigOrviGame.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviResources.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiComponents.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiIndexBottomMenu.h"
#include "orvi/ui/OrviUiIndexLeftMenu.h"
#include "platform/backend/DesktopBackend.h"
#include "platform/core/Object.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "platform/ui/RectTransform.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/ShellAssets.h"
#include "shell/ShellComponents.h"
#include "shell/ShellMediaKinds.h"
#include "shell/SoundMgr.h"
#include "tests/orvi/ui/OrviHomeStage.h"
#include "tests/platform/backend/desktop/XvfbDisplay.h"
#include "tests/support/app/TempDir.h"

namespace {

using plat::Vec2;
using plat::Vec3;

// A short gradient video for the home screen's background, made once with
// ffmpeg in a folder of this process's own; empty when ffmpeg fails.
const std::string& HomeVideo() {
    static const testsupport::TempDir dir;
    static const std::string file = [] {
        std::string video = dir / "home.mp4";
        std::string cmd =
            "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
            "gradients=size=320x180:rate=25:duration=2:c0=0x3a1d5f:c1=0xf0a0c0 -c:v mpeg4 -pix_fmt yuv420p '" +
            video + "'";
        return std::system(cmd.c_str()) == 0 ? video : std::string();
    }();
    return file;
}

struct Rgb {
    int r, g, b;
};

// The packed home screen of game 2 in a window of that size, over a test
// video, with the real pictures from the launcher's folder.
class IndexWindow {
public:
    IndexWindow(int width, int height) {
        plat::DesktopBackend::Options o;
        o.width = width;
        o.height = height;
        o.renderDriver = "software";
        o.deviceAudio = false;
        win = plat::DesktopBackend::Create(o, &error);
        if (!win) return;
        stage = std::make_unique<OrviHomeStage>(win->CanvasRoot(), HomeVideo(), true);
        orvi = stage->orvi;
        ui = stage->ui;
        index = stage->index;
        error = stage->error;
        if (!index) return;
        orvi->data->role->favor = 520;
        ui->Init();
        ui->UpdateUi();
    }
    ~IndexWindow() {
        stage.reset();
        win.reset();
        plat::Object::FreeDestroyed();
    }

    // The pixel at a screen point (y up), as the window shows it.
    Rgb At(const plat::Texture& shot, Vec2 p) const {
        int x = static_cast<int>(p.x), y = shot.height - 1 - static_cast<int>(p.y);
        size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
    }

    std::unique_ptr<plat::DesktopBackend> win;
    std::unique_ptr<OrviHomeStage> stage;
    Orvi* orvi = nullptr;
    OrviUi* ui = nullptr;
    OrviUiIndex* index = nullptr;
    std::string error;
};

// A point of a menu (canvas units from its centre) on the screen.
Vec2 Apply(const plat::Affine2& m, Vec2 p) { return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty}; }

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class OrviUiIndexWindow : public desktop_test::WindowSuite {};

TEST_F(OrviUiIndexWindow, TheHomeScreenShowsItsMenusWhereTheLayoutPutsThemAtBothSizes) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        IndexWindow w(width, height);
        ASSERT_TRUE(w.win && w.index) << w.error;
        for (int i = 0; i < 12; ++i) w.win->RunFrame();
        plat::Texture shot;
        ASSERT_TRUE(w.win->CaptureFrame(&shot, &w.error)) << w.error;
        ASSERT_EQ(shot.width, width);
        ASSERT_EQ(shot.height, height);
        std::string file = (std::filesystem::temp_directory_path() / ("kelvaro-orvi-index-" + size + ".png")).string();
        EXPECT_TRUE(w.win->Screenshot(file, &w.error)) << w.error;
        std::cout << "screenshot " << file << "\n";

        // Not blank: many colours over the whole window, little pure black.
        std::set<int> colours;
        int black = 0, samples = 0;
        for (int y = 4; y < height; y += 16)
            for (int x = 4; x < width; x += 16) {
                Rgb c = w.At(shot, {static_cast<float>(x), static_cast<float>(y)});
                colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
                black += c.r + c.g + c.b < 24;
                ++samples;
            }
        EXPECT_GT(colours.size(), 40u);
        EXPECT_LT(black, samples / 10);

        // Game 2's eight bottom buttons, from the start position along x by
        // half a button + 50: the button tile's middle colour at each place.
        const OrviUiIndexBottomMenu& bottom = *w.index->bottomMenu;
        const plat::Affine2 toScreen = plat::RectTransform::Of(bottom.object())->WorldMatrix();
        const plat::Button* order[] = {bottom.companyBtn.get(), bottom.barrierBtn.get(), bottom.luckDrawBtn.get(),
                                       bottom.messageBtn.get(), bottom.galleryBtn.get(), bottom.bagBtn.get(),
                                       bottom.shopBtn.get(),    bottom.mailBtn.get()};
        float x = OrviUiIndexBottomMenu::BTN_START_POS.x;
        for (const plat::Button* btn : order) {
            ASSERT_TRUE(btn);
            Vec2 p = Apply(toScreen, {x, OrviUiIndexBottomMenu::BTN_START_POS.y});
            ASSERT_TRUE(p.x > 0 && p.x < width && p.y > 0 && p.y < height) << btn->object()->name();
            EXPECT_TRUE(Near(w.At(shot, p), {125, 80, 205}, 24)) << btn->object()->name();
            x += plat::RectTransform::Of(btn->object())->width() / 2 + OrviUiIndexBottomMenu::BTN_SPACE_X;
        }
        // Just past the last button there is no tile.
        Vec2 past = Apply(toScreen, {x + 10, OrviUiIndexBottomMenu::BTN_START_POS.y});
        EXPECT_FALSE(Near(w.At(shot, past), {125, 80, 205}, 24));

        // The left column: sign-in, activities, ranking, down y by half a
        // button + 50; the round icon's light face above its label.
        const OrviUiIndexLeftMenu& left = *w.index->leftMenu;
        const plat::Affine2 leftToScreen = plat::RectTransform::Of(left.object())->WorldMatrix();
        float y = OrviUiIndexLeftMenu::BTN_START_POS.y;
        for (const plat::Button* btn : {left.signBtn.get(), left.activityBtn.get(), left.rankBtn.get()}) {
            Vec2 p = Apply(leftToScreen, {OrviUiIndexLeftMenu::BTN_START_POS.x, y + 20});
            Rgb c = w.At(shot, p);
            EXPECT_TRUE(c.r > 200 && c.g > 170 && c.b > 180)
                << btn->object()->name() << " " << c.r << "," << c.g << "," << c.b;
            y -= plat::RectTransform::Of(btn->object())->height() / 2 + OrviUiIndexLeftMenu::BTN_SPACE_Y;
        }
    }
}

}  // namespace

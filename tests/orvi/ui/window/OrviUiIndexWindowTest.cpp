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
#include "tests/platform/backend/desktop/XvfbDisplay.h"

namespace {

using plat::Vec2;
using plat::Vec3;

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
        auto& registry = plat::ComponentRegistry::Default();
        RegisterShellComponents(registry);
        RegisterShellMediaKinds(registry);
        RegisterOrviUiComponents(registry);
        assets.AddFolder(std::string(KELVARO_SOURCE_DIR) + "/assets/launcher/orvi/ui");

        plat::Object* managers = win->CanvasRoot().AddChild("managers");
        auto* sceneMgr = managers->AddComponent<SceneMgr>();
        auto* configMgr = managers->AddComponent<ConfigMgr>();
        auto* dataMgr = managers->AddComponent<DataMgr>();
        auto* commandMgr = managers->AddComponent<CommandMgr>();
        auto* resources = managers->AddComponent<ResourcesMgr>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        auto* sound = managers->AddComponent<SoundMgr>();
        sound->Init();
        configMgr->orvi = std::make_unique<ConfigOrviGame>();
        ConfigOrvi& config = configMgr->Orvi<ConfigOrviGame>()->store;
        config.sources.gameID = [] { return 2; };
        dataMgr->stroy = std::make_unique<DataStroy>();
        dataMgr->stroy->SaveStroyID(2);
        commandMgr->orvi = std::make_unique<CommandOrvi>();
        resources->load = std::make_unique<ResourcesLoad>();
        lab->canvasRoot = plat::RefOf(&win->CanvasRoot());
        resources->lab = plat::RefOf(lab);
        Kelvaro::sceneMgr = plat::RefOf(sceneMgr);
        Kelvaro::configMgr = plat::RefOf(configMgr);
        Kelvaro::dataMgr = plat::RefOf(dataMgr);
        Kelvaro::commandMgr = plat::RefOf(commandMgr);
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        Kelvaro::sound = plat::RefOf(sound);

        std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvaro-index-window";
        std::filesystem::create_directories(dir);
        std::string video = (dir / "home.mp4").string();
        std::string cmd =
            "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
            "gradients=size=320x180:rate=25:duration=2:c0=0x3a1d5f:c1=0xf0a0c0 -c:v mpeg4 -pix_fmt yuv420p '" +
            video + "'";
        if (std::system(cmd.c_str()) == 0) resources->load->SaveVideo("home", video);
        ConfigOrvi::D::OrviVideo row;
        row.gid = 2;
        row.id = 7;
        row.name = "home";
        config.videoInfo.Data = std::vector<ConfigOrvi::D::OrviVideo>{row};

        orvi = win->CanvasRoot().AddChild("Orvi")->AddComponent<Orvi>();
        // The scene's root fills the canvas, as its template does.
        plat::RectTransform::Of(orvi->object())->SetAnchors({0, 0}, {1, 1});
        plat::RectTransform::Of(orvi->object())->SetSizeDelta({0, 0});
        orvi->data = std::make_unique<OrviData>();
        orvi->data->Init();
        orvi->data->role->indexBgID = 7;
        orvi->data->role->favor = 520;
        sceneMgr->orvi = plat::RefOf<SceneBehaviour>(orvi);
        auto* orviResources = orvi->object()->AddComponent<OrviResources>();
        orvi->resources = plat::RefOf(orviResources);

        auto root = plat::Template::Parse(
            R"({"root": {"name": "ui", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                "components": [{"kind": "OrviUi"}]}})",
            "ui", &error);
        plat::Object* uiObj = root ? root->Instantiate(orvi->object(), {0, 0, 0}, &assets, &error) : nullptr;
        if (!uiObj) return;
        ui = uiObj->GetComponent<OrviUi>();
        auto tpl = assets.FindTemplate("orvi_ui_index");
        if (!tpl) {
            error = "no orvi_ui_index template";
            return;
        }
        plat::Object* obj = tpl->Instantiate(ui->object(), {0, 0, 0}, &assets, &error);
        if (!obj) return;
        index = obj->GetComponent<OrviUiIndex>();
        ui->index = plat::RefOf(index);
        orvi->ui = plat::RefOf(ui);
        ui->Init();
        ui->UpdateUi();
    }
    ~IndexWindow() {
        Kelvaro::sceneMgr.reset();
        Kelvaro::configMgr.reset();
        Kelvaro::dataMgr.reset();
        Kelvaro::commandMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::sound.reset();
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
    ShellAssets assets;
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

// The frame step of the Suvex game scene over the sample content's tables
// (the root's Run with every screen under it, the component updates and the
// draw list a renderer is given, on the headless backend), with the home
// alone and with each of the screens that fill the most nodes on top of it:
// the calendar with a full week of events (35 buttons over 7 days), the bag
// with the sample items and the shop on its real-money tab. The calendar
// week is the busiest of them (its "nodes" counter is the largest); its
// frame is printed as a ratio to the home's and to a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "login/LoginComponents.h"
#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/protocol/GamePexoDLL.h"
#include "platform/content/Bundle.h"
#include "platform/core/Object.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/ConfigLanguage.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/DataStroy.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneDef.h"
#include "shell/SceneMgr.h"
#include "suvex/config/ConfigSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexCore.h"
#include "suvex/data/SuvexData.h"
#include "suvex/data/SuvexDataCalendar.h"
#include "suvex/data/SuvexDataEquip.h"
#include "suvex/data/SuvexDataRole.h"
#include "suvex/ui/SuvexUi.h"
#include "tests/shell/ShellTestRoot.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace {

constexpr double kFrame = 1.0 / 60;

enum class Screen { HOME, CALENDAR, BAG, SHOP };

// Active nodes under (and with) an object.
int ActiveNodes(const plat::Object* obj) {
    if (!obj || !obj->activeSelf()) return 0;
    int n = 1;
    for (const auto& child : obj->children()) n += ActiveNodes(child.get());
    return n;
}

// The Suvex STROY scene of game 1 as the scene manager opens it, against a
// login server that takes the requests and answers none, with the sample
// content's tables read and the start-up taken as done (the default player
// record); then one screen opened and filled.
class Scene {
public:
    explicit Scene(Screen screen) {
        if (!server.Start()) {
            error = "no login server";
            return;
        }
        RegisterLoginComponents(plat::ComponentRegistry::Default());
        const std::string launcher = shelltest::LauncherAssetsDir();
        shell.assets().AddFolderFirst(launcher + "/login");
        shell.assets().AddFolderFirst(launcher + "/suvex");
        shell.assets().AddFolderFirst(launcher + "/suvex/ui");
        KelvaroSetup setup;
        setup.loginIP = "127.0.0.1";
        setup.loginPort = server.Port();
        setup.configureNet = [](NetMgr&) { InstallLoginHooks(LoginSettings{"bench.package.kelvaro", 104}); };
        InstallSuvex(setup);
        if (!shell.Create(std::move(setup))) {
            error = shell.error();
            return;
        }
        server.WaitForConnections(1);
        Kelvaro::dataMgr->stroy->SaveStroyID(1);
        shell.scenes().OpenScene(SceneDef::STROY, 1);
        root = Suvex::Current();
        if (!root || !root->ui) {
            error = "no Suvex root";
            return;
        }
        ReadSampleTables();
        // As the first player info does: the start-up's time limit ends.
        root->GetMyInfoFinish();
        ui = root->ui.get();
        shell.app().backend().SetRenderHook([this](const std::vector<plat::DrawItem>& items) { drawn = items.size(); });
        Open(screen);
        for (int i = 0; i < 30; ++i) Step();
        nodes = ActiveNodes(ui->object());
    }

    void Step() { shell.app().Frame(kFrame); }

    testsupport::TcpTestServer server;
    shelltest::ShellRoot shell;
    Suvex* root = nullptr;
    SuvexUi* ui = nullptr;
    size_t drawn = 0;
    int nodes = 0;
    std::string error;

private:
    // Every table file of the sample content's config folder, as the
    // download leaves it, then the Suvex and language tables read.
    void ReadSampleTables() {
        namespace fs = std::filesystem;
        for (const auto& entry :
             fs::directory_iterator(fs::path(KELVARO_SOURCE_DIR) / "assets/sample/AndroidConfigGG2p5")) {
            if (!entry.is_regular_file() || entry.path().has_extension()) continue;
            // Each file is a bundle holding the table's text under its name.
            const std::string name = entry.path().filename().string();
            std::string failure;
            plat::BundlePtr bundle = plat::Bundle::LoadFromFile(entry.path().string(), &failure, name);
            const std::string* text = bundle ? bundle->GetText(name) : nullptr;
            if (!text)
                throw std::runtime_error("sample table " + name + ": " + (failure.empty() ? "no text" : failure));
            Kelvaro::resourcesMgr->load->SaveConfig(name, *text);
        }
        Kelvaro::configMgr->language->Analytical();
        Kelvaro::configMgr->suvex->Analytical();
    }

    void Open(Screen screen) {
        SuvexData& data = *root->data;
        switch (screen) {
            case Screen::HOME:
                break;
            case Screen::CALENDAR: {
                // Every day: breakfast at 7, the filing job at 8 for two
                // hours, a lunch-hour errand, the evening's two events.
                data.role->week = 0;
                std::vector<GamePexoDLL::ScheduleInfo> week;
                const int slots[][3] = {{1104, 7, 1}, {1101, 8, 2}, {1102, 13, 1}, {1106, 18, 2}, {1105, 20, 1}};
                for (int day = 0; day < 7; ++day)
                    for (const auto& slot : slots) {
                        GamePexoDLL::ScheduleInfo info;
                        info.id = slot[0];
                        info.indexday = static_cast<int8_t>(day);
                        info.indextime = static_cast<int8_t>(slot[1]);
                        info.continuetime = static_cast<int8_t>(slot[2]);
                        week.push_back(info);
                    }
                data.calendar->SaveCalendar(0, &week, 0);
                ui->CalendarOpen();
                ui->CalendarUpdateCalendarAll();
                ui->CalendarWeekCheckState();
                break;
            }
            case Screen::BAG: {
                auto& list = data.equip->equipList;
                for (int id : {604001, 605001, 601001, 603001, 602001, 606001, 606002, 606003, 606004}) {
                    SuvexDataEquipItem item;
                    item.ID = id;
                    item.count = 2;
                    list.push_back(item);
                }
                ui->BagShow();
                break;
            }
            case Screen::SHOP:
                ui->ShopShow(0, 0, 0);
                break;
        }
    }
};

void RunScreen(benchmark::State& state, Screen screen) {
    Scene scene(screen);
    if (!scene.error.empty()) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    for (auto _ : state) scene.Step();
    state.counters["drawn"] = static_cast<double>(scene.drawn);
    state.counters["nodes"] = scene.nodes;
}

void BM_FrameSuvexHome(benchmark::State& state) { RunScreen(state, Screen::HOME); }
BENCHMARK(BM_FrameSuvexHome)->Unit(benchmark::kMicrosecond);

void BM_FrameSuvexCalendarWeek(benchmark::State& state) { RunScreen(state, Screen::CALENDAR); }
BENCHMARK(BM_FrameSuvexCalendarWeek)->Unit(benchmark::kMicrosecond);

void BM_FrameSuvexBag(benchmark::State& state) { RunScreen(state, Screen::BAG); }
BENCHMARK(BM_FrameSuvexBag)->Unit(benchmark::kMicrosecond);

void BM_FrameSuvexShop(benchmark::State& state) { RunScreen(state, Screen::SHOP); }
BENCHMARK(BM_FrameSuvexShop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](std::map<std::string, double>& t) {
        if (t.count("BM_FrameSuvexHome") && t.count("BM_FrameSuvexCalendarWeek")) {
            const double home = t["BM_FrameSuvexHome"], week = t["BM_FrameSuvexCalendarWeek"];
            std::printf("per frame: calendar week %.1f us, home %.1f us; week/home %.2f, week/16.7 ms frame %.4f\n",
                        week, home, week / home, week / (kFrame * 1e6));
        }
    });
}

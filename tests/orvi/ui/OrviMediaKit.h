#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/Object.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesMgr.h"

// What the Orvi media tests share: a temporary folder, real clips made with
// ffmpeg, and the data and packed folders of the download managers in it.
namespace orvimedia {

// A fresh folder under the system's temporary folder; empty on failure.
inline std::filesystem::path MakeTempDir(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// A one-second clip of the given size and rate made with ffmpeg at path;
// false when it fails.
inline bool MakeClip(const std::string& path, std::string_view size = "64x36", int rate = 25) {
    const std::string cmd =
        "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=size=" + std::string(size) +
        ":rate=" + std::to_string(rate) + ":duration=1 -c:v mpeg4 -pix_fmt yuv420p '" + path + "'";
    return std::system(cmd.c_str()) == 0;
}

// Points the data and packed folders at DIR/data and DIR/packed and gives
// the data manager preferences and download records over DIR/data/prefs.db;
// the preferences are the caller's to keep.
inline std::unique_ptr<plat::Preferences> UseDataDirs(const std::filesystem::path& dir, DataMgr& dm) {
    const std::string data = (dir / "data").string(), packed = (dir / "packed").string();
    plat::Files::MakeDirs(data);
    plat::Files::MakeDirs(packed);
    plat::Files::SetDataDir(data);
    plat::Files::SetPackedDir(packed);
    auto prefs = std::make_unique<plat::Preferences>(plat::Files::Join(data, "prefs.db"));
    dm.prefs = prefs.get();
    dm.loading = std::make_unique<DataLoading>(*prefs);
    dm.loading->Init();
    return prefs;
}

// The resource and download managers on `managers`, installed in Kelvaro and
// drawing on the app's canvas and assets; `player` (may be null) is the
// video player template of the resource lab.
template <class App>
void AddDownloadManagers(plat::Object& managers, App& app, ResourcesMgr*& resources, ResourcesLab*& lab,
                         LoadingMgr*& mgr, plat::TemplatePtr player = nullptr) {
    resources = managers.AddComponent<ResourcesMgr>();
    Kelvaro::resourcesMgr = plat::RefOf(resources);
    resources->Init();
    lab = managers.AddComponent<ResourcesLab>();
    if (player) lab->myRawImgVideoPlayerObj = std::move(player);
    lab->canvasRoot = plat::RefOf(&app.canvas());
    lab->assets = &app.assets();
    resources->lab = plat::RefOf(lab);
    mgr = managers.AddComponent<LoadingMgr>();
    Kelvaro::loadingMgr = plat::RefOf(mgr);
    mgr->Init();
}

// Frames of 40 ms on the app's clock, with a short real pause for the local
// servers, until pred holds; false after `seconds` of real time.
template <class App, class Pred>
bool RunUntil(App& app, Pred&& pred, double seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        app.Frame(0.04);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// n frames of 40 ms, each with a short real pause.
template <class App>
void Frames(App& app, int n) {
    for (int i = 0; i < n; ++i) {
        app.Frame(0.04);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace orvimedia

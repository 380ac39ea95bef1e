#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/core/Object.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/ConfigGame.h"
#include "shell/ConfigMgr.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LoadingMgr.h"
#include "shell/ResourcesMgr.h"

namespace shelltest {

// Video and story-resource rows set by the test. With `videoTable` set, a
// download's table of that name replaces the video rows: one row a line,
// "name version realsize".
class TableConfig : public ConfigGame {
public:
    std::vector<ConfigGameVideo> videos;
    std::vector<ConfigGameStoryRes> res;
    std::string videoTable;
    int videoTableReads = 0;

    std::string_view VideoTableName() const override { return videoTable; }
    void LoadVideoTable(const std::string& text) override {
        ++videoTableReads;
        videos.clear();
        std::istringstream lines(text);
        ConfigGameVideo row;
        while (lines >> row.name >> row.version >> row.realsize) videos.push_back(row);
    }

    std::optional<ConfigGameVideo> GetVideo(std::string_view name) const override {
        for (const auto& row : videos)
            if (row.name == name) return row;
        return std::nullopt;
    }
    std::optional<ConfigGameStoryRes> GetStoryRes(std::string_view name) const override {
        for (const auto& row : res)
            if (row.name == name) return row;
        return std::nullopt;
    }
    std::vector<ConfigGameVideo> GetAllVideoList() const override { return videos; }
    std::vector<ConfigGameStoryRes> GetResAllList() const override { return res; }
};

inline std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shellb-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

// The managers the downloads use, on a root object of their own, with a
// frame loop on a fake clock, temporary data and packed folders, and a
// preference store of the test's own.
class ShellEnv {
public:
    // `dir`: a folder of the caller's that outlives this env (a device that
    // restarts); by default a temporary one, removed at the end.
    explicit ShellEnv(std::filesystem::path dir = {}) : dir_(dir.empty() ? MakeTempDir() : dir), ownsDir_(dir.empty()) {
        plat::FrameLoop::Install(&loop);
        loop.SetClock([this] { return now; });
        dataDir = (dir_ / "data").string();
        packedDir = (dir_ / "packed").string();
        plat::Files::MakeDirs(dataDir);
        plat::Files::MakeDirs(packedDir);
        plat::Files::SetDataDir(dataDir);
        plat::Files::SetPackedDir(packedDir);
        prefs = std::make_unique<plat::Preferences>(plat::Files::Join(dataDir, "prefs.db"));
        secrets = std::make_unique<plat::CredentialStore>(plat::Files::Join(dataDir, "secrets"));

        data = root.AddComponent<DataMgr>();
        data->prefs = prefs.get();
        data->secrets = secrets.get();
        Kelvaro::dataMgr = plat::RefOf(data);
        data->Init();

        ConfigMgr::SetOrviFactory([] { return std::make_unique<TableConfig>(); });
        config = root.AddComponent<ConfigMgr>();
        Kelvaro::configMgr = plat::RefOf(config);
        config->Init();
        orvi = config->Orvi<TableConfig>();

        resources = root.AddComponent<ResourcesMgr>();
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        resources->Init();

        loading = root.AddComponent<LoadingMgr>();
        Kelvaro::loadingMgr = plat::RefOf(loading);
        loading->Init();
    }

    ~ShellEnv() {
        Kelvaro::dataMgr.reset();
        Kelvaro::configMgr.reset();
        Kelvaro::resourcesMgr.reset();
        Kelvaro::loadingMgr.reset();
        ConfigMgr::SetOrviFactory({});
        plat::Object::FreeDestroyed();
        plat::FrameLoop::Install(nullptr);
        std::error_code ec;
        if (ownsDir_) std::filesystem::remove_all(dir_, ec);
    }

    ResourcesLoad& cache() { return *resources->load; }
    DataLoading& dl() { return *data->loading; }

    void Frame(double dt = 1.0 / 60) {
        now += dt;
        loop.StepAt(now);
    }
    // Frames (with a short real pause, for the local server) until pred holds
    // or `seconds` of real time have passed.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Counts the three callbacks of the download manager.
    struct Counts {
        int complete = 0;
        int fail = 0;
        std::vector<std::pair<float, float>> progress;
        bool Done() const { return complete + fail > 0; }
    };
    Counts& Watch() {
        counts = Counts{};
        loading->loadingComplete = [this] { ++counts.complete; };
        loading->loadingFail = [this] { ++counts.fail; };
        loading->loadingProgress = [this](float c, float t) { counts.progress.emplace_back(c, t); };
        return counts;
    }

    std::string WriteFile(const std::string& path, const std::string& bytes) {
        plat::Files::MakeDirs(std::filesystem::path(path).parent_path().string());
        plat::Files::WriteAtomic(path, bytes);
        return path;
    }

    plat::FrameLoop loop;
    double now = 0;
    std::string dataDir;
    std::string packedDir;
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    plat::Object root{"root"};
    DataMgr* data = nullptr;
    ConfigMgr* config = nullptr;
    TableConfig* orvi = nullptr;
    ResourcesMgr* resources = nullptr;
    LoadingMgr* loading = nullptr;
    Counts counts;

private:
    std::filesystem::path dir_;
    bool ownsDir_ = true;
};

}  // namespace shelltest

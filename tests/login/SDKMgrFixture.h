#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "login/SDKGP.h"
#include "login/SDKMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/DesktopActivityBridge.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "shell/DataMgr.h"
#include "tests/support/http/ResourceServer.h"

namespace sdktest {

inline constexpr const char* PACKAGE = "com.kelvaro.test";
inline constexpr int64_t ACCOUNT = 5;

// What the hooks saw.
struct HookLog {
    std::vector<std::string> tips;
    int tipClears = 0;
    int maskClears = 0;
    int quits = 0;
    std::vector<std::string> sdkLoginTexts;
    std::vector<bool> weiXinBtn;
    struct SDKLogin {
        std::string packageName;
        int64_t version = 0;
        std::string deviceID;
        int32_t channel = 0;
        std::string unionID;
        std::string token;
    };
    std::vector<SDKLogin> sdkLogins;
};

// One run of the app's channel bridge over a data folder: the stores, the
// launcher records and the manager on a root object of their own.
struct Session {
    std::unique_ptr<plat::Preferences> prefs;
    std::unique_ptr<plat::CredentialStore> secrets;
    plat::Object root{"root"};
    DataMgr* data = nullptr;
    SDKMgr* sdk = nullptr;
};

// A frame loop on a fake clock, a local pay server, a scripted activity and
// the log, for the purchase and login roads.
class SDKFixture : public ::testing::Test {
public:
    SDKFixture() : server_(MakeDir("www")) {
        plat::FrameLoop::Install(&loop);
        loop.SetClock([this] { return now; });
        bridge.AttachTo(loop);
        settings.packageName = PACKAGE;
        settings.weiXinAppID = "wx-app";
        settings.weiXinAppSecret = "wx-secret-value";
        settings.weiXinApiHost = server_.Url("/wx");
    }
    ~SDKFixture() override {
        session.reset();
        plat::Object::FreeDestroyed();
        plat::FrameLoop::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // A new run over the same data folder; the previous one ends first.
    Session& Start(const std::function<void(SDKMgr&)>& beforeInit = {}) {
        session.reset();
        plat::Object::FreeDestroyed();
        session = std::make_unique<Session>();
        session->prefs = std::make_unique<plat::Preferences>(DataDir() + "/prefs.db");
        session->secrets = std::make_unique<plat::CredentialStore>(DataDir());
        session->data = session->root.AddComponent<DataMgr>();
        session->data->prefs = session->prefs.get();
        session->data->secrets = session->secrets.get();
        session->data->Init();
        session->data->stroy->SaveStroyID(2);
        session->data->charge->SaveChargeAddress(server_.Url("/pay"));
        SDKMgr* sdk = session->root.AddComponent<SDKMgr>(settings, &bridge);
        sdk->dataMgr = session->data;
        WireHooks(*sdk);
        session->sdk = sdk;
        if (beforeInit) beforeInit(*sdk);
        sdk->Init();
        return *session;
    }

    void WireHooks(SDKMgr& sdk) {
        sdk.hooks.getAccountID = [this](int32_t game) -> std::optional<int64_t> {
            if (game == 2 && hasAccount) return ACCOUNT;
            return std::nullopt;
        };
        sdk.hooks.openTip = [this](const std::string& text) { hooks.tips.push_back(text); };
        sdk.hooks.clearTip = [this] { ++hooks.tipClears; };
        sdk.hooks.clearWaitMask = [this] { ++hooks.maskClears; };
        sdk.hooks.quitGame = [this] { ++hooks.quits; };
        sdk.hooks.sdkLoginComplete = [this](const std::string& text) { hooks.sdkLoginTexts.push_back(text); };
        sdk.hooks.showWeiXinBtn = [this](bool show) { hooks.weiXinBtn.push_back(show); };
        sdk.hooks.sdkLogin = [this](const std::string& pkg, int64_t version, const std::string& device, int32_t channel,
                                    const std::string& id, const std::string& token) {
            hooks.sdkLogins.push_back({pkg, version, device, channel, id, token});
        };
        sdk.hooks.general = [](int index) { return "general " + std::to_string(index); };
    }

    SDKMgr& sdk() { return *session->sdk; }
    DataMgr& data() { return *session->data; }
    testbench::ResourceServer& server() { return server_; }
    std::string DataDir() const { return dataDir_.empty() ? (dir_ / "data").string() : dataDir_; }
    // Runs over another process's data folder (a child of a kill test).
    void UseDataDir(std::string dir) { dataDir_ = std::move(dir); }

    // One frame at the current fake time.
    void Frame() { loop.StepAt(now); }
    // Frames (at the same fake time) until the condition holds or 5 s of real time pass.
    bool StepUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < limit) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // A few frames with real time to let a request that should not come arrive.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    size_t Count(const std::string& path) const { return server_.RequestCount(path); }
    std::vector<testbench::ResourceServer::Request> RequestsTo(const std::string& path) const {
        std::vector<testbench::ResourceServer::Request> out;
        for (auto& r : server_.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    std::vector<plat::DesktopActivityBridge::CallRecord> CallsOf(const std::string& method) const {
        std::vector<plat::DesktopActivityBridge::CallRecord> out;
        for (auto& c : bridge.Calls())
            if (c.method == method) out.push_back(c);
        return out;
    }
    static std::string Param(const testbench::ResourceServer::Request& r, const std::string& key) {
        auto it = r.params.find(key);
        return it == r.params.end() ? std::string("<none>") : it->second;
    }
    // Whether any logged line holds the text.
    bool Logged(const std::string& text) const {
        for (const auto& line : log.Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    plat::LogCapture log;
    plat::FrameLoop loop;
    double now = 100;
    plat::DesktopActivityBridge bridge;
    SDKSettings settings;
    bool hasAccount = true;
    HookLog hooks;
    std::unique_ptr<Session> session;

private:
    std::filesystem::path MakeDir(const char* sub) {
        std::string pattern = (std::filesystem::temp_directory_path() / "chan-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        dir_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
        std::filesystem::create_directories(dir_ / sub);
        std::filesystem::create_directories(dir_ / "data");
        return dir_ / sub;
    }

    std::filesystem::path dir_;
    std::string dataDir_;
    testbench::ResourceServer server_;
};

}  // namespace sdktest

#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "login/LoginComponents.h"
#include "login/LoginHooks.h"
#include "login/SDKMgr.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginUi.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "platform/device/DesktopActivityBridge.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Template.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/KelvaroRoot.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"
#include "shell/SceneStartAndLoading.h"
#include "shell/ShellAssets.h"
#include "tests/support/app/HeadlessApp.h"
#include "tests/support/app/TempDir.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/support/tcp/WireWriter.h"

namespace logintest {

using testsupport::ReceivedFrame;
using testsupport::TcpTestServer;
using testsupport::WireWriter;

constexpr const char* PACKAGE = "test.package.kelvaro";

// Protocol numbers of the login catalogue.
constexpr int16_t CS_SESSION_OPEN = 225;
constexpr int16_t SC_SESSION_OPEN = 226;
constexpr int16_t CS_LOGIN = 3075;
constexpr int16_t SC_LOGIN = 3076;
constexpr int16_t CS_QUICK_LOGIN = 3077;
constexpr int16_t SC_QUICK_LOGIN = 3078;
constexpr int16_t CS_REGISTER = 3079;
constexpr int16_t SC_REGISTER = 3080;
constexpr int16_t CS_SDK_LOGIN = 3081;
constexpr int16_t SC_SDK_LOGIN = 3082;
constexpr int16_t CS_PHONE_LOGIN = 3083;
constexpr int16_t SC_PHONE_LOGIN = 3084;

inline std::string SourceDir() { return std::string(KELVARO_SOURCE_DIR); }

struct Game {
    int32_t id;
    int32_t type;
};

inline std::vector<uint8_t> SessionOpenReply(const std::string& sessionId) {
    return WireWriter().SByte(0).String(sessionId).Short(0).Int(1).Frame(SC_SESSION_OPEN);
}

// SC_Login, SC_QuickLogin, SC_SDKLogin and SC_MobilePhoneLogin share this form.
inline std::vector<uint8_t> SignInReply(int16_t protocol, int32_t result, const std::vector<Game>& games) {
    WireWriter w;
    w.Int(result).Short(static_cast<int16_t>(games.size()));
    for (const Game& g : games) w.Int(g.id).Int(g.type).String("");
    return w.Frame(protocol);
}

inline std::vector<uint8_t> RegisterReply(int8_t result) {
    return WireWriter().SByte(result).Short(0).SByte(0).Frame(SC_REGISTER);
}

inline std::vector<int16_t> Protocols(const std::vector<ReceivedFrame>& frames) {
    std::vector<int16_t> out;
    for (const auto& f : frames) out.push_back(f.protocol);
    return out;
}

using TempDir = testsupport::TempDir;

// The real root on a headless app, the packed launcher and login templates,
// stores in a temporary folder and a login server of the test bench; the
// login hooks installed. The LOGIN and STROY_LIST scenes are built from
// scene templates that carry the scene components.
class LoginRoot {
public:
    LoginRoot() : app_(std::make_unique<kelvaro::test::HeadlessApp>()) {
        plat::Files::SetDataDir(dir_.path());
        prefs_ = std::make_unique<plat::Preferences>(plat::Files::Join(dir_.path(), "prefs.db"));
        secrets_ = std::make_unique<plat::CredentialStore>(dir_.path(), prefs_.get());
        RegisterLoginComponents(plat::ComponentRegistry::Default());
        assets_.AddFolder(SourceDir() + "/assets/launcher");
        assets_.AddFolder(SourceDir() + "/assets/launcher/login");
    }
    ~LoginRoot() {
        app_.reset();
        plat::Object::FreeDestroyed();
    }

    // Builds the root against the server and opens LOGIN (which connects);
    // with the channel bridge on a desktop activity when asked.
    bool Create(std::string* error, bool withSdk = false) {
        if (!server.Start()) return false;
        KelvaroSetup setup;
        setup.prefs = prefs_.get();
        setup.secrets = secrets_.get();
        setup.loginIP = "127.0.0.1";
        setup.loginPort = server.Port();
        if (withSdk)
            setup.makeSDKMgr = [this](plat::Object& root) {
                return root.AddComponent<SDKMgr>(SDKSettings{PACKAGE, 104, "", "", ""}, &activity);
            };
        bool installed = false;
        setup.configureNet = [&](NetMgr&) { installed = InstallLoginHooks(LoginSettings{PACKAGE, 104}); };
        if (!CreateKelvaroRoot(app_->backend(), &assets_, std::move(setup), error) || !installed) return false;
        ResourcesLab& lab = *Kelvaro::resourcesMgr->lab;
        lab.sceneLoginObj = plat::Template::Parse(
            R"({"root": {"name": "SceneLogin", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "image": {"color": "#1E2233"}, "components": [{"kind": "SceneLogin"}]}})",
            "scene_login_test", error);
        lab.sceneStroyListObj = plat::Template::Parse(
            R"({"root": {"name": "SceneStroyList", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
                 "components": [{"kind": "SceneStroyList"}]}})",
            "scene_stroy_list_test", error);
        if (!lab.sceneLoginObj || !lab.sceneStroyListObj) return false;
        OpenLogin();
        return true;
    }

    void OpenLogin() { scenes().OpenScene(SceneDef::LOGIN, 0); }
    // Back to LOGIN as after a closed game session: the connection closed
    // and the phase reset; the login session id is kept.
    void ReturnToLogin() {
        Kelvaro::netMgr->Close();
        Kelvaro::netMgr->SetNetPhase(NetDef::NULL_);
        data().net->SetIsConnect(false);
        OpenLogin();
    }

    // Frames until the condition holds (replies arrive on the listener thread).
    bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            app_->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A few frames, for replies that should change nothing.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            app_->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    kelvaro::test::HeadlessApp& app() { return *app_; }
    plat::Preferences& prefs() { return *prefs_; }
    plat::CredentialStore& secrets() { return *secrets_; }
    const std::string& dir() const { return dir_.path(); }
    SceneMgr& scenes() const { return *Kelvaro::sceneMgr; }
    DataMgr& data() const { return *Kelvaro::dataMgr; }
    SceneLogin* scene() const { return dynamic_cast<SceneLogin*>(Kelvaro::sceneMgr->login.get()); }
    SceneLoginUi* ui() const { return scene() ? scene()->ui.get() : nullptr; }

    // The text of the open message page ("" when none).
    std::string TipText() const {
        SceneTip* tip = scenes().tip.get();
        return tip && tip->tipPage && tip->tipPage->tipText ? tip->tipPage->tipText->text() : std::string();
    }
    bool WaitMaskUp() const {
        SceneWaitMask* mask = scenes().waitMask.get();
        return mask && mask->mask && mask->mask->IsActiveInTree();
    }

    TcpTestServer server;
    plat::DesktopActivityBridge activity;

private:
    TempDir dir_;
    std::unique_ptr<kelvaro::test::HeadlessApp> app_;
    std::unique_ptr<plat::Preferences> prefs_;
    std::unique_ptr<plat::CredentialStore> secrets_;
    ShellAssets assets_;
};

}  // namespace logintest

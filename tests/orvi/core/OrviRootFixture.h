#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "login/LoginComponents.h"
#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "orvi/core/Orvi.h"
#include "orvi/core/OrviCore.h"
#include "orvi/ui/OrviUi.h"
#include "platform/template/ComponentRegistry.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/SceneDef.h"
#include "tests/shell/ShellTestRoot.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace orvitest {

// The client with the Orvi core installed and the packed STROY template, on
// a login server of the test bench; Open builds the game as the scene
// manager does. The screen calls of the game are recorded in `calls`.
class OrviRootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loginServer.Start());
        // The root as the app makes it: the login front, then the Orvi core.
        RegisterLoginComponents(plat::ComponentRegistry::Default());
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/login");
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/orvi");
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/orvi/ui");
        KelvaroSetup setup;
        setup.loginIP = "127.0.0.1";
        setup.loginPort = loginServer.Port();
        setup.configureNet = [](NetMgr&) { InstallLoginHooks(LoginSettings{"test.package.kelvaro", 104}); };
        Configure(setup);
        InstallOrvi(setup);
        ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
        ASSERT_EQ(Kelvaro::netMgr->GetNetPhase(), NetDef::LOGIN);
        OrviUi::Observer() = [this](std::string_view call) { calls.emplace_back(call); };
    }
    void TearDown() override { OrviUi::Observer() = nullptr; }

    virtual void Configure(KelvaroSetup&) {}

    // Opens the STROY scene; the new root.
    Orvi& Open() {
        shell.scenes().OpenScene(SceneDef::STROY, 2);
        Orvi* root = Orvi::Current();
        EXPECT_NE(root, nullptr);
        return *root;
    }

    SceneWaitMask& mask() { return *shell.scenes().waitMask; }
    std::string TipText() const {
        SceneTip* tip = shell.scenes().tip.get();
        return tip && tip->tipPage && tip->tipPage->tipText ? tip->tipPage->tipText->text() : std::string();
    }
    int Count(std::string_view call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    testsupport::TcpTestServer loginServer;
    shelltest::ShellRoot shell;
    std::vector<std::string> calls;
};

}  // namespace orvitest

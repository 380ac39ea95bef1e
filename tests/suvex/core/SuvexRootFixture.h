#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "login/LoginComponents.h"
#include "login/LoginHooks.h"
#include "login/LoginSettings.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/protocol/GameProtocolClient.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "shell/ConfigMgr.h"
#include "shell/DataLogin.h"
#include "shell/DataMgr.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneDef.h"
#include "shell/SceneTip.h"
#include "suvex/core/CommandSuvex.h"
#include "suvex/core/Suvex.h"
#include "suvex/core/SuvexCore.h"
#include "suvex/ui/SuvexUi.h"
#include "tests/shell/ShellTestRoot.h"
#include "tests/support/content/ContentBuilder.h"
#include "tests/support/tcp/TcpTestServer.h"
#include "tests/suvex/core/SuvexScreensDouble.h"

namespace suvextest {

// The client with the Suvex core installed, connected to a login server of
// the test bench that records every frame; Open selects game 1 and opens the
// STROY scene as the scene manager does. The replies' screen calls are
// recorded in `screens` on their way to the screens; the calls the screen
// root reports of its own are kept in `calls`.
class SuvexRootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loginServer.Start());
        RegisterLoginComponents(plat::ComponentRegistry::Default());
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/login");
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/suvex");
        shell.assets().AddFolderFirst(shelltest::LauncherAssetsDir() + "/suvex/ui");
        KelvaroSetup setup;
        setup.loginIP = "127.0.0.1";
        setup.loginPort = loginServer.Port();
        setup.configureNet = [](NetMgr&) { InstallLoginHooks(LoginSettings{"test.package.kelvaro", 104}); };
        InstallSuvex(setup);
        ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
        ASSERT_EQ(Kelvaro::netMgr->GetNetPhase(), NetDef::LOGIN);
        ASSERT_TRUE(loginServer.WaitForConnections(1));
        Kelvaro::dataMgr->stroy->SaveStroyID(1);
        SuvexUi::Observer() = [this](std::string_view call) { calls.emplace_back(call); };
    }
    void TearDown() override { SuvexUi::Observer() = nullptr; }

    // Opens the STROY scene of game 1; the new root.
    Suvex& Open() {
        Kelvaro::dataMgr->stroy->SaveStroyID(1);
        shell.scenes().OpenScene(SceneDef::STROY, 1);
        Suvex* root = Suvex::Current();
        EXPECT_NE(root, nullptr);
        screens.next = [ui = root->ui]() -> SuvexReplyScreens* { return ui.get(); };
        root->replyScreens = &screens;
        return *root;
    }

    // Opens the game and waits until its player-info request is in;
    // `opened` counts the frames received by then.
    Suvex& OpenAndWait() {
        const size_t before = loginServer.Frames().size();
        Suvex& root = Open();
        EXPECT_TRUE(loginServer.WaitForFrames(before + 1));
        opened = before + 1;
        return root;
    }

    // A Suvex table as the download leaves it, then the tables read again.
    void PutTable(const std::string& table, const nlohmann::json& rows) {
        Kelvaro::resourcesMgr->load->SaveConfig(table, testbench::ConfigTable(rows));
        Kelvaro::configMgr->suvex->Analytical();
    }

    // The protocol numbers the server received from `from` on.
    std::vector<int> Sent(size_t from = 0) {
        std::vector<int> out;
        auto frames = loginServer.Frames();
        for (size_t i = from; i < frames.size(); ++i) out.push_back(frames[i].protocol);
        return out;
    }

    // Sends a heartbeat as a marker and gives what arrived before it from
    // `from` on: everything the client sent in between has arrived then.
    // The frame count once everything sent so far has arrived (a heartbeat
    // marks the end; it is not counted among the requests after it).
    size_t Settled() {
        const size_t before = loginServer.Frames().size();
        CommandSuvex::Current()->Heart();
        for (size_t n = before + 1;; ++n) {
            if (!loginServer.WaitForFrames(n)) return loginServer.Frames().size();
            const auto frames = loginServer.Frames();
            if (frames.back().protocol == GameProtocolClient::CS_SESSION_HB::PROTOCOL) return frames.size();
        }
    }

    std::vector<int> SentUntilMarker(size_t from) {
        CommandSuvex::Current()->Heart();
        for (;;) {
            std::vector<int> sent = Sent(from);
            if (!sent.empty() && sent.back() == GameProtocolClient::CS_SESSION_HB::PROTOCOL) {
                sent.pop_back();
                return sent;
            }
            if (!loginServer.WaitForFrames(from + sent.size() + 1)) return {-1};
        }
    }

    std::string TipText() const {
        SceneTip* tip = shell.scenes().tip.get();
        return tip && tip->tipPage && tip->tipPage->tipText ? tip->tipPage->tipText->text() : std::string();
    }
    bool TipShown() const {
        SceneTip* tip = shell.scenes().tip.get();
        return tip && tip->tipPage;
    }
    void ClearCalls() {
        calls.clear();
        screens.calls.clear();
    }
    int Count(std::string_view call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    testsupport::TcpTestServer loginServer;
    SuvexScreensDouble screens;
    shelltest::ShellRoot shell;
    std::vector<std::string> calls;
    size_t opened = 0;
};

}  // namespace suvextest

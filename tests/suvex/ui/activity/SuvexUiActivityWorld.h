/*
 * Builds activities in code and gives the activity, memorandum and sign-in tests a shared gtest
 * fixture around the open scene. The constructor queues language rows, SetUp then opens the scene
 * through the base class and puts its own item table into the game's config, and TearDown stops
 * the HTTP server before the scene goes. Tests move time by hand: Frames runs a fixed number of
 * app frames, while RunUntil also waits in real time for a server's answer. Serve is optional and
 * must come before anything that downloads.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/protocol/GameProtocolClient.h"
#include "platform/ui/RectTransform.h"
#include "shell/DataLoading.h"
#include "suvex/config/ConfigSuvexGame.h"
#include "suvex/core/CommandSuvex.h"
#include "tests/support/http/ResourceServer.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace activitytest {

using Activity = GamePexoDLL::PlayerBillActivity;

inline Activity Act(int id, int type, const std::string& value, const std::string& finish, int state = 0,
                    const std::string& reward = "", const std::string& image = "", int target = 0) {
    Activity a;
    a.id = id;
    a.type = type;
    a.value = value;
    a.finishvalue = finish;
    a.state = state;
    a.reward = reward;
    a.imageurl = image;
    a.target = target;
    // The title id is fixed at 30, the row the constructor fills with the shared title.
    a.titleid = 30;
    return a;
}

// The open Suvex scene with three item rows, the activity, memorandum and
// sign-in texts ("A<n>[<?>]" for the activity goals, "R<n>" for the
// attribute rows) and the frame clock of the shell.
class ActivityWorld : public suvexui::SuvexUiWorld {
protected:
    ActivityWorld() {
        // Appended piece by piece: GCC 12 at -O3 warns on "A" + text + "...".
        for (int n : {2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 44}) {
            std::string text = std::to_string(n);
            text.insert(text.begin(), 'A');
            text += "[<?>]";
            extraLanguage.push_back(Row(4, 15, n, text));
        }
        extraLanguage.push_back(Row(4, 15, 10, "A10[<?>-<?>]"));
        extraLanguage.push_back(Row(4, 15, 15, "A15[<?>個<?>]"));
        // Two runs of eight, 16 to 23 and 35 to 42: one row for each place in the eight-value
        // goals of types 9 and 16.
        for (int n : {16, 17, 18, 19, 20, 21, 22, 23, 35, 36, 37, 38, 39, 40, 41, 42}) {
            std::string text = std::to_string(n);
            text.insert(text.begin(), 'R');
            extraLanguage.push_back(Row(4, 15, n, text));
        }
        extraLanguage.push_back(Row(4, 15, 30, "儲值好禮"));
        extraLanguage.push_back(Row(4, 8, 1, "任務獎勵"));
        extraLanguage.push_back(Row(1, 0, 28, "第<?>週"));
    }
    void SetUp() override {
        SuvexUiWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that call, so it has to be checked
        // before the scene is used.
        if (HasFatalFailure()) return;
        config = ConfigSuvexGame::Current();
        ASSERT_NE(config, nullptr);
        config->equip.Data = std::vector<ConfigDefSuvex::SuvexEquip>{Equip(601001, "能量飲料", "回復體力"),
                                                                     Equip(603001, "回憶碎片", "解鎖回憶"),
                                                                     Equip(602001, "微信名片", "")};
        calls.clear();
    }
    void TearDown() override {
        server.reset();
        SuvexUiWorld::TearDown();
    }

    static ConfigDefSuvex::SuvexEquip Equip(int id, const std::string& name, const std::string& des) {
        ConfigDefSuvex::SuvexEquip e;
        e.id = id;
        e.name = name;
        e.des = des;
        return e;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) shell.app().Frame(1.0 / 60);
    }
    // Frames with a short real pause for the local servers, until pred holds.
    bool RunUntil(const std::function<bool()>& pred, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so one that already holds runs no frame.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            shell.app().Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The resource server over the sample content set, as the game's.
    void Serve() {
        server = std::make_unique<testbench::ResourceServer>(std::string(KELVARO_SOURCE_DIR) + "/assets/sample");
        ASSERT_GT(server->port(), 0);
        Kelvaro::dataMgr->loading->SaveResourcesAddress(server->Url("/"));
    }
    static plat::Vec3 Pos(plat::Component* c) { return plat::RectTransform::Of(c->object())->localPosition(); }
    // Looks at the object's own flag, so an active child of a hidden parent counts as shown; null
    // counts as hidden.
    static bool Shown(plat::Component* c) { return c && c->object()->activeSelf(); }

    ConfigSuvex* config = nullptr;
    std::unique_ptr<testbench::ResourceServer> server;
};

}  // namespace activitytest

/*
 * Provides the fixture and row builders for tests of the sign-in and activity pop-ups. SetUp adds
 * the shell's resource and loading managers to an OrviUiWorld, registers the templates and
 * pictures, and only then builds the screen root. BuildHome comes next and creates the pop-ups
 * through the home screen. Server replies are fed in by ListReply and AddReply, which pass through
 * the game's command object as real ones would. TearDown detaches the borrowed HTTP client before
 * it is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "orvi/ui/activity/OrviUiSign.h"
#include "platform/http/HttpClient.h"
#include "platform/io/Preferences.h"
#include "shell/DataLoading.h"
#include "shell/LoadingMgr.h"
#include "shell/LoadingUrl.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/app/TempDir.h"

namespace activitytest {

using Item = ConfigOrvi::D::OrviEquip;
using Sign = ConfigOrvi::D::OrviSign;
using Record = QuonGamePexoDLL::PlayerBillActivity;

// The row belongs to game 2, the fixture's default, whatever game the fixture was built with.
inline Item ItemRow(int id, const std::string& name, const std::string& des = "") {
    Item item;
    item.gid = 2;
    item.id = id;
    item.name = name;
    item.des = des;
    return item;
}

// value holds the goal and finish the progress, both as the server's text: "10" and "3" mean 3 of
// 10. In the tests state 0 is under way, 1 can be claimed and 2 has been claimed. The title is
// made from the id, and target 1 leads to the shop.
inline Record Activity(int id, int type, const std::string& value, const std::string& finish, int state = 0,
                       const std::string& reward = "", const std::string& image = "") {
    Record r;
    r.id = id;
    r.gid = 2;
    r.type = type;
    r.value = value;
    r.finishvalue = finish;
    r.state = state;
    r.reward = reward;
    r.imageurl = image;
    r.title = "activity " + std::to_string(id);
    r.target = 1;
    return r;
}

// The screen root of OrviUiWorld with a home screen that builds the packed
// sign-in and activity pop-ups on the test assets (every picture they name
// exists, 4x4), and the shell's remote-picture loader on a real HTTP client.
class ActivityFixture : public ::testing::Test {
protected:
    explicit ActivityFixture(int gameID = 2) : world(gameID) {}

    void SetUp() override {
        plat::Object* managers = world.app.canvas().AddChild("activityManagers");
        resources_ = managers->AddComponent<ResourcesMgr>();
        resources_->load = std::make_unique<ResourcesLoad>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        lab->canvasRoot = plat::RefOf(&world.app.canvas());
        lab->assets = &world.app.assets();
        resources_->lab = plat::RefOf(lab);
        Kelvaro::resourcesMgr = plat::RefOf(resources_);
        // Requests run on the client's own worker and the client is attached to the frame loop, so
        // a test that waits for a reply has to keep running frames.
        http_ = std::make_unique<plat::HttpClient>(plat::HttpClient::Mode::Worker);
        http_->SetStallTimeoutMs(2000);
        http_->AttachTo(plat::FrameLoop::Current());
        auto* loading = managers->AddComponent<LoadingMgr>();
        loading->loadingUrl = plat::RefOf(managers->AddComponent<LoadingUrl>());
        // A borrowed pointer: http_ stays the owner, so TearDown must clear this before it
        // destroys the client.
        loading->loadingUrl->http = http_.get();
        Kelvaro::loadingMgr = plat::RefOf(loading);
        // The settings live in a temporary directory, so a resource address saved by a test does
        // not reach another run.
        prefs_ = std::make_unique<plat::Preferences>((std::filesystem::path(prefsDir_.path()) / "prefs.db").string());
        Kelvaro::dataMgr->loading = std::make_unique<DataLoading>(*prefs_);

        // Templates and pictures are looked up by name, so they have to be registered before
        // BuildUi and BuildHome create the screens that use them.
        for (const char* name :
             {"orvi_ui_equip_tip", "orvi_ui_activity_title_item", "orvi_ui_activity", "orvi_ui_sign"})
            ASSERT_TRUE(world.UseTemplate(name)) << world.lastError;
        for (const char* sprite :
             {"orvi_activity_panel", "orvi_activity_info", "orvi_activity_row", "orvi_activity_row_on",
              "orvi_activity_btn", "orvi_activity_btn_gold", "orvi_sign_cell", "orvi_sign_cell_got", "orvi_sign_stamp",
              "orvi_sign_left", "orvi_sign_right", "orvi_shop_frame", "orvi_shop_row", "orvi_activity_banner_deco"})
            world.app.assets().AddTexture(sprite, 4, 4);
        // Its size of 22 by 38 differs from the 4 by 4 of the other pictures, which makes it
        // recognisable in a check.
        girl_ = world.app.assets().AddTexture("orvi_sign_girl", 22, 38);
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        // Ids 1, 3 and 1001 exist; an id such as 999 is unknown to the table, and tests use it for
        // that.
        Items() = {ItemRow(1, "金幣", "買東西用"), ItemRow(3, "鉆石", "珍貴的石頭"), ItemRow(1001, "體力藥水")};
    }
    // Also runs when SetUp stopped at a failed ASSERT, hence the checks for managers that may not
    // be there. The loading data goes while prefs_, which it was given, is still alive.
    void TearDown() override {
        if (LoadingUrl* url = Kelvaro::loadingMgr ? Kelvaro::loadingMgr->loadingUrl.get() : nullptr)
            url->http = nullptr;
        Kelvaro::loadingMgr.reset();
        Kelvaro::resourcesMgr.reset();
        if (Kelvaro::dataMgr) Kelvaro::dataMgr->loading.reset();
        http_.reset();
    }

    // The home screen, initialised: it builds and closes both pop-ups.
    OrviUiIndex* BuildHome() {
        // signObj and activityObj name templates registered in SetUp. On failure the result is
        // null and world.lastError holds the reason.
        plat::Object* obj = world.app.Show(R"({"root": {"name": "index",
              "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"kind": "OrviUiIndex",
                              "fields": {"signObj": "orvi_ui_sign", "activityObj": "orvi_ui_activity"}}]}})",
                                           "index");
        if (!obj) {
            world.lastError = world.app.lastError();
            return nullptr;
        }
        index = obj->GetComponent<OrviUiIndex>();
        world.ui->index = plat::RefOf(index);
        index->Init();
        activity = index->activity.get();
        sign = index->sign.get();
        // Drops the calls made while the pop-ups were built and closed, so a test starts from an
        // empty record.
        world.calls.clear();
        return index;
    }

    std::vector<Item>& Items() {
        auto& data = world.config().equip.Data;
        // The table starts without data, and the first access creates an empty list. The returned
        // reference holds only until Data is assigned anew or reset.
        if (!data) data.emplace();
        return *data;
    }
    std::vector<Sign>& SignRows() {
        auto& data = world.config().signInfo.Data;
        if (!data) data.emplace();
        return *data;
    }
    // The activity list reply, through the game core.
    void ListReply(const std::vector<Record>& list) {
        QuonGameProtocolClient::SC_BillActivityList reply;
        reply.playeractivitylist = list;
        OrviUiLinks::Command()->RtGetActivityList(reply);
    }
    void AddReply(const std::vector<Record>& list) {
        // A push rather than a full list: records with known ids are updated and new ones join
        // those already there.
        QuonGameProtocolClient::SC_BillActivityAddList reply;
        reply.playeractivitylist = list;
        OrviUiLinks::Command()->RtActivityAdd(reply);
    }
    bool Shown(std::string_view path) {
        // A path that matches no node gives false, the same as a node that is hidden.
        plat::Object* node = world.app.Find(path);
        return node && node->IsActiveInTree();
    }
    std::string Text(std::string_view path) { return world.app.TextOf(path); }
    plat::Input::Result Click(std::string_view path) { return world.app.Click(path); }

    orviuitest::OrviUiWorld world;
    OrviUiIndex* index = nullptr;
    OrviUiActivity* activity = nullptr;
    OrviUiSign* sign = nullptr;
    plat::TexturePtr girl_;

private:
    ResourcesMgr* resources_ = nullptr;
    std::unique_ptr<plat::HttpClient> http_;
    // Declared before prefs_, so on destruction the settings store goes first and its directory
    // after it.
    testsupport::TempDir prefsDir_;
    std::unique_ptr<plat::Preferences> prefs_;
};

}  // namespace activitytest

/*
 * Builds a mail screen world for tests: the fixture puts resource managers on the canvas,
 * registers the packed templates, fills the item table and lets the UI root create its mail and
 * bag pages. The free helpers make config rows and mail heads, and the fixture's save methods push
 * such data into the same world the pages read from. Tests then act through paths, clicking nodes
 * and reading back their text or visibility. The order in SetUp matters, because each stage uses
 * what the one before it registered.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/CommandOrvi.h"
#include "orvi/ui/OrviUiLinks.h"
#include "orvi/ui/bag/OrviUiBag.h"
#include "orvi/ui/bag/OrviUiBagItem.h"
#include "orvi/ui/bag/OrviUiBagList.h"
#include "orvi/ui/mail/OrviUiMail.h"
#include "orvi/ui/mail/OrviUiMailListItem.h"
#include "orvi/ui/mail/OrviUiMailReadPage.h"
#include "platform/ui/RectTransform.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesLab.h"
#include "shell/ResourcesLoad.h"
#include "shell/ResourcesMgr.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"

namespace mailtest {

using Item = ConfigOrvi::D::OrviEquip;
using Head = QuonGamePexoDLL::MailHead;
using Page = OrviUi::UI_PAGE;
using orviuitest::GameConnection;

inline Item ItemRow(int id, const std::string& name, int mode, int useType) {
    Item item;
    item.gid = 2;
    item.id = id;
    item.name = name;
    item.mode = mode;
    item.useType = useType;
    return item;
}

// Each pair is (item id, count) and becomes its own itemList entry, so a repeated id is not
// merged. With no pairs the mail has no attachments. The status is narrowed to int8_t, so it must
// lie within -128 to 127.
inline Head MailHead(int id, const std::string& title, int status, std::vector<std::pair<int, int>> items = {}) {
    Head head;
    head.mailId = id;
    head.title = title;
    head.status = static_cast<int8_t>(status);
    for (auto [item, count] : items) {
        QuonGamePexoDLL::ItemInfo info;
        info.itemid = item;
        info.itemcount = count;
        head.itemList.push_back(info);
    }
    return head;
}

// The screen root with the packed mailbox and bag pages built under it, as
// the game's root builds them (from the assets the resource lab holds).
class MailFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Object* managers = world.app.canvas().AddChild("mailManagers");
        auto* resources = managers->AddComponent<ResourcesMgr>();
        resources->load = std::make_unique<ResourcesLoad>();
        auto* lab = managers->AddComponent<ResourcesLab>();
        lab->canvasRoot = plat::RefOf(&world.app.canvas());
        lab->assets = &world.app.assets();
        resources->lab = plat::RefOf(lab);
        Kelvaro::resourcesMgr = plat::RefOf(resources);
        // A fatal assertion ends SetUp here, leaving mail and bag null; the test body is then
        // skipped, but TearDown still runs.
        ASSERT_TRUE(world.BuildUi()) << world.lastError;
        for (const char* name :
             {"orvi_ui_my_info", "orvi_ui_mail_list_item", "orvi_ui_mail", "orvi_ui_bag_item", "orvi_ui_bag"})
            ASSERT_TRUE(world.UseTemplate(name)) << world.lastError;
        auto& items = Items();
        // This replaces the whole table. The arguments are id, name, mode and useType, so 1001 has
        // mode 2 and useType 1.
        items = {ItemRow(8, "花", 2, 0),      ItemRow(1001, "體力藥水", 2, 1), ItemRow(1201, "改名卡", 2, 2),
                 ItemRow(1101, "髮夾", 3, 0), ItemRow(1102, "香水", 2, 0),     ItemRow(77, "怪", 2, 9)};
        OrviUi* ui = world.ui;
        // Both templates must be in place before Init, after which the pages are expected to
        // exist.
        ui->mailObj = world.app.assets().FindTemplate("orvi_ui_mail");
        ui->bagObj = world.app.assets().FindTemplate("orvi_ui_bag");
        ui->Init();
        ASSERT_TRUE(ui->mail && ui->bag);
        mail = ui->mail.get();
        bag = ui->bag.get();
        // Drops the calls logged while building, so a test sees just those it causes.
        world.calls.clear();
    }

    // The reference is static and would outlast this test's world, so it is cleared while the
    // world still exists.
    void TearDown() override { Kelvaro::resourcesMgr.reset(); }

    // Creates the table on first use. The reference points into the config, so later changes
    // through it reach the world directly.
    std::vector<Item>& Items() {
        auto& data = world.config().equip.Data;
        if (!data) data.emplace();
        return *data;
    }
    void SaveMails(const std::vector<Head>& heads) { world.data().mail->SaveMail(&heads, 0); }
    void SaveBag(const std::vector<std::pair<int, int>>& entries) {
        std::vector<QuonGamePexoDLL::ItemInfo> list;
        for (auto [id, count] : entries) {
            QuonGamePexoDLL::ItemInfo info;
            info.itemid = id;
            info.itemcount = count;
            list.push_back(info);
        }
        world.data().bag->SaveEquipList(&list);
    }
    CommandOrvi& Command() { return *OrviUiLinks::Command(); }
    // A path that finds no node counts as not shown, so false does not tell a hidden node from an
    // absent one. An inactive parent also makes it false.
    bool Shown(std::string_view path) {
        plat::Object* node = world.app.Find(path);
        return node && node->IsActiveInTree();
    }
    std::string Text(std::string_view path) { return world.app.TextOf(path); }
    plat::Input::Result Click(std::string_view path) { return world.app.Click(path); }
    static plat::RectTransform* Rect(plat::Component* c) { return plat::RectTransform::Of(c->object()); }

    orviuitest::OrviUiWorld world;
    OrviUiMail* mail = nullptr;
    OrviUiBag* bag = nullptr;
};

}  // namespace mailtest

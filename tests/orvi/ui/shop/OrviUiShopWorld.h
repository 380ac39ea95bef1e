/*
 * Supplies shop tests with builders for two kinds of table row and a fixture that owns the whole
 * UI world. SetUp builds the screen root; a test then fills Rows() and Items() and calls
 * BuildShop(), whose Init works on what the tables hold at that moment. After that, Shown, Text
 * and Click address nodes of the built tree by path.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "net/CommandMgr.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/OutStream.h"
#include "net/protocol/MessageForm.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "orvi/ui/shop/OrviUiShop.h"
#include "platform/core/Log.h"
#include "tests/orvi/ui/OrviGameConnection.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace shoptest {

using Shop = ConfigOrvi::D::OrviShop;
using Item = ConfigOrvi::D::OrviEquip;
using Page = OrviUi::UI_PAGE;

// The gid is fixed at 2, the fixture's default gameID; a test that passes another gameID has to
// set gid itself.
inline Shop Row(int id, int type, int subtype, int price) {
    Shop row;
    row.gid = 2;
    row.id = id;
    row.type = type;
    row.subtype = subtype;
    row.price = price;
    return row;
}

inline Item ItemRow(int id, const std::string& name, const std::string& des = "") {
    Item item;
    item.gid = 2;
    item.id = id;
    item.name = name;
    item.des = des;
    item.mode = 2;
    return item;
}

using orviuitest::GameConnection;

// The screen root with the packed shop template built over tables the test
// fills first.
class ShopFixture : public ::testing::Test {
protected:
    explicit ShopFixture(int gameID = 2) : world(gameID) {}

    void SetUp() override { ASSERT_TRUE(world.BuildUi()) << world.lastError; }

    // Builds the shop from the packed templates over the current tables.
    OrviUiShop* BuildShop() {
        // Stops with null at the first template that fails, before anything is instantiated.
        if (!world.UseTemplate("orvi_ui_shop_equip_list_item") || !world.UseTemplate("orvi_ui_shop")) return nullptr;
        std::string error;
        plat::Object* obj = world.app.assets()
                                .FindTemplate("orvi_ui_shop")
                                ->Instantiate(world.ui->object(), {0, 0, 0}, &world.app.assets(), &error);
        if (!obj) {
            world.lastError = error;
            return nullptr;
        }
        // Under the tips, as in the game's scene.
        obj->SetAsFirstSibling();
        shop = obj->GetComponent<OrviUiShop>();
        // The root refers to the shop before Init runs, so code reached from Init can find it
        // there.
        world.ui->shop = plat::RefOf(shop);
        shop->Init();
        return shop;
    }
    // Creates the table when there is none; later calls return the same vector, so pushed rows add
    // up.
    std::vector<Shop>& Rows() {
        auto& data = world.config().shopInfo.Data;
        if (!data) data.emplace();
        return *data;
    }
    std::vector<Item>& Items() {
        auto& data = world.config().equip.Data;
        if (!data) data.emplace();
        return *data;
    }
    // A missing node counts as not shown, so false does not prove that the path exists.
    bool Shown(std::string_view path) {
        plat::Object* node = world.app.Find(path);
        return node && node->IsActiveInTree();
    }
    std::string Text(std::string_view path) { return world.app.TextOf(path); }
    plat::Input::Result Click(std::string_view path) { return world.app.Click(path); }

    orviuitest::OrviUiWorld world;
    OrviUiShop* shop = nullptr;
};

}  // namespace shoptest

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
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace shoptest {

using Shop = ConfigOrvi::D::OrviShop;
using Item = ConfigOrvi::D::OrviEquip;
using Page = OrviUi::UI_PAGE;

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

// The game server end of a real TCP connection: what the client sent.
class GameConnection {
public:
    bool Open() {
        NetService::SocketError.Reset();
        if (!server.Start()) return false;
        NetCallbackOrvi::Install(net.callBack);
        net.Init();
        net.commandMgr = &commands;
        net.dataNet->loginPort = server.Port();
        net.ConnectLogin();
        if (!server.WaitForConnections(1)) return false;
        net.SetNetPhase(NetDef::GAME);
        return true;
    }
    ~GameConnection() {
        net.Close();
        server.Stop();
    }
    // The frame after `before`, read with its class: its number fields.
    template <class Request>
    std::string Next(size_t before) {
        if (!server.WaitForFrames(before + 1)) return "nothing sent";
        const testsupport::ReceivedFrame frame = server.Frames()[before];
        if (frame.protocol != Request::PROTOCOL) return "protocol " + std::to_string(frame.protocol);
        DedudPexoDLL::OutStream s(frame.bytes);
        s.ReadShort();
        s.ReadShort();
        Request request;
        netform::ReadFields(s, request);
        std::ostringstream out;
        request.VisitNamedFields([&](const char* field, const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_arithmetic_v<V>)
                out << field << '=' << static_cast<int64_t>(value) << ' ';
            else if constexpr (std::is_same_v<V, std::string>)
                out << field << '=' << value << ' ';
        });
        return out.str();
    }
    // Nothing more arrives within a short wait.
    bool Quiet(size_t count) { return !server.WaitForFrames(count + 1, 0.15) && server.Frames().size() == count; }
    size_t Received() { return server.Frames().size(); }

    testsupport::TcpTestServer server;
    CommandMgr commands;
    NetMgr net;
};

// The screen root with the packed shop template built over tables the test
// fills first.
class ShopFixture : public ::testing::Test {
protected:
    explicit ShopFixture(int gameID = 2) : world(gameID) {}

    void SetUp() override { ASSERT_TRUE(world.BuildUi()) << world.lastError; }

    // Builds the shop from the packed templates over the current tables.
    OrviUiShop* BuildShop() {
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
        world.ui->shop = plat::RefOf(shop);
        shop->Init();
        return shop;
    }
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

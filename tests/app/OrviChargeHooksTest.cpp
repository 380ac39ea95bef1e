#include "app/OrviChargeHooks.h"

#include <gtest/gtest.h>

#include "app/SuvexChargeHooks.h"
#include "login/SDKMgr.h"
#include "login/SDKSettings.h"
#include "net/NetDef.h"
#include "net/NetMgr.h"
#include "net/NetService.h"
#include "net/protocol/QuonGameProtocolClient.h"
#include "orvi/core/NetCallbackOrvi.h"
#include "platform/device/DesktopActivityBridge.h"
#include "tests/orvi/ui/OrviUiWorld.h"
#include "tests/support/tcp/TcpTestServer.h"

namespace {

// The channel bridge of the app, its game hooks set from a running Orvi
// game without a server.
class OrviChargeHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk = world.app.canvas().AddChild("sdk")->AddComponent<SDKMgr>(SDKSettings{}, &bridge);
        // As the app's root installs them: the Suvex hooks pass Orvi's on.
        kelvaro::InstallOrviChargeHooks(*sdk);
        kelvaro::InstallSuvexChargeHooks(*sdk);
        world.data().role->accountID = 4242;
        world.data().role->name = "Reader";
        ConfigOrvi::D::OrviShop row;
        row.gid = 2;
        row.id = 111;
        row.title = "300鑽石";
        row.priceUSD = 4.99f;
        world.config().shopInfo.Data = std::vector<ConfigOrvi::D::OrviShop>{row};
    }

    // Outlives the manager, which lets go of it when destroyed.
    plat::DesktopActivityBridge bridge;
    orviuitest::OrviUiWorld world;
    SDKMgr* sdk = nullptr;
};

TEST_F(OrviChargeHooksTest, OrdersCarryTheOrviPlayersAccount) {
    EXPECT_EQ(sdk->hooks.getAccountID(2), std::optional<int64_t>(4242));
    EXPECT_EQ(sdk->hooks.getAccountID(1), std::nullopt) << "no Suvex player record here";
    EXPECT_EQ(sdk->hooks.getRoleName(), "Reader");
    const auto row = sdk->hooks.getShopItem(111);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "300鑽石");
    EXPECT_FLOAT_EQ(row->priceUSD, 4.99f);
    EXPECT_FALSE(sdk->hooks.getShopItem(112));

    // Without the game root there is no account to charge.
    world.orvi->object()->Destroy();
    plat::Object::FreeDestroyed();
    EXPECT_EQ(sdk->hooks.getAccountID(2), std::nullopt);
    EXPECT_EQ(sdk->hooks.getRoleName(), "");
}

TEST_F(OrviChargeHooksTest, AChannelLogoutLeavesTheGameServer) {
    testsupport::TcpTestServer server;
    CommandMgr commands;
    NetMgr net;
    NetService::SocketError.Reset();
    ASSERT_TRUE(server.Start());
    NetCallbackOrvi::Install(net.callBack);
    net.Init();
    net.commandMgr = &commands;
    net.dataNet->loginPort = server.Port();
    net.ConnectLogin();
    ASSERT_TRUE(server.WaitForConnections(1));
    net.SetNetPhase(NetDef::GAME);

    sdk->CreateTolv();
    const size_t before = server.Frames().size();
    sdk->LogoutCallBack("");
    ASSERT_TRUE(server.WaitForFrames(before + 1));
    EXPECT_EQ(server.Frames()[before].protocol, QuonGameProtocolClient::CS_LoginOut::PROTOCOL);
    net.Close();
    server.Stop();
}

}  // namespace

#include "login/SDKMgr.h"

#include <gtest/gtest.h>

#include "login/SDKFB.h"
#include "login/SDKTolv.h"
#include "login/SDKWeiXin.h"
#include "shell/DataLoginDef.h"
#include "tests/login/SDKMgrFixture.h"
#include "tests/shell/ShellTestRoot.h"

namespace {

using sdktest::SDKFixture;

class SDKMgrTest : public SDKFixture {};

TEST_F(SDKMgrTest, ChargeIsRefusedWithATipWhileThePayAddressIsEmpty) {
    Start([](SDKMgr& sdk) { sdk.dataMgr->charge->SaveChargeAddress(""); });
    sdk().Charge("pay1", 30, 0.99f, "60 Diamonds", 101);
    Settle();
    EXPECT_EQ(hooks.tips, std::vector<std::string>{SDKMgr::CHARGE_REFUSED_TIP});
    EXPECT_TRUE(server().Requests().empty());
    EXPECT_TRUE(sdk().gp->isCanPay);
}

TEST_F(SDKMgrTest, ChargeWithoutAnyChannelDoesNothing) {
    Start();
    sdk().gp->Destroy();
    sdk().fb->Destroy();
    sdk().Charge("pay1", 30, 0.99f, "60 Diamonds", 101);
    Settle();
    EXPECT_TRUE(hooks.tips.empty());
    EXPECT_TRUE(server().Requests().empty());
}

// Each native name reaches its handler through the activity bridge.
TEST_F(SDKMgrTest, EveryNativeCallBackReachesItsHandler) {
    struct Case {
        const char* name;
        const char* text;
        bool withTolv;
        bool withWeiXin;
        std::function<bool(SDKFixture&)> reached;
    };
    const std::vector<Case> cases = {
        {"SDKInitCallBack", "ok", true, false, [](SDKFixture& f) { return f.session->sdk->tolv->isInit; }},
        {"LoginCallBack", "fb-user-1", false, false,
         [](SDKFixture& f) { return f.hooks.sdkLogins.size() == 1 && f.hooks.sdkLogins[0].unionID == "fb-user-1"; }},
        {"LogoutCallBack", "", true, false, [](SDKFixture& f) { return f.hooks.quits == 1; }},
        {"ExitOutCallBack", "", true, false, [](SDKFixture& f) { return f.log.Contains("Tolv ExitOutCallBack"); }},
        {"PayCallBack", "receipt", false, false, [](SDKFixture& f) { return f.session->sdk->gp->PendingCount() == 1; }},
        {"PayFailCallBack", "declined", false, false,
         [](SDKFixture& f) { return f.hooks.tips == std::vector<std::string>{"declined"}; }},
        {"IosPriceCallBack", "p1:US$4.00", false, false,
         [](SDKFixture& f) { return f.session->data->charge->iosPriceList.size() == 1; }},
        {"InstalledCallBack", "1", false, true,
         [](SDKFixture& f) { return f.hooks.weiXinBtn == std::vector<bool>{true}; }},
        {"LinkCallBack", "", false, true, [](SDKFixture& f) { return !f.log.Contains("no method"); }},
        {"ShareCallBack", "", false, true, [](SDKFixture& f) { return !f.log.Contains("no method"); }},
    };
    for (const char* name : SDKMgr::CALLBACK_NAMES) {
        const bool listed =
            std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.name == std::string(name); });
        EXPECT_TRUE(listed) << name;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks = {};
        log.Clear();
        Start([&](SDKMgr& sdk) {
            if (c.withTolv) sdk.CreateTolv();
            if (c.withWeiXin) sdk.CreateWX();
        });
        EXPECT_TRUE(sdk().HasCallBack(c.name));
        bridge.Answer(c.name, c.text);
        Frame();
        EXPECT_TRUE(c.reached(*this));
    }
}

TEST_F(SDKMgrTest, UnknownCallBackIsIgnoredWithALogLine) {
    Start();
    bridge.Answer("DropTables", "x");
    Frame();
    EXPECT_TRUE(log.Contains("SDKMgr: no method DropTables"));
    EXPECT_FALSE(sdk().OnNativeCallBack("Init", "x"));
}

// The login answer goes to the first channel that exists: WeChat, Tolv, Facebook.
TEST_F(SDKMgrTest, LoginCallBackGoesToTheFirstChannelThatExists) {
    Start();
    bridge.Answer("LoginCallBack", "fb-user-42");
    Frame();
    ASSERT_EQ(hooks.sdkLogins.size(), 1u);
    const auto& login = hooks.sdkLogins[0];
    EXPECT_EQ(login.packageName, sdktest::PACKAGE);
    EXPECT_EQ(login.version, 104);
    EXPECT_FALSE(login.deviceID.empty());
    EXPECT_EQ(login.channel, DataLoginDef::PLATFORM_TYPE_FB);
    EXPECT_EQ(login.unionID, "fb-user-42");
    EXPECT_EQ(login.token, "");
    EXPECT_TRUE(log.Contains("SDK LoginCallBack : "));
    EXPECT_FALSE(Logged("fb-user-42"));

    sdk().CreateTolv();
    bridge.Answer("LoginCallBack", "tolv-user,tolv-token");
    Frame();
    EXPECT_EQ(hooks.sdkLoginTexts, std::vector<std::string>{"tolv-user,tolv-token"});
    EXPECT_EQ(hooks.sdkLogins.size(), 1u);

    sdk().CreateWX();
    bridge.Answer("LoginCallBack", "-1");
    Frame();
    EXPECT_EQ(hooks.maskClears, 1);
    EXPECT_EQ(hooks.sdkLoginTexts.size(), 1u);
    EXPECT_FALSE(Logged("tolv-token"));
}

TEST_F(SDKMgrTest, FacebookLoginCallsTheActivity) {
    Start();
    sdk().fb->Login();
    EXPECT_EQ(CallsOf("FBLogin").size(), 1u);
    EXPECT_TRUE(CallsOf("FBLogin")[0].args.empty());
}

TEST_F(SDKMgrTest, TolvSessionRespectsItsStartReport) {
    Start();
    EXPECT_FALSE(sdk().IsSDKInit());
    sdk().TolvExitOut();  // no Tolv channel: nothing
    sdk().CreateTolv();
    sdk().TolvExitOut();  // not started yet: nothing
    EXPECT_TRUE(CallsOf("sdk_exit").empty());
    bridge.Answer("SDKInitCallBack", "");
    Frame();
    EXPECT_TRUE(sdk().IsSDKInit());
    EXPECT_TRUE(sdk().IsTolvInit());
    sdk().TolvExitOut();
    EXPECT_EQ(CallsOf("sdk_exit").size(), 1u);
}

// Inside the real root, unset hooks reach the launcher's own overlays.
TEST(SDKMgrInTheRoot, DefaultsReachTheLauncherTipAndWaitMask) {
    plat::DesktopActivityBridge bridge;
    shelltest::ShellRoot shell;
    SDKSettings settings;
    settings.packageName = sdktest::PACKAGE;
    SDKMgr* sdk = nullptr;
    KelvaroSetup setup;
    setup.makeSDKMgr = [&](plat::Object& root) { return sdk = root.AddComponent<SDKMgr>(settings, &bridge); };
    ASSERT_TRUE(shell.Create(std::move(setup))) << shell.error();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(Kelvaro::sdkMgr.get(), sdk);
    EXPECT_TRUE(sdk->gp && sdk->fb);
    EXPECT_FALSE(sdk->tolv || sdk->weiXin);

    // No select-game reply yet: no pay address.
    sdk->Charge("pay1", 30, 0.99f, "60 Diamonds", 101);
    EXPECT_EQ(shell.app().TextOf("SceneTipPage/tipText"), SDKMgr::CHARGE_REFUSED_TIP);

    shell.scenes().waitMask->SetData(shell.lab().canvasRoot.get(), 0);
    shell.scenes().waitMask->Open("登錄中");
    ASSERT_TRUE(shell.scenes().waitMask->mask);
    sdk->CreateWX();
    sdk->OnNativeCallBack("LoginCallBack", "-1");
    EXPECT_FALSE(shell.scenes().waitMask->mask);
}

TEST(SDKMgrPrices, IosPriceListIsCutIntoFlagAndPrice) {
    std::vector<DataChargeIosPrice> list;
    SDKMgr::SaveIosPrice(list, "p1:US$4.00|p2:US$0.99|broken");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ID, "p1");
    EXPECT_EQ(list[0].flag, "US$");
    EXPECT_EQ(list[0].price, "4");
    EXPECT_EQ(list[1].ID, "p2");
    EXPECT_EQ(list[1].flag, "US$");
    EXPECT_EQ(list[1].price, "0.99");
    DataCharge charge;
    EXPECT_FALSE(charge.IsHaveIosPrice("p1"));
    EXPECT_EQ(charge.GetIosPrice("p1"), nullptr);
    SDKMgr::SaveIosPrice(charge.iosPriceList, "p1:US$4.00|p1:US$9.00|p2:US$0.99");
    EXPECT_TRUE(charge.IsHaveIosPrice("p2"));
    EXPECT_FALSE(charge.IsHaveIosPrice("p3"));
    ASSERT_NE(charge.GetIosPrice("p1"), nullptr);
    EXPECT_EQ(charge.GetIosPrice("p1")->price, "4");  // the first entry of the id

    SDKMgr::SaveIosPrice(list, "");
    EXPECT_EQ(list.size(), 2u);  // an empty text keeps the old list
    SDKMgr::SaveIosPrice(list, "nocolon|also");
    EXPECT_TRUE(list.empty());

    EXPECT_EQ(SDKMgr::GetPriceFlagString("48"), "");
    EXPECT_EQ(SDKMgr::GetPriceString("free"), "free");
    EXPECT_EQ(SDKMgr::GetPriceFlagString("free"), "");
    EXPECT_EQ(SDKMgr::GetPriceString("NT$.5"), ".5");
}

}  // namespace

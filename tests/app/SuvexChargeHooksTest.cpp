// The app's channel hooks over a running Suvex game: a publisher logout,
// delivered by the native side as the LogoutCallBack, leaves the Suvex game
// server behind the settings panel's wait mask.
#include <gtest/gtest.h>

#include "app/OrviChargeHooks.h"
#include "app/SuvexChargeHooks.h"
#include "login/SDKMgr.h"
#include "login/SDKSettings.h"
#include "platform/device/DesktopActivityBridge.h"
#include "shell/DataLogin.h"
#include "shell/DataLoginDef.h"
#include "shell/SceneWaitMask.h"
#include "suvex/ui/settings/SuvexUiGameSet.h"
#include "tests/support/tcp/RequestText.h"
#include "tests/suvex/ui/SuvexUiWorld.h"

namespace {

using GameProtocolClient::CS_LoginOut;

class SuvexChargeHooksTest : public suvexui::SuvexUiWorld {
protected:
    void SetUp() override {
        extraLanguage.push_back(Row(4, 5, 3, "退出中"));
        SuvexUiWorld::SetUp();
        if (HasFatalFailure()) return;
        // The hooks as the app's root installs them: Orvi's, then Suvex's.
        sdk = shell.app().canvas().AddChild("sdk")->AddComponent<SDKMgr>(SDKSettings{}, &bridge);
        kelvaro::InstallOrviChargeHooks(*sdk);
        kelvaro::InstallSuvexChargeHooks(*sdk);
        sdk->Init();
        sdk->CreateTolv();
        sdk->SDKInitCallBack("");
        Kelvaro::sdkMgr = plat::RefOf<SDKMgrSlot>(sdk);
        // The native side answers a logout with its callback.
        bridge.AnswerCallsWith("sdk_logout", "LogoutCallBack", "");
        Kelvaro::dataMgr->login->platformType = DataLoginDef::PLATFORM_TYPE_TOLV_DALU;
    }
    void TearDown() override {
        Kelvaro::sdkMgr.reset();
        // Before the bridge goes.
        if (sdk) sdk->object()->Destroy();
        plat::Object::FreeDestroyed();
        SuvexUiWorld::TearDown();
    }

    bool MaskOpen() const {
        SceneWaitMask* mask = shell.scenes().waitMask.get();
        return mask && mask->mask;
    }
    std::string MaskText() const { return MaskOpen() ? shell.scenes().waitMask->tipText->text() : std::string(); }
    size_t LogoutsSince(size_t from) { return Requests<CS_LoginOut>("CS_LoginOut", from).size(); }

    plat::DesktopActivityBridge bridge;
    SDKMgr* sdk = nullptr;
};

TEST_F(SuvexChargeHooksTest, ThePublishersLogoutCallbackLeavesTheSuvexGame) {
    ui->GameSetShow();
    ASSERT_TRUE(ui->gameSet);
    size_t from = Settled();
    ui->gameSet->BackBtnClick();
    ASSERT_EQ(bridge.Calls().size(), 1u);
    EXPECT_EQ(bridge.Calls()[0].method, "sdk_logout");
    EXPECT_EQ(LogoutsSince(from), 0u) << "the game waits for the publisher";
    EXPECT_FALSE(MaskOpen());

    bridge.Step();
    EXPECT_EQ(MaskText(), "退出中");
    EXPECT_EQ(LogoutsSince(from), 1u);
}

TEST_F(SuvexChargeHooksTest, ALogoutThePublisherStartsItselfAlsoLeavesTheGame) {
    // The settings panel has never been opened.
    ASSERT_FALSE(ui->gameSet);
    const size_t from = Settled();
    bridge.Answer("LogoutCallBack", "");
    bridge.Step();
    EXPECT_EQ(MaskText(), "退出中");
    EXPECT_EQ(LogoutsSince(from), 1u);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvi/core/Orvi.h"
#include "orvi/core/OrviCode.h"
#include "orvi/core/OrviResources.h"
#include "orvi/core/OrviSound.h"
#include "orvi/core/OrviTimer.h"
#include "orvi/data/OrviData.h"
#include "orvi/ui/OrviUi.h"
#include "orvi/ui/OrviUiIndex.h"
#include "orvi/ui/activity/OrviUiActivity.h"
#include "platform/ui/Text.h"
#include "shell/SDKMgrSlot.h"
#include "tests/orvi/core/OrviRootFixture.h"

namespace {

using Calls = std::vector<std::string>;

// The home bottom menu's refresh goes to the scene's real menu.
// The activity pop-up the end opens is the scene's real one.
// The tutorial is the scene's real one and reports nothing.
const Calls kEnd = {};

class OrviRoot : public orvitest::OrviRootFixture {};

TEST_F(OrviRoot, TheTemplateBuildsTheGame) {
    Kelvaro::dataMgr->login->SetIsBackToSceneLogin(true);
    Orvi& root = Open();
    ASSERT_TRUE(root.resources);
    ASSERT_TRUE(root.ui);
    // The holder sits on the scene's root object: the mask goes there.
    EXPECT_EQ(root.resources->GetOrviRoot(), root.object());
    EXPECT_TRUE(root.code && root.data && root.timer && root.timer->weiXin && root.sound);
    EXPECT_TRUE(root.isInitFirst);
    EXPECT_FALSE(root.isInitData);
    EXPECT_EQ(root.initDataTotal, 0);
    EXPECT_FALSE(Kelvaro::dataMgr->login->IsBackToSceneLogin());
    EXPECT_FALSE(mask().mask);
}

TEST_F(OrviRoot, FifteenRepliesEndTheStartUpExactlyOnce) {
    Orvi& root = Open();
    root.CheckIsInitFirst();
    EXPECT_FALSE(root.isInitFirst);
    EXPECT_TRUE(root.isInitData);
    EXPECT_EQ(root.initDataTotal, 15);
    ASSERT_TRUE(mask().mask);
    EXPECT_EQ(mask().mask->parent(), root.object());
    ASSERT_TRUE(mask().tipText);
    EXPECT_EQ(mask().tipText->text(), "遊戲初始化中");

    // A second player info starts nothing again.
    root.CheckIsInitFirst();
    EXPECT_EQ(root.initDataCount, 0);

    calls.clear();
    for (int i = 0; i < 14; ++i) root.InitDataFinish();
    EXPECT_EQ(root.initDataCount, 14);
    EXPECT_TRUE(mask().mask);
    EXPECT_TRUE(calls.empty());

    root.InitDataFinish();
    EXPECT_FALSE(root.isInitData);
    EXPECT_FALSE(mask().mask);
    EXPECT_EQ(calls, kEnd);
    ASSERT_TRUE(root.ui->index && root.ui->index->activity);
    EXPECT_TRUE(root.ui->index->activity->IsOpen());

    // A reply of a start-up kind later on (a page asking again) counts nothing.
    root.InitDataFinish();
    root.CheckIsInitFirst();
    EXPECT_EQ(root.initDataCount, 15);
    EXPECT_EQ(calls, kEnd);
    EXPECT_FALSE(mask().mask);
}

TEST_F(OrviRoot, RepliesBeforeThePlayerInfoAreNotCounted) {
    Orvi& root = Open();
    root.InitDataFinish();
    EXPECT_EQ(root.initDataCount, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(OrviRoot, TheMaskStaysUntilTheLastReplyWhenAnotherScreenClearsIt) {
    Orvi& root = Open();
    root.CheckIsInitFirst();
    for (int i = 0; i < 5; ++i) root.InitDataFinish();
    mask().Clear();  // the invitation page on its reply
    shell.app().Frame();
    ASSERT_TRUE(mask().mask);
    EXPECT_EQ(mask().mask->parent(), root.object());
    for (int i = 0; i < 10; ++i) root.InitDataFinish();
    EXPECT_FALSE(mask().mask);
    shell.app().Frame();
    EXPECT_FALSE(mask().mask);
}

TEST_F(OrviRoot, AStartUpPastItsTimeLimitEndsOnTheNetworkTip) {
    Orvi& root = Open();
    root.initDataTimeLimit = 0.5f;
    root.CheckIsInitFirst();
    for (int i = 0; i < 14; ++i) root.InitDataFinish();
    shell.app().RunFor(0.3);
    EXPECT_TRUE(mask().mask);
    EXPECT_EQ(TipText(), "");
    shell.app().RunFor(0.3);
    EXPECT_FALSE(root.isInitData);
    EXPECT_FALSE(mask().mask);
    EXPECT_EQ(TipText().rfind("網絡異常：", 0), 0u) << TipText();

    // The last reply coming late starts nothing.
    calls.clear();
    root.InitDataFinish();
    EXPECT_TRUE(calls.empty());

    // OK leads back to LOGIN, as the network tip does.
    ASSERT_EQ(shell.app().Click("okBtn"), plat::Input::Result::Clicked);
    shell.app().Frame();
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::LOGIN);
    EXPECT_EQ(Orvi::Current(), nullptr);
}

TEST_F(OrviRoot, ACompletedStartUpOutlivesTheTimeLimit) {
    Orvi& root = Open();
    root.initDataTimeLimit = 0.2f;
    root.CheckIsInitFirst();
    for (int i = 0; i < 15; ++i) root.InitDataFinish();
    shell.app().RunFor(0.5);
    EXPECT_EQ(TipText(), "");
    EXPECT_EQ(shell.scenes().OpenSceneType(), SceneDef::STROY);
}

TEST_F(OrviRoot, ExitToLoginClearsTheEffectLayer) {
    Orvi& root = Open();
    root.ExitToLogin();
    EXPECT_EQ(Count("OrviUiEffect.Clear"), 1);
}

// A channel bridge that reports whether the channel started and counts the
// role reports.
class FakeSdk : public SDKMgrSlot {
public:
    bool started = false;
    int roleReports = 0;
    bool IsTolvInit() const override { return started; }
    void TolvRoleInfo() override { ++roleReports; }
};

class OrviRootWithChannel : public orvitest::OrviRootFixture {
protected:
    void Configure(KelvaroSetup& setup) override {
        setup.makeSDKMgr = [this](plat::Object& object) -> SDKMgrSlot* {
            sdk = object.AddComponent<FakeSdk>();
            return sdk;
        };
    }
    FakeSdk* sdk = nullptr;
};

TEST_F(OrviRootWithChannel, TheRoleIsReportedOnlyToAStartedChannel) {
    ASSERT_NE(sdk, nullptr);
    Open().CheckIsInitFirst();
    EXPECT_EQ(sdk->roleReports, 0);
    sdk->started = true;
    Orvi& again = Open();
    again.CheckIsInitFirst();
    again.CheckIsInitFirst();
    EXPECT_EQ(sdk->roleReports, 1);
}

}  // namespace

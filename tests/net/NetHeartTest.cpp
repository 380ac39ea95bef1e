/*
 * Checks the heartbeat timer and the ping check behind the network error tip, with times fed in by
 * hand so that nothing waits. NetHeart is driven directly through Run; the ping check is reached
 * through the frame loop, whose root step calls NetMgr::Run. Hooks stand in for sending, pinging
 * and showing the tip, and the tests look at what they recorded.
 */
#include <gtest/gtest.h>

#include "net/NetMgr.h"
#include "net/NetService.h"
#include "platform/core/FrameLoop.h"

namespace {

TEST(NetHeart, FiresEvery5SecondsAndSendsOnlyForGameOne) {
    NetHeart heart;
    int sent = 0;
    bool suvex = true;
    heart.heart = [&] { ++sent; };
    heart.isSuvex = [&] { return suvex; };
    heart.Run(100);
    EXPECT_EQ(sent, 0) << "not armed";
    heart.Start(10);
    struct Step {
        float t;
        int sent;
    };
    // A firing restarts the five seconds from the time it happened, not from when it was due: the
    // late one at 26.5 moves the next to 31.5, so 31.0 sends nothing.
    for (Step s : {Step{14.9f, 0}, {15.0f, 1}, {19.9f, 1}, {20.0f, 2}, {26.5f, 3}, {31.0f, 3}, {31.5f, 4}}) {
        heart.Run(s.t);
        EXPECT_EQ(sent, s.sent) << "at " << s.t;
    }
    suvex = false;  // game id 2: the timer keeps firing, nothing goes out
    heart.Run(40);
    EXPECT_EQ(heart.startTime, 40);
    EXPECT_EQ(sent, 4);
    suvex = true;
    heart.End();
    heart.Run(100);
    EXPECT_EQ(sent, 4);
}

struct Check : testing::Test {
    plat::FrameLoop loop;
    NetMgr net;
    std::vector<std::string> tips;
    void SetUp() override {
        NetService::SocketError.Reset();
        plat::FrameLoop::Install(&loop);
        net.Init();
        net.hooks.openTip = [&](const std::string& text, std::function<void()>) { tips.push_back(text); };
        loop.SetRootStep([&](float t) { net.Run(t); });
    }
    // The loop is a member of the fixture and dies with it, so it must not stay installed.
    void TearDown() override { plat::FrameLoop::Install(nullptr); }
    void RunTo(double end) {
        for (double t = loop.NowPrecise(); t <= end; t += 0.5) loop.StepAt(t);
    }
};

TEST_F(Check, DisabledPingNeverReports) {
    int pings = 0;
    net.check->startPing = [&](const std::string&) {
        ++pings;
        return std::function<bool()>([] { return false; });
    };
    RunTo(400);
    net.check->OnApplicationFocus(false);
    RunTo(420);
    EXPECT_TRUE(net.check->isStart) << "armed in the first frame";
    EXPECT_EQ(pings, 0);
    EXPECT_TRUE(tips.empty());
}

TEST_F(Check, EnabledPingWithoutAnswerReportsAfterTwelveSeconds) {
    net.check->isCheck = true;
    std::string host;
    net.check->startPing = [&](const std::string& h) {
        host = h;
        return std::function<bool()>([] { return false; });
    };
    RunTo(191.5);  // armed at 0, checked at 180
    EXPECT_EQ(host, "8.8.8.8");
    EXPECT_TRUE(tips.empty());
    RunTo(192);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "網絡異常：超时,請檢查妳的網絡並點擊確定重新連接");
    EXPECT_FALSE(net.check->isStart);
}

TEST_F(Check, AnsweredPingReportsNothing) {
    net.check->isCheck = true;
    int looks = 0;
    net.check->startPing = [&](const std::string&) { return std::function<bool()>([&] { return ++looks >= 3; }); };
    RunTo(200);
    // Polling ends with the first true answer; otherwise looks would go on rising until 200.
    EXPECT_EQ(looks, 3);
    EXPECT_TRUE(tips.empty());
}

}  // namespace

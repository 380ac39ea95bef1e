#include "login/SDKGP.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/Files.h"
#include "tests/login/SDKMgrFixture.h"
#include "tests/support/server/BenchPayServer.h"

namespace {

using sdktest::SDKFixture;

constexpr const char* ORDER_PATH = "/pay/gppay/createorder.php";
constexpr const char* CALLBACK_PATH = "/pay/gppay/callback.php";
constexpr const char* ORDER_REPLY = R"({"buy_id":"101","pay_id":"diamond_30","server_order_id":"S-1"})";
// Purchase data as the store hands it over: JSON with characters a form must encode.
// What the kill test hands its child: the data folder, the pay server and the
// pipe it waits on until its pid is known.
constexpr const char* KILLED_CHILD_DIR = "KELVARO_GP_CHILD_DIR";
constexpr const char* KILLED_CHILD_PAY = "KELVARO_GP_CHILD_PAY";
constexpr const char* KILLED_CHILD_GO = "KELVARO_GP_CHILD_GO";
constexpr const char* RECEIPT = R"({"orderId":"GPA.3301","purchaseToken":"tok&en=RECEIPT-SECRET+/"})";

class SDKGPTest : public SDKFixture {
protected:
    SDKGP& gp() { return *sdk().gp; }
    void Buy() { sdk().Charge("pay1", 30, 0.99f, "60 Diamonds", 101); }
    bool HasStoredReceipts() { return data().Secrets().Has(SDKGP::PENDING_RECEIPTS_KEY); }
};

TEST_F(SDKGPTest, PurchaseRoadOrdersPaysAndPostsTheReceipt) {
    server().SetReply(ORDER_PATH, ORDER_REPLY);
    server().SetReply(CALLBACK_PATH, "ok");
    Start();

    Buy();
    Buy();  // pressed again while the order runs: ignored
    ASSERT_TRUE(StepUntil([&] { return !CallsOf("GooglePay").empty(); }));
    auto orders = RequestsTo(ORDER_PATH);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].method, "GET");
    EXPECT_EQ(orders[0].target,
              std::string(ORDER_PATH) + "?account_id=5&buy_id=101&sp=com.kelvaro.test&amount=30&gameid=2");
    EXPECT_EQ(CallsOf("GooglePay")[0].args, (std::vector<std::string>{"S-1", "diamond_30"}));
    EXPECT_FALSE(gp().isCanPay);

    bridge.Answer("PayCallBack", RECEIPT);
    ASSERT_TRUE(StepUntil([&] { return gp().PendingCount() == 0; }));
    auto posts = RequestsTo(CALLBACK_PATH);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].method, "POST");
    EXPECT_EQ(Param(posts[0], "order_info"), RECEIPT);
    EXPECT_EQ(Param(posts[0], "serverId"), "com.kelvaro.test,2");
    EXPECT_TRUE(gp().isCanPay);
    EXPECT_FALSE(HasStoredReceipts());

    EXPECT_TRUE(Logged("SDK PayCallBack : "));
    EXPECT_FALSE(Logged("RECEIPT-SECRET"));
    EXPECT_FALSE(Logged("account_id"));
}

TEST_F(SDKGPTest, FailedOrderEndsThePurchaseSilently) {
    struct Case {
        const char* name;
        std::function<void(testbench::ResourceServer&)> reply;
    };
    const std::vector<Case> cases = {
        {"http error", [](auto& s) { s.FailWithStatus(ORDER_PATH, 500); }},
        {"empty body", [](auto& s) { s.SetReply(ORDER_PATH, ""); }},
        {"not json", [](auto& s) { s.SetReply(ORDER_PATH, "<html>busy</html>"); }},
        {"no product code", [](auto& s) { s.SetReply(ORDER_PATH, R"({"buy_id":"101","server_order_id":"S-1"})"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server().Clear(ORDER_PATH);
        c.reply(server());
        Start();
        bridge.ClearCalls();
        const size_t before = Count(ORDER_PATH);
        Buy();
        ASSERT_TRUE(StepUntil([&] { return gp().isCanPay; }));
        EXPECT_EQ(Count(ORDER_PATH), before + 1);
        EXPECT_TRUE(CallsOf("GooglePay").empty());
        EXPECT_TRUE(hooks.tips.empty());
        // The next press starts a new order.
        Buy();
        ASSERT_TRUE(StepUntil([&] { return Count(ORDER_PATH) == before + 2 && gp().isCanPay; }));
    }
}

TEST_F(SDKGPTest, FailedReceiptPostIsRetriedWithBackoffAndSurvivesARestart) {
    server().SetReply(ORDER_PATH, ORDER_REPLY);
    server().FailWithStatus(CALLBACK_PATH, 503);
    Start();
    Buy();
    ASSERT_TRUE(StepUntil([&] { return !CallsOf("GooglePay").empty(); }));
    bridge.Answer("PayCallBack", RECEIPT);
    ASSERT_TRUE(StepUntil([&] { return Count(CALLBACK_PATH) == 1; }));
    Settle();
    // Not again at once: the next post waits for the frame clock.
    EXPECT_EQ(Count(CALLBACK_PATH), 1u);
    EXPECT_EQ(gp().PendingCount(), 1u);
    EXPECT_TRUE(HasStoredReceipts());
    EXPECT_TRUE(gp().isCanPay);

    now += gp().retryFirstDelay;
    ASSERT_TRUE(StepUntil([&] { return Count(CALLBACK_PATH) == 2; }));
    Settle();
    now += gp().retryFirstDelay;  // the second delay is twice the first
    Settle();
    EXPECT_EQ(Count(CALLBACK_PATH), 2u);
    now += gp().retryFirstDelay;
    ASSERT_TRUE(StepUntil([&] { return Count(CALLBACK_PATH) == 3; }));
    for (const auto& post : RequestsTo(CALLBACK_PATH)) {
        EXPECT_EQ(Param(post, "order_info"), RECEIPT);
        EXPECT_EQ(Param(post, "serverId"), "com.kelvaro.test,2");
    }

    // The receipt is kept sealed, never in the clear on disk.
    for (const char* file : {"protected.bin", "prefs.db", "prefs.db-wal"}) {
        auto bytes = plat::Files::ReadText(DataDir() + "/" + file);
        if (bytes) {
            EXPECT_EQ(bytes->find("RECEIPT-SECRET"), std::string::npos) << file;
        }
    }

    // The app ends before the pay server takes it; the next run posts it
    // again at once, before any pay address is known.
    server().Clear(CALLBACK_PATH);
    server().SetReply(CALLBACK_PATH, "ok");
    Start([](SDKMgr& next) { next.dataMgr->charge->SaveChargeAddress(""); });
    ASSERT_TRUE(StepUntil([&] { return Count(CALLBACK_PATH) == 4; }));
    ASSERT_TRUE(StepUntil([&] { return gp().PendingCount() == 0; }));
    EXPECT_EQ(Param(RequestsTo(CALLBACK_PATH).back(), "order_info"), RECEIPT);
    EXPECT_FALSE(HasStoredReceipts());
    EXPECT_FALSE(Logged("RECEIPT-SECRET"));
}

TEST_F(SDKGPTest, AFinalRefusalEndsTheRetriesAndOnlyPassingFailuresKeepThem) {
    struct Case {
        int status;
        bool kept;
    };
    // Refused for good (400), credited already (409) or not allowed (403):
    // done. A missing endpoint, a limit or a server fault may pass.
    const Case cases[] = {{400, false}, {403, false}, {409, false}, {404, true}, {429, true}, {500, true}};
    server().SetReply(ORDER_PATH, ORDER_REPLY);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        server().Clear(CALLBACK_PATH);
        server().FailWithStatus(CALLBACK_PATH, c.status);
        Start();
        const size_t before = Count(CALLBACK_PATH);
        gp().CheckChargeOrder(RECEIPT);
        ASSERT_TRUE(StepUntil([&] { return Count(CALLBACK_PATH) == before + 1; }));
        Settle();
        EXPECT_EQ(gp().PendingCount(), c.kept ? 1u : 0u);
        EXPECT_EQ(HasStoredReceipts(), c.kept);
        now += gp().retryMaxDelay;
        Settle();
        EXPECT_EQ(Count(CALLBACK_PATH), before + (c.kept ? 2 : 1));
        data().Secrets().Delete(SDKGP::PENDING_RECEIPTS_KEY);
    }
}

// The child of the test below, started as a process of its own (a fork of a
// process with threads may hang on a lock another thread held): a purchase over
// the parent's data folder, whose receipt goes to the parent's pay server.
TEST_F(SDKGPTest, KilledPurchaseChild) {
    const char* dir = std::getenv(KILLED_CHILD_DIR);
    if (!dir) GTEST_SKIP() << "only run as the child of KilledAfterThePayServerTookTheReceipt";
    const std::string payUrl = std::getenv(KILLED_CHILD_PAY);
    const int go = std::atoi(std::getenv(KILLED_CHILD_GO));
    char byte = 0;
    if (::read(go, &byte, 1) != 1) std::_Exit(2);
    UseDataDir(dir);
    Start([&](SDKMgr& next) { next.dataMgr->charge->SaveChargeAddress(payUrl); });
    Buy();
    if (!StepUntil([&] { return !CallsOf("GooglePay").empty(); })) std::_Exit(3);
    const std::string order = CallsOf("GooglePay")[0].args[0];
    bridge.Answer("PayCallBack", R"({"orderId":")" + order + R"(","purchaseToken":"t"})");
    StepUntil([] { return false; });
    std::_Exit(4);  // still alive: the receipt never reached the server
}

TEST_F(SDKGPTest, KilledAfterThePayServerTookTheReceiptTheNextRunPostsItOnceAndDropsIt) {
    testbench::BenchPayServer pay(nullptr);
    ASSERT_GT(pay.port(), 0);
    const auto payAt = [&](SDKMgr& next) { next.dataMgr->charge->SaveChargeAddress(pay.Url()); };
    std::atomic<pid_t> client{0};
    std::atomic<int> credited{0};
    // The order is credited; the client dies before it reads the answer.
    pay.SetOnPaid([&](const testbench::BenchPayServer::Order&) {
        ++credited;
        if (pid_t pid = client.load()) ::kill(pid, SIGKILL);
    });
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<std::string> env = {std::string(KILLED_CHILD_DIR) + "=" + DataDir(),
                                    std::string(KILLED_CHILD_PAY) + "=" + pay.Url(),
                                    std::string(KILLED_CHILD_GO) + "=" + std::to_string(go[0])};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SDKGPTest.KilledPurchaseChild";
    char* argv[] = {exe.data(), filter.data(), nullptr};
    pid_t child = -1;
    ASSERT_EQ(::posix_spawn(&child, exe.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    ::close(go[0]);
    client = child;
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ::close(go[1]);
    int status = 0;
    pid_t waited = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((waited = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waited == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the child neither paid nor ended within 60 s";
    }
    ASSERT_EQ(waited, child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);
    client = 0;
    ASSERT_EQ(credited, 1);

    const auto posts = [&] {
        size_t n = 0;
        for (const auto& line : log.Lines()) n += line.find("/gppay/callback.php") != std::string::npos;
        return n;
    };
    Start(payAt);
    EXPECT_TRUE(Logged("GP_CheckOrder : 1 purchase(s) to post"));
    ASSERT_TRUE(StepUntil([&] { return gp().PendingCount() == 0; }));
    EXPECT_FALSE(HasStoredReceipts());
    EXPECT_TRUE(Logged("already credited or never to be"));
    EXPECT_EQ(posts(), 1u);
    EXPECT_EQ(credited, 1);
    // Nothing is owed on the run after.
    Start(payAt);
    now += gp().retryMaxDelay;
    Settle();
    EXPECT_EQ(gp().PendingCount(), 0u);
    EXPECT_EQ(posts(), 1u);
}

TEST_F(SDKGPTest, ReceiptArrivingBeforeAnyPayAddressWaitsForIt) {
    server().SetReply(CALLBACK_PATH, "ok");
    Start([](SDKMgr& next) { next.dataMgr->charge->SaveChargeAddress(""); });
    // The store re-delivers an unfinished purchase at start.
    bridge.Answer("PayCallBack", RECEIPT);
    Settle();
    EXPECT_EQ(Count(CALLBACK_PATH), 0u);
    EXPECT_TRUE(HasStoredReceipts());
    data().charge->SaveChargeAddress(server().Url("/pay"));
    ASSERT_TRUE(StepUntil([&] { return gp().PendingCount() == 0; }));
    EXPECT_EQ(Count(CALLBACK_PATH), 1u);
}

TEST_F(SDKGPTest, PayFailureAllowsPurchasesAndShowsTheNativeText) {
    server().SetReply(ORDER_PATH, ORDER_REPLY);
    const std::vector<std::pair<std::string, std::string>> cases = {{"", "支付失敗"},
                                                                    {"Item already owned", "Item already owned"}};
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        Start();
        hooks.tips.clear();
        bridge.ClearCalls();
        Buy();
        ASSERT_TRUE(StepUntil([&] { return !CallsOf("GooglePay").empty(); }));
        bridge.Answer("PayFailCallBack", text);
        ASSERT_TRUE(StepUntil([&] { return gp().isCanPay; }));
        EXPECT_EQ(hooks.tips, std::vector<std::string>{shown});
    }
}

TEST_F(SDKGPTest, UnansweredPurchaseFreesTheGuardAfterTheTimeout) {
    server().SetReply(ORDER_PATH, ORDER_REPLY);
    Start();
    Buy();
    ASSERT_TRUE(StepUntil([&] { return !CallsOf("GooglePay").empty(); }));
    now += gp().payTimeout - 1;
    Frame();
    Buy();
    Settle();
    EXPECT_EQ(Count(ORDER_PATH), 1u);
    EXPECT_FALSE(gp().isCanPay);

    now += 1;
    Frame();
    EXPECT_TRUE(gp().isCanPay);
    Buy();
    ASSERT_TRUE(StepUntil([&] { return Count(ORDER_PATH) == 2; }));
}

TEST_F(SDKGPTest, NoPlayerAccountSendsNoOrder) {
    hasAccount = false;
    Start();
    Buy();
    Settle();
    EXPECT_EQ(Count(ORDER_PATH), 0u);
    EXPECT_TRUE(gp().isCanPay);
}

}  // namespace

/*
 * Checks the Tolv purchase and session code from the outside, through a test HTTP server and a
 * recorded bridge. A purchase runs from Charge to an order request, then the reply picks a shop
 * row, and the order goes to sdk_pay on the bridge. isCanPay ties these steps together: it is
 * false while an order runs and true again after a pay callback, a pay failure or an unusable
 * reply. Tests step a frame after a bridge answer before they look at its effect.
 */
#include "login/SDKTolv.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/login/SDKMgrFixture.h"

namespace {

using sdktest::SDKFixture;
using sdktest::Session;

constexpr const char* ORDER_PATH = "/pay/paytolv/createorder.php";

class SDKTolvTest : public SDKFixture {
protected:
    // Row 101 has to exist because Buy charges for id 101 and the good replies echo it as buy_id;
    // its name and price end up in the sdk_pay arguments.
    SDKTolvTest() { shopRows[101] = {0.99f, "60 Diamonds"}; }
    Session& StartTolv() {
        Session& s = Start([](SDKMgr& sdk) { sdk.CreateTolv(); });
        // The lookup reads shopRows at the time of the call, so rows changed after the start still
        // count. An unknown id gives nullopt, which the "no shop row" case relies on.
        s.sdk->hooks.getShopItem = [this](int32_t id) -> std::optional<SDKMgr::ShopItem> {
            auto it = shopRows.find(id);
            if (it == shopRows.end()) return std::nullopt;
            return it->second;
        };
        s.sdk->hooks.getRoleName = [] { return std::string("Aki"); };
        return s;
    }
    SDKTolv& tolv() { return *sdk().tolv; }
    void Buy() { sdk().Charge("pay1", 30, 0.99f, "60 Diamonds", 101); }

    std::map<int32_t, SDKMgr::ShopItem> shopRows;
};

TEST_F(SDKTolvTest, OrderRoadHandsTheOrderToTheSDK) {
    server().SetReply(ORDER_PATH,
                      R"({"buy_id":"101","pay_id":"tolv_30","server_order_id":"T-9","prepay":{"success":true}})");
    StartTolv();
    Buy();
    Buy();  // ignored while the order runs
    ASSERT_TRUE(StepUntil([&] { return !CallsOf("sdk_pay").empty(); }));
    auto orders = RequestsTo(ORDER_PATH);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].target,
              std::string(ORDER_PATH) + "?account_id=5&buy_id=101&sp=com.kelvaro.test&amount=30&gameid=2");
    EXPECT_EQ(CallsOf("sdk_pay")[0].args,
              (std::vector<std::string>{"T-9", "tolv_30", "60 Diamonds", "0.99", "Aki", "1", "com.kelvaro.test,2"}));
    EXPECT_TRUE(CallsOf("GooglePay").empty());
    // Handing the order to the SDK does not free the next purchase; that waits for PayCallBack.
    EXPECT_FALSE(tolv().isCanPay);

    bridge.Answer("PayCallBack", "done");
    Frame();
    EXPECT_TRUE(tolv().isCanPay);
    EXPECT_TRUE(hooks.tips.empty());
}

TEST_F(SDKTolvTest, RoleNameIsOnlySentForTheOrviGame) {
    server().SetReply(ORDER_PATH, R"({"buy_id":"101","pay_id":"tolv_30","server_order_id":"T-9"})");
    StartTolv();
    // With game id 1 the role name argument is empty and the last argument ends in ",1", where the
    // test above got "Aki" and ",2".
    data().stroy->SaveStroyID(1);
    sdk().hooks.getAccountID = [](int32_t) { return std::optional<int64_t>(8); };
    Buy();
    ASSERT_TRUE(StepUntil([&] { return !CallsOf("sdk_pay").empty(); }));
    EXPECT_EQ(CallsOf("sdk_pay")[0].args[4], "");
    EXPECT_EQ(CallsOf("sdk_pay")[0].args[6], "com.kelvaro.test,1");
}

TEST_F(SDKTolvTest, BadOrderReplyEndsThePurchase) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"buy_id not a number", R"({"buy_id":"abc","pay_id":"tolv_30","server_order_id":"T-9"})"},
        {"no shop row", R"({"buy_id":"999","pay_id":"tolv_30","server_order_id":"T-9"})"},
        {"empty body", ""},
        {"no server_order_id", R"({"buy_id":"101","pay_id":"tolv_30"})"},
        {"no pay_id", R"({"buy_id":"101","pay_id":"","server_order_id":"T-9"})"},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        server().SetReply(ORDER_PATH, reply);
        StartTolv();
        const size_t before = Count(ORDER_PATH);
        Buy();
        // Both conditions are needed: the count shows that this case's request arrived, and
        // isCanPay that the purchase has ended. The flag alone could not tell a finished order
        // from one that had not begun.
        ASSERT_TRUE(StepUntil([&] { return Count(ORDER_PATH) == before + 1 && tolv().isCanPay; }));
        EXPECT_TRUE(CallsOf("sdk_pay").empty());
    }
}

TEST_F(SDKTolvTest, PayFailureAlwaysReadsTheFixedText) {
    StartTolv();
    // Lowered by hand, so the failure callback can be seen to raise it without running an order
    // first.
    tolv().isCanPay = false;
    bridge.Answer("PayFailCallBack", "user cancelled");
    Frame();
    EXPECT_TRUE(tolv().isCanPay);
    // The bridge's own text, "user cancelled", is dropped in favour of the fixed tip.
    EXPECT_EQ(hooks.tips, std::vector<std::string>{"支付失敗"});
}

TEST_F(SDKTolvTest, SessionCallsAndCallBacks) {
    StartTolv();
    tolv().Login();
    tolv().Logout();
    tolv().ExitOut();
    tolv().RoleInfo();
    std::vector<std::string> methods;
    for (const auto& call : bridge.Calls()) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"sdk_login", "sdk_logout", "sdk_exit", "sdk_commit"}));
    EXPECT_EQ(CallsOf("sdk_commit")[0].args, (std::vector<std::string>{"", "1"}));

    bridge.Answer("LogoutCallBack", "");
    Frame();
    EXPECT_EQ(hooks.quits, 1);
}

}  // namespace

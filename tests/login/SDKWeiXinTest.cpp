/*
 * Checks WeChat login and payment against a test HTTP server and a recorded bridge. For a login,
 * the code from the bridge is exchanged for tokens, the access token and openid fetch the user
 * info, and the unionid is handed to the sign-in hook. Tokens go to the protected store, while ids
 * and expiry times go to the plain preferences. For a payment, Charge requests an order and the
 * prepay fields of the reply become the _WXPay arguments. Several tests also check what the log
 * must not contain.
 */
#include "login/SDKWeiXin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hux/Hux_UtilTime.h"
#include "login/LoginAccount.h"
#include "tests/login/SDKMgrFixture.h"

namespace {

using sdktest::SDKFixture;
using sdktest::Session;

constexpr const char* TOKEN_PATH = "/wx/sns/oauth2/access_token";
constexpr const char* USER_PATH = "/wx/sns/userinfo";
constexpr const char* ORDER_PATH = "/pay/weixin/createorder.php";
// Both lifetimes are durations in seconds: 7200 is two hours and 2592000 is 30 days. They are
// stored as points in time, not as these numbers.
constexpr const char* TOKEN_REPLY = R"({"openid":"o-1","access_token":"AT-SECRET","access_token_expires_in":7200,)"
                                    R"("refresh_token":"RT-SECRET","refresh_token_expires_in":2592000})";

class SDKWeiXinTest : public SDKFixture {
protected:
    Session& StartWeiXin() {
        return Start([](SDKMgr& sdk) { sdk.CreateWX(); });
    }
    SDKWeiXin& weiXin() { return *sdk().weiXin; }
    // Whole seconds, to match the integer expiry times held in the preferences.
    int64_t SystemNow() const { return static_cast<int64_t>(std::trunc(Hux_UtilTime::GetSystemSecond())); }
};

TEST_F(SDKWeiXinTest, LoginRoadExchangesTheCodeAndSignsIn) {
    server().SetReply(TOKEN_PATH, TOKEN_REPLY);
    server().SetReply(USER_PATH, R"({"nickname":"Mei","unionid":"U-77"})");
    StartWeiXin();
    weiXin().Login();
    EXPECT_EQ(CallsOf("_WXLogin").size(), 1u);

    // The clock moves on during the exchange, so the expiry times are checked against a range from
    // before to after instead of one exact value.
    const int64_t before = SystemNow();
    bridge.Answer("LoginCallBack", "CODE&x=1");
    ASSERT_TRUE(StepUntil([&] { return !hooks.sdkLogins.empty(); }));
    const int64_t after = SystemNow();

    auto tokens = RequestsTo(TOKEN_PATH);
    ASSERT_EQ(tokens.size(), 1u);
    // The login code contains "&" and "=", which must be percent-encoded; sent raw, "x=1" would
    // become a parameter of its own.
    EXPECT_EQ(tokens[0].target,
              std::string(TOKEN_PATH) +
                  "?appid=wx-app&secret=wx-secret-value&code=CODE%26x%3D1&grant_type=authorization_code");
    auto users = RequestsTo(USER_PATH);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].target, std::string(USER_PATH) + "?access_token=AT-SECRET&openid=o-1");

    const auto& login = hooks.sdkLogins[0];
    EXPECT_EQ(login.packageName, sdktest::PACKAGE);
    EXPECT_EQ(login.version, 104);
    EXPECT_EQ(login.channel, 1);
    EXPECT_EQ(login.unionID, "U-77");
    EXPECT_EQ(login.token, "");

    // The tokens live only in the protected store.
    EXPECT_EQ(data().Secrets().Get("access_token"), "AT-SECRET");
    EXPECT_EQ(data().Secrets().Get("refresh_token"), "RT-SECRET");
    EXPECT_FALSE(data().Prefs().HasKey("access_token"));
    EXPECT_FALSE(data().Prefs().HasKey("refresh_token"));
    EXPECT_EQ(data().Prefs().FindString("openid"), "o-1");
    EXPECT_EQ(data().Prefs().FindString("unionid"), "U-77");
    EXPECT_EQ(data().Prefs().FindString("nickName"), "Mei");
    const int access = data().Prefs().GetInt("access_token_expires_in");
    EXPECT_GE(access, before + 7200);
    EXPECT_LE(access, after + 7200);
    // The reply grants 30 days, but the stored time lies 29 days ahead, which is 2505600 seconds
    // instead of 2592000. The stored login thus counts as expired a day before the token does.
    const int refresh = data().Prefs().GetInt("refresh_token_expires_in");
    EXPECT_GE(refresh, before + 29 * 86400);
    EXPECT_LE(refresh, after + 29 * 86400);

    // "CODE" is a prefix of the login code in both its raw and its encoded form, so one search
    // finds either.
    for (const char* secret : {"AT-SECRET", "RT-SECRET", "wx-secret-value", "CODE", "U-77"})
        EXPECT_FALSE(Logged(secret)) << secret;
}

TEST_F(SDKWeiXinTest, RefusedLoginClearsTheMaskAndAsksNothing) {
    StartWeiXin();
    bridge.Answer("LoginCallBack", "-1");
    // Gives a wrongly sent request time to arrive; without the wait an empty request list would
    // prove nothing.
    Settle();
    EXPECT_EQ(hooks.maskClears, 1);
    EXPECT_TRUE(server().Requests().empty());
}

TEST_F(SDKWeiXinTest, ErrorAnswersKeepTheStoredTokenAndEndTheRoadWithATip) {
    server().SetReply(TOKEN_PATH, R"({"errcode":40029,"errmsg":"invalid code"})");
    server().SetReply(USER_PATH, R"({"errcode":40001,"errmsg":"invalid credential"})");
    StartWeiXin();
    WeiXinToken old{"o-old", "AT-OLD", 7200, "RT-OLD", 0};
    // Saved before the bridge answers, because the failed exchange falls back on this stored token
    // for the user info request.
    LoginAccount(data()).SaveWeiXin(&old, SDKWeiXin::REFRESH_TOKEN_EXPIRES_DAY);

    bridge.Answer("LoginCallBack", "code-2");
    // The mask is cleared once the user info request has failed as well, so by then both error
    // replies have been handled.
    ASSERT_TRUE(StepUntil([&] { return hooks.maskClears == 1; }));
    auto users = RequestsTo(USER_PATH);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].target, std::string(USER_PATH) + "?access_token=AT-OLD&openid=o-old");
    EXPECT_EQ(LoginAccount(data()).GetWeiXinToken().access_token, "AT-OLD");
    EXPECT_EQ(hooks.tips, std::vector<std::string>{SDKWeiXin::LOGIN_FAIL_TIP});
    EXPECT_TRUE(hooks.sdkLogins.empty());
}

TEST_F(SDKWeiXinTest, OrderRoadEncodesTheQueryAndStartsWeChatPay) {
    server().SetReply(ORDER_PATH, R"({"buy_id":"101","pay_id":"wx_30","server_order_id":"W-3","prepay":)"
                                  R"({"success":true,"noncestr":"n0nce","prepayid":"wx-prepay-1",)"
                                  R"("sign":"SIGN-SECRET","timestamp":"1700000000"}})");
    StartWeiXin();
    // The name holds spaces, "&" and "=" on purpose. Unencoded, its "amount=1" would add a second
    // amount parameter, which the count of one below rules out.
    sdk().Charge("pay1", 30, 0.99f, "Gift & amount=1", 101);
    sdk().Charge("pay1", 30, 0.99f, "Gift & amount=1", 101);  // no guard: a second order
    ASSERT_TRUE(StepUntil([&] { return CallsOf("_WXPay").size() == 2; }));
    auto orders = RequestsTo(ORDER_PATH);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].target,
              std::string(ORDER_PATH) +
                  "?account_id=5&buy_id=101&sp=com.kelvaro.test&amount=30&buy_name=Gift%20%26%20amount%3D1");
    EXPECT_EQ(orders[0].params.count("amount"), 1u);
    EXPECT_EQ(Param(orders[0], "buy_name"), "Gift & amount=1");
    EXPECT_EQ(CallsOf("_WXPay")[0].args,
              (std::vector<std::string>{"wx-prepay-1", "n0nce", "SIGN-SECRET", "1700000000"}));
    EXPECT_TRUE(CallsOf("GooglePay").empty());
    EXPECT_FALSE(Logged("SIGN-SECRET"));
}

TEST_F(SDKWeiXinTest, OrderReplyWithoutItsIdsStartsNoPay) {
    // The three replies lack server_order_id, pay_id and prepayid in turn; a missing one of these
    // is enough to stop the payment.
    const char* cases[] = {
        R"({"buy_id":"101","pay_id":"wx_30","prepay":{"prepayid":"wx-prepay-1"}})",
        R"({"buy_id":"101","server_order_id":"W-3","prepay":{"prepayid":"wx-prepay-1"}})",
        R"({"buy_id":"101","pay_id":"wx_30","server_order_id":"W-3","prepay":{"success":true}})",
    };
    StartWeiXin();
    for (const char* reply : cases) {
        SCOPED_TRACE(reply);
        server().SetReply(ORDER_PATH, reply);
        // One session serves the whole loop, so requests add up and each case compares with its
        // own starting count.
        const size_t before = RequestsTo(ORDER_PATH).size();
        sdk().Charge("pay1", 30, 0.99f, "Gift", 101);
        ASSERT_TRUE(StepUntil([&] { return Logged("reply without order id"); }));
        EXPECT_EQ(RequestsTo(ORDER_PATH).size(), before + 1);
        EXPECT_TRUE(CallsOf("_WXPay").empty());
        // The wait above looks for this log line, so a line left over from one case would end the
        // wait of the next before its reply was handled.
        log.Clear();
    }
}

TEST_F(SDKWeiXinTest, PayResultTips) {
    StartWeiXin();
    bridge.Answer("PayCallBack", "0");
    Frame();
    bridge.Answer("PayCallBack", "-2");
    Frame();
    EXPECT_EQ(hooks.tipClears, 2);
    // Result "0" gives the plain success text, while another result has its code appended to the
    // failure text, as in "general 32：-2".
    EXPECT_EQ(hooks.tips, (std::vector<std::string>{"general 31", "general 32：-2"}));
}

TEST_F(SDKWeiXinTest, InstalledAnswerShowsTheButtonOnlyForOne) {
    StartWeiXin();
    weiXin().IsInstalled();
    EXPECT_EQ(CallsOf("_IsWXAppInstalled").size(), 1u);
    // All three answers are queued before a single frame and must come out in the order they went
    // in. Text other than "1", such as "yes", counts as not installed.
    for (const char* text : {"1", "0", "yes"}) bridge.Answer("InstalledCallBack", text);
    Frame();
    EXPECT_EQ(hooks.weiXinBtn, (std::vector<bool>{true, false, false}));
}

}  // namespace

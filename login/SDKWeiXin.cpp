#include "login/SDKWeiXin.h"

#include "login/LoginAccount.h"
#include "login/SDKMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/device/ActivityBridge.h"
#include "platform/http/HttpClient.h"
#include "shell/DataMgr.h"

SDKWeiXin::SDKWeiXin(plat::Ref<SDKMgr> mgr)
    : APP_ID(mgr ? mgr->Settings().weiXinAppID : std::string()),
      APP_SECRET(mgr ? mgr->Settings().weiXinAppSecret : std::string()),
      mgr_(std::move(mgr)) {}

void SDKWeiXin::Login() {
    if (currentActivity) currentActivity->Call("_WXLogin");
}

void SDKWeiXin::IsInstalled() {
    if (currentActivity) currentActivity->Call("_IsWXAppInstalled");
}

void SDKWeiXin::Share() {
    if (currentActivity) currentActivity->Call("_WXShare");
}

void SDKWeiXin::Link() {
    if (currentActivity) currentActivity->Call("_WXLink");
}

void SDKWeiXin::Pay(const WeiXinPrepayInfo& info) {
    if (currentActivity)
        currentActivity->Call("_WXPay",
                              {info.prepay.prepayid, info.prepay.noncestr, info.prepay.sign, info.prepay.timestamp});
}

void SDKWeiXin::WeiXinLoginCallBack(const std::string& text) {
    SDKMgr* mgr = mgr_.get();
    if (!mgr) return;
    if (text == "-1") {
        mgr->ClearWaitMask();
        return;
    }
    plat::FrameLoop::Current().StartTask(SelfRef(), WeiXinLoginGetToken(text));
}

plat::Task SDKWeiXin::WeiXinLoginGetToken(std::string code) {
    SDKMgr* mgr = mgr_.get();
    if (!mgr) co_return;
    const std::string address = mgr->Settings().weiXinApiHost + "/sns/oauth2/access_token";
    const std::string query = plat::HttpClient::QueryString(
        {{"appid", APP_ID}, {"secret", APP_SECRET}, {"code", code}, {"grant_type", "authorization_code"}});
    // The query holds the secret and the code: only the address is logged.
    plat::Log("WeiXinLoginGetToken url : " + address);
    std::unique_ptr<plat::HttpRequest> request = mgr->Http().Get(address + "?" + query);
    co_await plat::WaitUntil([&] { return request->IsDone(); });

    mgr = mgr_.get();
    if (!mgr) co_return;
    WeiXinToken token;
    std::string why;
    if (!request->Succeeded()) {
        plat::Log("WeiXinLoginGetToken error : " + request->Error());
    } else if (request->Bytes().empty()) {
        plat::Log("WeiXinLoginGetToken error : empty reply");
    } else if (!plat::ReadJson(request->Text(), token, &why)) {
        plat::Log("WeiXinLoginGetToken error : unreadable reply: " + why);
    } else if (token.access_token.empty()) {
        // An error answer ({"errcode": ...}) must not wipe the stored token.
        plat::Log("WeiXinLoginGetToken error : no token in the reply");
    } else if (DataMgr* data = mgr->Data()) {
        LoginAccount(*data).SaveWeiXin(&token, REFRESH_TOKEN_EXPIRES_DAY);
    }
    request.reset();
    plat::FrameLoop::Current().StartTask(SelfRef(), WerXinGetUserInfo());
}

plat::Task SDKWeiXin::WerXinGetUserInfo() {
    SDKMgr* mgr = mgr_.get();
    if (!mgr) co_return;
    DataMgr* data = mgr->Data();
    const WeiXinToken token = data ? LoginAccount(*data).GetWeiXinToken() : WeiXinToken{};
    const std::string address = mgr->Settings().weiXinApiHost + "/sns/userinfo";
    const std::string query =
        plat::HttpClient::QueryString({{"access_token", token.access_token}, {"openid", token.openid}});
    plat::Log("WerXinGetUserInfo url : " + address);
    std::unique_ptr<plat::HttpRequest> request = mgr->Http().Get(address + "?" + query);
    co_await plat::WaitUntil([&] { return request->IsDone(); });

    mgr = mgr_.get();
    if (!mgr) co_return;
    WeiXinUserInfo info;
    std::string failure;
    if (!request->Succeeded()) {
        failure = request->Error();
    } else if (request->Bytes().empty()) {
        failure = "empty reply";
    } else if (std::string why; !plat::ReadJson(request->Text(), info, &why)) {
        failure = "unreadable reply: " + why;
    } else if (info.unionid.empty()) {
        failure = "no union id in the reply";
    }
    request.reset();
    if (!failure.empty()) {
        // The login road ends here: the mask must not stay up.
        plat::Log("WerXinGetUserInfo error : " + failure);
        mgr->ClearWaitMask();
        mgr->OpenTip(LOGIN_FAIL_TIP);
        co_return;
    }
    if ((data = mgr->Data())) LoginAccount(*data).SaveWeiXinUserInfo(&info);
    mgr->SendSDKLogin(mgr->Channel(), info.unionid, "");
}

void SDKWeiXin::WeiXinPayCallBack(const std::string& text) {
    SDKMgr* mgr = mgr_.get();
    if (!mgr) return;
    mgr->ClearTip();
    mgr->OpenTip(text == "0" ? mgr->General(31) : mgr->General(32) + "：" + text);
}

void SDKWeiXin::WeiXinInstalledCallBack(const std::string& text) {
    if (SDKMgr* mgr = mgr_.get()) mgr->hooks.showWeiXinBtn(text == "1");
}

void SDKWeiXin::GetChargeOrder(const std::string& payID, int32_t price, const std::string& equipName, int32_t buyID) {
    plat::FrameLoop::Current().StartTask(SelfRef(),
                                         WeiXinGetChargeOrder(WeiXinChargeOrder{equipName, payID, price, buyID}));
}

plat::Task SDKWeiXin::WeiXinGetChargeOrder(WeiXinChargeOrder order) {
    SDKMgr* mgr = mgr_.get();
    if (!mgr) co_return;
    plat::Log("WeiXinGetChargeOrder : " + order.payID);
    const std::optional<int64_t> account = mgr->AccountID();
    if (!account) {
        plat::Log("WeiXinGetChargeOrder error : no player account");
        co_return;
    }
    const std::string address = mgr->ChargeAddress() + "/weixin/createorder.php";
    const std::string query = plat::HttpClient::QueryString({{"account_id", std::to_string(*account)},
                                                             {"buy_id", std::to_string(order.buyID)},
                                                             {"sp", mgr->PackageName()},
                                                             {"amount", std::to_string(order.price)},
                                                             {"buy_name", order.equipName}});
    std::unique_ptr<plat::HttpRequest> request = mgr->Http().Get(address + "?" + query);
    co_await plat::WaitUntil([&] { return request->IsDone(); });

    // The body carries the prepay id and its sign: only its size is logged.
    plat::Log("error : " + request->Error());
    plat::Log("url : " + address);
    plat::Log("text : " + std::to_string(request->Bytes().size()) + " bytes");
    WeiXinPrepayInfo info;
    if (!request->Succeeded() || request->Bytes().empty()) co_return;
    if (std::string why; !plat::ReadJson(request->Text(), info, &why)) {
        plat::Log("WeiXinGetChargeOrder error : unreadable reply: " + why);
        co_return;
    }
    if (info.server_order_id.empty() || info.pay_id.empty() || info.prepay.prepayid.empty()) {
        plat::Log("WeiXinGetChargeOrder error : reply without order id, product code or prepay id");
        co_return;
    }
    Pay(info);
}

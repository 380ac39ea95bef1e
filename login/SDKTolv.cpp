#include "login/SDKTolv.h"

#include <charconv>

#include "login/SDKMgr.h"
#include "login/TolvPrepayInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/device/ActivityBridge.h"
#include "platform/http/HttpClient.h"
#include "shell/DataStroy.h"

namespace {

double Now() { return plat::FrameLoop::Current().NowPrecise(); }

// The shortest decimal text that reads back as the same float ("0.99").
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

void SDKTolv::Init(plat::ActivityBridge* activity) {
    currentActivity = activity;
    isInit = false;
    isCanPay = true;
}

void SDKTolv::Call(const char* method, const std::vector<std::string>& args) {
    if (currentActivity) currentActivity->Call(method, args);
}

void SDKTolv::Login() { Call("sdk_login"); }
void SDKTolv::Logout() { Call("sdk_logout"); }
void SDKTolv::ExitOut() { Call("sdk_exit"); }
void SDKTolv::RoleInfo() { Call("sdk_commit", {"", "1"}); }

void SDKTolv::Pay(const std::string& orderID, const std::string& productCode, const std::string& amount,
                  const std::string& productName, const std::string& serverID, const std::string& roleName,
                  const std::string& roleLevel, const std::string& extraInfo) {
    (void)serverID;
    (void)roleLevel;
    Call("sdk_pay", {orderID, productCode, productName, amount, roleName, "1", extraInfo});
}

void SDKTolv::TolvInitCallBack() { isInit = true; }

void SDKTolv::TolvLoginCallBack(const std::string& text) {
    if (SDKMgr* mgr = mgr_.get()) mgr->hooks.sdkLoginComplete(text);
}

void SDKTolv::TolvLogoutCallBack() {
    if (SDKMgr* mgr = mgr_.get()) mgr->hooks.quitGame();
}

void SDKTolv::TolvExitOutCallBack() { plat::Log("Tolv ExitOutCallBack"); }

void SDKTolv::TolvPayCallBack() { isCanPay = true; }

void SDKTolv::TolvPayFailCallBack(const std::string& text) {
    (void)text;
    isCanPay = true;
    if (SDKMgr* mgr = mgr_.get()) mgr->OpenTip(PAY_FAIL_TIP);
}

void SDKTolv::GetChargeOrder(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                             int32_t buyID) {
    if (!isCanPay) return;
    isCanPay = false;
    ++purchase_;
    plat::FrameLoop::Current().StartTask(SelfRef(),
                                         TolvGetChargeOrder(TolvChargeOrder{equipName, payID, price, priceUSD, buyID}));
}

plat::Task SDKTolv::TolvGetChargeOrder(TolvChargeOrder order) {
    const uint64_t purchase = purchase_;
    SDKMgr* mgr = mgr_.get();
    if (!mgr) {
        isCanPay = true;
        co_return;
    }
    const std::optional<std::string> query = mgr->ChargeOrderQuery(order.buyID, order.price);
    if (!query) {
        plat::Log("Tolv_GetOrder error : no player account");
        isCanPay = true;
        co_return;
    }
    const std::string address = mgr->ChargeAddress() + "/paytolv/createorder.php";
    plat::Log("Tolv_GetOrder url : " + address);
    std::unique_ptr<plat::HttpRequest> request = mgr->Http().Get(address + "?" + *query);
    double started = Now();
    co_await plat::WaitUntil([&] { return request->IsDone() || Now() - started >= payTimeout; });

    mgr = mgr_.get();
    std::string failure;
    TolvPrepayInfo info;
    std::optional<SDKMgr::ShopItem> row;
    if (!mgr) {
        failure = "no channel manager";
    } else if (!request->IsDone()) {
        failure = "no answer";
    } else if (!request->Succeeded()) {
        failure = request->Error();
    } else if (request->Bytes().empty()) {
        failure = "empty reply";
    } else if (std::string why; !plat::ReadJson(request->Text(), info, &why)) {
        failure = "unreadable reply: " + why;
    } else if (info.server_order_id.empty() || info.pay_id.empty()) {
        failure = "reply without order id or product code";
    } else if (std::optional<int32_t> buyID = ParseInt(info.buy_id); !buyID) {
        failure = "buy_id is not a number";
    } else if (row = mgr->hooks.getShopItem ? mgr->hooks.getShopItem(*buyID) : std::nullopt; !row) {
        failure = "no shop row " + info.buy_id;
    }
    request.reset();
    if (!failure.empty()) {
        plat::Log("Tolv_GetOrder error : " + failure);
        if (purchase_ == purchase) isCanPay = true;
        co_return;
    }
    const std::string roleName =
        DataStroy::IsOrvi(mgr->StroyID()) && mgr->hooks.getRoleName ? mgr->hooks.getRoleName() : std::string();
    const std::string extraInfo = mgr->PackageName() + "," + std::to_string(mgr->StroyID());
    Pay(info.server_order_id, info.pay_id, FloatText(row->priceUSD), row->title, "", roleName, "", extraInfo);

    started = Now();
    co_await plat::WaitUntil([&] { return isCanPay || purchase_ != purchase || Now() - started >= payTimeout; });
    if (!isCanPay && purchase_ == purchase) {
        plat::Log("Tolv_Pay : no answer from the SDK, purchases allowed again");
        isCanPay = true;
    }
}

#include "login/SDKGP.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "login/GPPrepayInfo.h"
#include "login/SDKMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/device/ActivityBridge.h"
#include "platform/http/HttpClient.h"
#include "platform/io/CredentialStore.h"
#include "shell/DataMgr.h"

namespace {

constexpr const char* PAY_FAIL_TIP = "支付失敗";

double Now() { return plat::FrameLoop::Current().NowPrecise(); }

// The pay server read the post and answered for good (the order is credited
// already, or refused): posting the same data again cannot change that. A
// missing endpoint, a timeout or a busy server may pass, so those stay owed.
// Only a whole answer counts: a body cut off may have been anything.
bool IsFinalRefusal(const plat::HttpRequest& request) {
    const long status = request.Status();
    if (request.Error() != "HTTP status " + std::to_string(status)) return false;
    return status >= 400 && status < 500 && status != 404 && status != 408 && status != 425 && status != 429;
}

}  // namespace

void SDKGP::Init(plat::ActivityBridge* activity) {
    currentClass = activity;
    isCanPay = true;
}

void SDKGP::GetChargeOrder(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                           int32_t buyID) {
    plat::LogDetail("GP_GetOrder : Start ......");
    plat::LogDetail(std::string("GP_isCanPay : ") + (isCanPay ? "True" : "False"));
    if (!isCanPay) return;
    isCanPay = false;
    ++purchase_;
    plat::FrameLoop::Current().StartTask(SelfRef(),
                                         GPGetChargeOrder(GPChargeOrder{equipName, payID, price, priceUSD, buyID}));
}

plat::Task SDKGP::GPGetChargeOrder(GPChargeOrder order) {
    const uint64_t purchase = purchase_;
    SDKMgr* mgr = mgr_.get();
    if (!mgr) {
        EndPurchase();
        co_return;
    }
    const std::optional<std::string> query = mgr->ChargeOrderQuery(order.buyID, order.price);
    if (!query) {
        plat::Log("GP_GetOrder error : no player account");
        EndPurchase();
        co_return;
    }
    // The query carries the account id: only the address goes to the log.
    const std::string address = mgr->ChargeAddress() + "/gppay/createorder.php";
    plat::LogDetail("GP_GetOrder url : " + address);
    std::unique_ptr<plat::HttpRequest> request = mgr->Http().Get(address + "?" + *query);
    double started = Now();
    co_await plat::WaitUntil([&] { return request->IsDone() || Now() - started >= payTimeout; });

    std::string failure;
    GPPrepayInfo info;
    if (!request->IsDone()) {
        failure = "no answer";
    } else if (!request->Succeeded()) {
        failure = request->Error();
    } else if (request->Bytes().empty()) {
        failure = "empty reply";
    } else if (std::string why; !plat::ReadJson(request->Text(), info, &why)) {
        failure = "unreadable reply: " + why;
    } else if (info.server_order_id.empty() || info.pay_id.empty()) {
        failure = "reply without order id or product code";
    }
    request.reset();
    if (!failure.empty()) {
        plat::Log("GP_GetOrder error : " + failure);
        if (purchase_ == purchase) EndPurchase();
        co_return;
    }
    plat::LogDetail("GP_GetOrder : Success ......");
    plat::Log("GP_GetOrder : server_order_id " + info.server_order_id + ", pay_id " + info.pay_id);
    Pay(info.server_order_id, info.pay_id);

    // The native side ends the purchase; one that never answers must not
    // keep every later purchase out.
    started = Now();
    co_await plat::WaitUntil([&] { return isCanPay || purchase_ != purchase || Now() - started >= payTimeout; });
    if (!isCanPay && purchase_ == purchase) {
        plat::Log("GP_Pay : no answer from the store, purchases allowed again");
        EndPurchase();
    }
}

void SDKGP::Pay(const std::string& orderID, const std::string& productCode) {
    if (currentClass) currentClass->Call("GooglePay", {orderID, productCode});
}

void SDKGP::PayCallBack(const std::string& text) {
    plat::LogDetail("gp PayCallBack");
    EndPurchase();
    CheckChargeOrder(text);
}

void SDKGP::PayFailCallBack(const std::string& text) {
    EndPurchase();
    if (SDKMgr* mgr = mgr_.get()) mgr->OpenTip(text.empty() ? PAY_FAIL_TIP : text);
}

void SDKGP::EndPurchase() { isCanPay = true; }

void SDKGP::CheckChargeOrder(const std::string& text) {
    SDKMgr* mgr = mgr_.get();
    if (!mgr) return;
    const bool known =
        std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.receipt.order_info == text; });
    if (!known) {
        pending_.push_back(
            {PendingReceipt{mgr->ChargeAddress(), text, mgr->PackageName() + "," + std::to_string(mgr->StroyID())}});
        SavePending();
    }
    EnsurePosting();
}

void SDKGP::ResumePendingReceipts() {
    SDKMgr* mgr = mgr_.get();
    DataMgr* data = mgr ? mgr->Data() : nullptr;
    if (!data) return;
    const std::optional<std::string> stored = data->Secrets().Get(PENDING_RECEIPTS_KEY);
    if (!stored) return;
    PendingList list;
    if (std::string why; !plat::ReadJson(*stored, list, &why)) {
        plat::Log("GP_CheckOrder : stored purchase data unreadable: " + why);
        return;
    }
    for (PendingReceipt& receipt : list.receipts) {
        const bool known = std::any_of(pending_.begin(), pending_.end(),
                                       [&](const Pending& p) { return p.receipt.order_info == receipt.order_info; });
        if (!known) pending_.push_back({std::move(receipt)});
    }
    if (!pending_.empty()) plat::Log("GP_CheckOrder : " + std::to_string(pending_.size()) + " purchase(s) to post");
    EnsurePosting();
}

void SDKGP::SavePending() {
    SDKMgr* mgr = mgr_.get();
    DataMgr* data = mgr ? mgr->Data() : nullptr;
    if (!data) {
        plat::Log("GP_CheckOrder : no store for the purchase data");
        return;
    }
    bool stored = false;
    if (pending_.empty()) {
        stored = data->Secrets().Delete(PENDING_RECEIPTS_KEY);
    } else {
        nlohmann::json receipts = nlohmann::json::array();
        for (const Pending& p : pending_)
            receipts.push_back({{"address", p.receipt.address},
                                {"order_info", p.receipt.order_info},
                                {"serverId", p.receipt.serverId}});
        stored = data->Secrets().Set(PENDING_RECEIPTS_KEY, nlohmann::json{{"receipts", receipts}}.dump());
    }
    if (!stored) plat::Log("GP_CheckOrder : the purchase data could not be stored");
}

void SDKGP::EnsurePosting() {
    if (posting_ || pending_.empty()) return;
    posting_ = true;
    plat::FrameLoop::Current().StartTask(SelfRef(), GPCheckChargeOrder());
}

plat::Task SDKGP::GPCheckChargeOrder() {
    while (!pending_.empty()) {
        SDKMgr* mgr = mgr_.get();
        if (!mgr) break;
        const double now = Now();
        const Pending* next = nullptr;
        std::string address;
        for (const Pending& p : pending_) {
            address = p.receipt.address.empty() ? mgr->ChargeAddress() : p.receipt.address;
            if (p.due <= now && !address.empty()) {
                next = &p;
                break;
            }
        }
        if (!next) {
            co_await plat::NextFrame();
            continue;
        }
        // A copy: the list may change while the post runs.
        const PendingReceipt receipt = next->receipt;
        const std::string url = address + "/gppay/callback.php";
        plat::LogDetail("GP_GetOrder url : " + url);
        std::unique_ptr<plat::HttpRequest> request =
            mgr->Http().PostForm(url, {{"order_info", receipt.order_info}, {"serverId", receipt.serverId}});
        co_await plat::WaitUntil([&] { return request->IsDone(); });

        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&](const Pending& p) { return p.receipt.order_info == receipt.order_info; });
        if (request->Succeeded() || IsFinalRefusal(*request)) {
            if (request->Succeeded())
                plat::Log("GP_CheckOrder : Success ......");
            else
                plat::Log("GP_CheckOrder : refused by the pay server (" + request->Error() +
                          "): already credited or never to be; not posted again");
            if (it != pending_.end()) {
                pending_.erase(it);
                SavePending();
            }
        } else if (it != pending_.end()) {
            ++it->failures;
            double delay = retryFirstDelay;
            for (int i = 1; i < it->failures && delay < retryMaxDelay; ++i) delay *= 2;
            delay = std::min(delay, retryMaxDelay);
            it->due = Now() + delay;
            plat::Log("GP_CheckOrder error : " + request->Error() + ", again in " + std::to_string(int(delay)) + " s");
        }
    }
    posting_ = false;
}

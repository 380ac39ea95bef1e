#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "login/GPChargeOrder.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/io/JsonRecord.h"

class SDKMgr;

namespace plat {
class ActivityBridge;
}

// The Google Play channel: an order from the pay server, the purchase
// through the activity, then the purchase data posted back to the pay
// server. Purchase data waiting to be posted is kept in the protected store
// and re-posted with a growing delay, also after a restart, until the pay
// server answers for good: it takes the data, or refuses it (a 4xx answer
// such as an order already credited). Network failures, server errors and
// answers that may pass (404, 408, 425, 429) keep it owed.
class SDKGP : public plat::Component {
public:
    // The protected-store entry of the purchase data not yet posted.
    static constexpr const char* PENDING_RECEIPTS_KEY = "gp_pending_receipts";

    // One purchase-data post still owed to the pay server.
    struct PendingReceipt {
        std::string address;  // pay address at purchase time; the current one when empty
        std::string order_info;
        std::string serverId;
    };
    struct PendingList {
        std::vector<PendingReceipt> receipts;
    };

    explicit SDKGP(plat::Ref<SDKMgr> mgr) : mgr_(std::move(mgr)) {}

    plat::ActivityBridge* currentClass = nullptr;
    // A new purchase may start.
    bool isCanPay = true;

    // Seconds a purchase may wait for the native answer before purchases are
    // allowed again.
    double payTimeout = 300;
    // Delay before the first re-post of failed purchase data; it doubles with
    // each failure up to the maximum.
    double retryFirstDelay = 5;
    double retryMaxDelay = 300;

    void Init(plat::ActivityBridge* activity);
    void GetChargeOrder(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                        int32_t buyID);
    plat::Task GPGetChargeOrder(GPChargeOrder order);
    void Pay(const std::string& orderID, const std::string& productCode);
    void PayCallBack(const std::string& text);
    void PayFailCallBack(const std::string& text);
    // Keeps the purchase data and posts it.
    void CheckChargeOrder(const std::string& text);

    // Reads the purchase data an earlier run left and starts posting it.
    void ResumePendingReceipts();
    size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        PendingReceipt receipt;
        int failures = 0;
        double due = 0;
    };
    plat::Task GPCheckChargeOrder();
    void EnsurePosting();
    void SavePending();
    void EndPurchase();

    plat::Ref<SDKMgr> mgr_;
    std::vector<Pending> pending_;
    bool posting_ = false;
    // Counts purchases, so a late timeout never ends a newer one.
    uint64_t purchase_ = 0;
};

PLAT_JSON_RECORD(SDKGP::PendingReceipt, address, order_info, serverId)
PLAT_JSON_RECORD(SDKGP::PendingList, receipts)

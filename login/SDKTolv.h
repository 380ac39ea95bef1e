#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "login/TolvChargeOrder.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

class SDKMgr;

namespace plat {
class ActivityBridge;
}

// The Tolv publisher channel: its own login, logout, exit flow, role report
// and payment, all through the activity.
class SDKTolv : public plat::Component {
public:
    static constexpr const char* PAY_FAIL_TIP = "支付失敗";

    explicit SDKTolv(plat::Ref<SDKMgr> mgr) : mgr_(std::move(mgr)) {}

    plat::ActivityBridge* currentActivity = nullptr;
    // The SDK reported that it started.
    bool isInit = false;
    // A new purchase may start.
    bool isCanPay = true;
    // Seconds a purchase may wait for the native answer before purchases are
    // allowed again.
    double payTimeout = 300;

    void Init(plat::ActivityBridge* activity);
    void SDKInit() {}
    bool IsInit() const { return isInit; }

    void Login();
    void Logout();
    void ExitOut();
    void RoleInfo();
    void Pay(const std::string& orderID, const std::string& productCode, const std::string& amount,
             const std::string& productName, const std::string& serverID, const std::string& roleName,
             const std::string& roleLevel, const std::string& extraInfo);

    void TolvInitCallBack();
    void TolvLoginCallBack(const std::string& text);
    void TolvLogoutCallBack();
    void TolvExitOutCallBack();
    void TolvPayCallBack();
    void TolvPayFailCallBack(const std::string& text);

    void GetChargeOrder(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                        int32_t buyID);
    plat::Task TolvGetChargeOrder(TolvChargeOrder order);

private:
    void Call(const char* method, const std::vector<std::string>& args = {});

    plat::Ref<SDKMgr> mgr_;
    uint64_t purchase_ = 0;
};

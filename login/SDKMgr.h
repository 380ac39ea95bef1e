#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "login/SDKSettings.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"
#include "platform/core/Slot.h"
#include "shell/SDKMgrSlot.h"

class SDKWeiXin;
class SDKTolv;
class SDKFB;
class SDKGP;
class DataMgr;
struct DataChargeIosPrice;

namespace plat {
class ActivityBridge;
class HttpClient;
}  // namespace plat

// The channel bridge: owns the channel components, receives the native
// callbacks by name through the activity bridge and hands each to the
// channel that waits for it, and starts every real-money purchase.
class SDKMgr : public SDKMgrSlot {
public:
    // The ten callbacks the native side may call.
    static constexpr const char* CALLBACK_NAMES[] = {
        "SDKInitCallBack", "LoginCallBack",    "LogoutCallBack",    "ExitOutCallBack", "PayCallBack",
        "PayFailCallBack", "IosPriceCallBack", "InstalledCallBack", "LinkCallBack",    "ShareCallBack"};
    // Shown when a purchase cannot start (no pay address yet).
    static constexpr const char* CHARGE_REFUSED_TIP = "支付失敗";

    // A shop row as the Tolv pay road needs it.
    struct ShopItem {
        float priceUSD = 0;
        std::string title;
    };

    // What the channels reach outside the launcher. Unset hooks fall back to
    // the root's managers where the shell has them (tip, wait mask, login
    // command, texts); the game hooks do nothing when unset.
    struct Hooks {
        // The player's account id in the game of that id; none while that
        // game's player record does not exist.
        std::function<std::optional<int64_t>(int32_t gameID)> getAccountID;
        // The Orvi shop row of that id (ConfigOrvi.GetShopItem).
        std::function<std::optional<ShopItem>(int32_t buyID)> getShopItem;
        // The Orvi player's name.
        std::function<std::string()> getRoleName;
        // Leaves the game that plays (the Orvi quit, or the Suvex settings
        // panel's logout while game 1 plays).
        plat::Slot<> quitGame;
        // SceneLoginUiSDK.SDKLoginComplete with the Tolv login text.
        plat::Slot<const std::string&> sdkLoginComplete;
        // Shows (true) or hides the quick panel's WeChat button; set by the
        // LOGIN scene, so it only acts while that scene exists.
        plat::Slot<bool> showWeiXinBtn;
        // The launcher's message page (OK only); SceneTip.OpenTip by default.
        plat::Slot<const std::string&> openTip;
        // SceneTip.Clear by default.
        plat::Slot<> clearTip;
        // SceneWaitMask.Clear by default.
        plat::Slot<> clearWaitMask;
        // CommandLogin.SDKLogin by default.
        std::function<void(const std::string& packageName, int64_t version, const std::string& deviceID,
                           int32_t channel, const std::string& unionID, const std::string& token)>
            sdkLogin;
        // LanguageMgr.General by default.
        std::function<std::string(int index)> general;
    };

    // The activity is the platform's bridge to the host activity; it must
    // outlive the manager. Without an HTTP client the manager makes its own,
    // stepped by the current frame loop.
    SDKMgr(SDKSettings settings, plat::ActivityBridge* activity, plat::HttpClient* http = nullptr);
    ~SDKMgr() override;

    plat::Ref<SDKWeiXin> weiXin;
    plat::Ref<SDKTolv> tolv;
    plat::Ref<SDKFB> fb;
    plat::Ref<SDKGP> gp;
    // The host activity: on this platform the bridge is both the player class
    // and the activity it hands out.
    plat::ActivityBridge* currentActivity = nullptr;

    // The launcher records; the root's when left null.
    DataMgr* dataMgr = nullptr;
    Hooks hooks;

    // Creates the Google Play and Facebook channels, takes the native
    // callbacks and resumes posting receipts left from an earlier run.
    void Init() override;
    void OnDestroy() override;

    // The native callbacks.
    void SDKInitCallBack(const std::string& text);
    void LoginCallBack(const std::string& text);
    void LogoutCallBack(const std::string& text);
    void ExitOutCallBack(const std::string& text);
    void PayCallBack(const std::string& text);
    void PayFailCallBack(const std::string& text);
    void IosPriceCallBack(const std::string& text);
    void InstalledCallBack(const std::string& text);
    void LinkCallBack(const std::string& text);
    void ShareCallBack(const std::string& text);
    // Delivers one native callback by name; an unknown name is logged and ignored.
    bool OnNativeCallBack(const std::string& name, const std::string& text);
    bool HasCallBack(const std::string& name) const { return callBacks_.Has(name); }

    bool IsSDKInit() const;
    void SDKInit();
    bool IsTolvInit() const override;
    void TolvExitOut() override;
    bool TolvLogout() override;
    void TolvRoleInfo() override;

    // The one entry point of a real-money purchase: the first channel that
    // exists (WeChat, Tolv, Google Play) gets it. Refused with a tip while the
    // pay address is unknown.
    void Charge(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                int32_t buyID) override;

    // Adds the WeChat channel (a WeChat build's choice).
    void CreateWX();
    // Adds the Tolv channel (a publisher build's choice).
    void CreateTolv();
    void InitFB() {}

    // The price list the native side reports, "id:price|id:price".
    static void SaveIosPrice(std::vector<DataChargeIosPrice>& list, const std::string& text);
    static std::string GetPriceFlagString(const std::string& text);
    static std::string GetPriceString(const std::string& text);

    // What the channels share.
    DataMgr* Data() const;
    plat::HttpClient& Http();
    const SDKSettings& Settings() const { return settings_; }
    const std::string& PackageName() const { return settings_.packageName; }
    int64_t Version() const { return settings_.clientVersion; }
    std::string DeviceID() const;
    int32_t Channel() const;
    int32_t StroyID() const;
    std::string ChargeAddress() const;
    // The query of a pay-server order, every value encoded:
    // account_id, buy_id, sp, amount, gameid. None without a player account.
    std::optional<std::string> ChargeOrderQuery(int32_t buyID, int32_t price) const;
    std::optional<int64_t> AccountID() const;
    void OpenTip(const std::string& text);
    void ClearTip();
    void ClearWaitMask();
    void SendSDKLogin(int32_t channel, const std::string& unionID, const std::string& token);
    std::string General(int index) const;

private:
    void FillCallBacks();

    SDKSettings settings_;
    plat::HttpClient* http_ = nullptr;
    std::unique_ptr<plat::HttpClient> ownHttp_;
    plat::MethodTable<const std::string&> callBacks_{"SDKMgr"};
};

#include "login/SDKMgr.h"

#include "hux/Hux_UtilString.h"
#include "login/LoginIdentity.h"
#include "login/SDKFB.h"
#include "login/SDKGP.h"
#include "login/SDKTolv.h"
#include "login/SDKWeiXin.h"
#include "net/CommandMgr.h"
#include "net/protocol/CommandLogin.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"
#include "platform/device/ActivityBridge.h"
#include "platform/device/DeviceId.h"
#include "platform/http/HttpClient.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/LanguageMgr.h"
#include "shell/SceneMgr.h"

namespace {

// Whole-request limit of the manager's own client: a hung request must not
// hold a purchase or the receipt posts forever.
constexpr long HTTP_TIMEOUT_SECONDS = 60;

bool IsPriceChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

SDKMgr::SDKMgr(SDKSettings settings, plat::ActivityBridge* activity, plat::HttpClient* http)
    : currentActivity(activity), settings_(std::move(settings)), http_(http) {
    FillCallBacks();
}

SDKMgr::~SDKMgr() = default;

void SDKMgr::FillCallBacks() {
    callBacks_.Add("SDKInitCallBack", [this](const std::string& t) { SDKInitCallBack(t); });
    callBacks_.Add("LoginCallBack", [this](const std::string& t) { LoginCallBack(t); });
    callBacks_.Add("LogoutCallBack", [this](const std::string& t) { LogoutCallBack(t); });
    callBacks_.Add("ExitOutCallBack", [this](const std::string& t) { ExitOutCallBack(t); });
    callBacks_.Add("PayCallBack", [this](const std::string& t) { PayCallBack(t); });
    callBacks_.Add("PayFailCallBack", [this](const std::string& t) { PayFailCallBack(t); });
    callBacks_.Add("IosPriceCallBack", [this](const std::string& t) { IosPriceCallBack(t); });
    callBacks_.Add("InstalledCallBack", [this](const std::string& t) { InstalledCallBack(t); });
    callBacks_.Add("LinkCallBack", [this](const std::string& t) { LinkCallBack(t); });
    callBacks_.Add("ShareCallBack", [this](const std::string& t) { ShareCallBack(t); });
}

void SDKMgr::Init() {
    if (currentActivity) {
        plat::Ref<SDKMgr> self = plat::RefOf(this);
        currentActivity->SetReceiver([self](const std::string& name, const std::string& text) {
            if (SDKMgr* mgr = self.get()) mgr->OnNativeCallBack(name, text);
        });
    }
    plat::Object* owner = object();
    if (!owner || gp) return;
    SDKGP* google = owner->AddComponent<SDKGP>(plat::RefOf(this));
    google->currentClass = currentActivity;
    google->isCanPay = true;
    gp = plat::RefOf(google);
    SDKFB* facebook = owner->AddComponent<SDKFB>(plat::RefOf(this));
    facebook->currentActivity = currentActivity;
    fb = plat::RefOf(facebook);
    google->ResumePendingReceipts();
}

void SDKMgr::OnDestroy() {
    if (currentActivity) currentActivity->SetReceiver(nullptr);
}

bool SDKMgr::OnNativeCallBack(const std::string& name, const std::string& text) {
    return callBacks_.Invoke(name, text);
}

void SDKMgr::SDKInitCallBack(const std::string& text) {
    plat::Log("SDK InitCallBack : " + text);
    if (tolv) tolv->TolvInitCallBack();
}

void SDKMgr::LoginCallBack(const std::string& text) {
    // The text is a login code, id or token: the prefix only.
    plat::Log("SDK LoginCallBack : ");
    if (weiXin)
        weiXin->WeiXinLoginCallBack(text);
    else if (tolv)
        tolv->TolvLoginCallBack(text);
    else if (fb)
        fb->LoginCallBack(text);
}

void SDKMgr::LogoutCallBack(const std::string& text) {
    plat::Log("SDK LogoutCallBack : " + text);
    if (tolv) tolv->TolvLogoutCallBack();
}

void SDKMgr::ExitOutCallBack(const std::string& text) {
    plat::Log("SDK ExitOutCallBack : " + text);
    if (tolv) tolv->TolvExitOutCallBack();
}

void SDKMgr::PayCallBack(const std::string& text) {
    // The text is the purchase receipt: the prefix only.
    plat::LogDetail("SDK PayCallBack : ");
    if (weiXin)
        weiXin->WeiXinPayCallBack(text);
    else if (tolv)
        tolv->TolvPayCallBack();
    else if (gp)
        gp->PayCallBack(text);
}

void SDKMgr::PayFailCallBack(const std::string& text) {
    plat::Log("SDK PayFailCallBack : " + text);
    if (tolv)
        tolv->TolvPayFailCallBack(text);
    else if (gp)
        gp->PayFailCallBack(text);
}

void SDKMgr::IosPriceCallBack(const std::string& text) {
    plat::Log("SDK IosPriceCallBack : " + text);
    if (DataMgr* data = Data(); data && data->charge) SaveIosPrice(data->charge->iosPriceList, text);
}

void SDKMgr::InstalledCallBack(const std::string& text) {
    plat::Log("InstalledCallBack : " + text);
    if (weiXin) weiXin->WeiXinInstalledCallBack(text);
}

void SDKMgr::LinkCallBack(const std::string& text) {
    if (weiXin) weiXin->WeiXinLinkCallBack(text);
}

void SDKMgr::ShareCallBack(const std::string& text) {
    if (weiXin) weiXin->WeiXinShareCallBack(text);
}

bool SDKMgr::IsSDKInit() const { return tolv && tolv->IsInit(); }

void SDKMgr::SDKInit() {
    if (tolv) tolv->SDKInit();
}

bool SDKMgr::IsTolvInit() const { return IsSDKInit(); }

void SDKMgr::TolvExitOut() {
    if (tolv && tolv->IsInit()) tolv->ExitOut();
}

bool SDKMgr::TolvLogout() {
    if (!tolv || !tolv->IsInit()) return false;
    tolv->Logout();
    return true;
}

void SDKMgr::TolvRoleInfo() {
    if (!tolv || !tolv->IsInit() || !Kelvaro::dataMgr) return;
    if (LoginIdentity::IsTolvDaLuChannel(Kelvaro::dataMgr->login->GetChannel())) tolv->RoleInfo();
}

void SDKMgr::Charge(const std::string& payID, int32_t price, float priceUSD, const std::string& equipName,
                    int32_t buyID) {
    if (!weiXin && !tolv && !gp) return;
    if (ChargeAddress().empty()) {
        // Before the first select-game reply the order would go to a relative path.
        plat::Log("SDKMgr Charge : no pay address yet");
        OpenTip(CHARGE_REFUSED_TIP);
        return;
    }
    if (weiXin)
        weiXin->GetChargeOrder(payID, price, equipName, buyID);
    else if (tolv)
        tolv->GetChargeOrder(payID, price, priceUSD, equipName, buyID);
    else
        gp->GetChargeOrder(payID, price, priceUSD, equipName, buyID);
}

void SDKMgr::CreateWX() {
    if (weiXin || !object()) return;
    SDKWeiXin* channel = object()->AddComponent<SDKWeiXin>(plat::RefOf(this));
    channel->Init(currentActivity);
    weiXin = plat::RefOf(channel);
}

void SDKMgr::CreateTolv() {
    if (tolv || !object()) return;
    SDKTolv* channel = object()->AddComponent<SDKTolv>(plat::RefOf(this));
    channel->Init(currentActivity);
    tolv = plat::RefOf(channel);
}

void SDKMgr::SaveIosPrice(std::vector<DataChargeIosPrice>& list, const std::string& text) {
    if (text.empty()) return;
    list.clear();
    const auto pieces = Hux_UtilString::CutString(text, '|');
    if (!pieces) return;
    for (const std::string& piece : *pieces) {
        const auto parts = Hux_UtilString::CutString(piece, ':');
        if (!parts || parts->size() < 2) continue;
        std::string price = (*parts)[1];
        for (size_t at = price.find(".00"); at != std::string::npos; at = price.find(".00", at)) price.erase(at, 3);
        list.push_back(DataChargeIosPrice{(*parts)[0], GetPriceFlagString(price), GetPriceString(price)});
    }
}

std::string SDKMgr::GetPriceFlagString(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (IsPriceChar(text[i])) return text.substr(0, i);
    return std::string();
}

std::string SDKMgr::GetPriceString(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (IsPriceChar(text[i])) return text.substr(i);
    return text;
}

DataMgr* SDKMgr::Data() const { return dataMgr ? dataMgr : Kelvaro::dataMgr.get(); }

plat::HttpClient& SDKMgr::Http() {
    if (!http_) {
        ownHttp_ = std::make_unique<plat::HttpClient>();
        ownHttp_->SetTimeout(HTTP_TIMEOUT_SECONDS);
        ownHttp_->AttachTo(plat::FrameLoop::Current());
        http_ = ownHttp_.get();
    }
    return *http_;
}

std::string SDKMgr::DeviceID() const {
    DataMgr* data = Data();
    return data ? plat::DeviceId::Get(data->Prefs()) : plat::DeviceId::Get();
}

int32_t SDKMgr::Channel() const {
    DataMgr* data = Data();
    return data && data->login ? data->login->GetChannel() : 0;
}

int32_t SDKMgr::StroyID() const {
    DataMgr* data = Data();
    return data && data->stroy ? data->stroy->GetStroyID() : 0;
}

std::string SDKMgr::ChargeAddress() const {
    DataMgr* data = Data();
    return data && data->charge ? data->charge->GetChargeAddress() : std::string();
}

std::optional<int64_t> SDKMgr::AccountID() const {
    if (!hooks.getAccountID) return std::nullopt;
    return hooks.getAccountID(StroyID());
}

std::optional<std::string> SDKMgr::ChargeOrderQuery(int32_t buyID, int32_t price) const {
    const std::optional<int64_t> account = AccountID();
    if (!account) return std::nullopt;
    return plat::HttpClient::QueryString({{"account_id", std::to_string(*account)},
                                          {"buy_id", std::to_string(buyID)},
                                          {"sp", PackageName()},
                                          {"amount", std::to_string(price)},
                                          {"gameid", std::to_string(StroyID())}});
}

void SDKMgr::OpenTip(const std::string& text) {
    if (hooks.openTip(text)) return;
    if (SceneMgr* scenes = Kelvaro::sceneMgr.get(); scenes && scenes->tip) scenes->tip->OpenTip(text, true);
}

void SDKMgr::ClearTip() {
    if (hooks.clearTip()) return;
    if (SceneMgr* scenes = Kelvaro::sceneMgr.get(); scenes && scenes->tip) scenes->tip->Clear();
}

void SDKMgr::ClearWaitMask() {
    if (hooks.clearWaitMask()) return;
    if (SceneMgr* scenes = Kelvaro::sceneMgr.get(); scenes && scenes->waitMask) scenes->waitMask->Clear();
}

void SDKMgr::SendSDKLogin(int32_t channel, const std::string& unionID, const std::string& token) {
    if (hooks.sdkLogin) {
        hooks.sdkLogin(PackageName(), Version(), DeviceID(), channel, unionID, token);
        return;
    }
    if (CommandMgr* commands = Kelvaro::commandMgr.get())
        if (CommandLogin* login = CommandLogin::Of(*commands))
            login->SDKLogin(PackageName(), Version(), DeviceID(), channel, unionID, token);
}

std::string SDKMgr::General(int index) const {
    if (hooks.general) return hooks.general(index);
    return Kelvaro::language ? Kelvaro::language->General(index) : std::string();
}

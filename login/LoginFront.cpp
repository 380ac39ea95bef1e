#include "login/LoginFront.h"

#include "login/SDKMgr.h"
#include "login/SceneLogin.h"
#include "net/CommandMgr.h"
#include "net/protocol/CommandLogin.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/SceneMgr.h"
#include "shell/SoundMgr.h"

LoginSettings LoginFront::settings;

DataMgr* LoginFront::Data() { return Kelvaro::dataMgr.get(); }

CommandLogin* LoginFront::Command() { return Kelvaro::commandMgr ? CommandLogin::Of(*Kelvaro::commandMgr) : nullptr; }

SDKMgr* LoginFront::Sdk() { return dynamic_cast<SDKMgr*>(Kelvaro::sdkMgr.get()); }

SceneLogin* LoginFront::Scene() {
    return Kelvaro::sceneMgr ? dynamic_cast<SceneLogin*>(Kelvaro::sceneMgr->login.get()) : nullptr;
}

std::optional<LoginAccount> LoginFront::Account() {
    DataMgr* data = Data();
    if (!data) return std::nullopt;
    return LoginAccount(*data);
}

std::optional<LoginIdentity> LoginFront::Identity() {
    DataMgr* data = Data();
    if (!data || !data->login) return std::nullopt;
    return LoginIdentity(*data->login, data->Prefs(), settings);
}

bool LoginFront::IsConnect() {
    DataMgr* data = Data();
    return data && data->net && data->net->IsConnect();
}

bool LoginFront::HasSession() {
    DataMgr* data = Data();
    return data && data->login && !data->login->GetLoginSessionID().empty();
}

int32_t LoginFront::Channel() {
    DataMgr* data = Data();
    return data && data->login ? data->login->GetChannel() : 1;
}

void LoginFront::OpenWaitMask(const std::string& tip) {
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->waitMask) Kelvaro::sceneMgr->waitMask->Open(tip);
}

void LoginFront::ClearWaitMask() {
    if (Kelvaro::sceneMgr && Kelvaro::sceneMgr->waitMask) Kelvaro::sceneMgr->waitMask->Clear();
}

void LoginFront::OpenTip(const std::string& text) {
    if (!Kelvaro::sceneMgr || !Kelvaro::sceneMgr->tip) return;
    SceneTip& tip = *Kelvaro::sceneMgr->tip;
    tip.okBtnClickFun.Clear();
    tip.cancelBtnClickFun.Clear();
    tip.OpenTip(text, true);
}

void LoginFront::PlayBtnSound() {
    if (Kelvaro::sound) Kelvaro::sound->PlayBtnSound();
}

void LoginFront::SendSessionOpen() {
    if (CommandLogin* command = Command()) command->SessionOpen();
}

void LoginFront::SendLogin(const std::string& user, const std::string& password) {
    CommandLogin* command = Command();
    auto identity = Identity();
    if (!command || !identity) return;
    command->Login(identity->GetPackageName(), user, password, identity->GetVersion(), identity->GetDeviceID());
}

void LoginFront::SendRegister(const std::string& user, const std::string& password) {
    CommandLogin* command = Command();
    auto identity = Identity();
    if (!command || !identity) return;
    command->Register(user, password, identity->GetChannel(), identity->GetDeviceID());
}

void LoginFront::SendQuickLogin(const std::string& quickAccount) {
    CommandLogin* command = Command();
    auto identity = Identity();
    if (!command || !identity) return;
    command->QuickLogin(identity->GetPackageName(), identity->GetVersion(), identity->GetDeviceID(),
                        identity->GetChannel(), quickAccount);
}

void LoginFront::SendSDKLogin(int32_t role, const std::string& unionID, const std::string& token) {
    CommandLogin* command = Command();
    auto identity = Identity();
    if (!command || !identity) return;
    command->SDKLogin(identity->GetPackageName(), identity->GetVersion(), identity->GetDeviceID(), role, unionID,
                      token);
}

void LoginFront::SendPhoneLogin(const std::string& phone, const std::string& password, const std::string& code) {
    CommandLogin* command = Command();
    auto identity = Identity();
    if (!command || !identity) return;
    command->PhoneLogin(phone, password, code, identity->GetPackageName(), identity->GetDeviceID(),
                        identity->GetChannel(), identity->GetVersion());
}

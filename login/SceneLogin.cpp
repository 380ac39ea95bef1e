#include "login/SceneLogin.h"

#include "hux/Hux_UtilTime.h"
#include "login/LoginFront.h"
#include "login/SDKMgr.h"
#include "login/SceneLoginErrorTip.h"
#include "login/SceneLoginResources.h"
#include "login/SceneLoginUi.h"
#include "login/SceneLoginUiPassword.h"
#include "login/SceneLoginUiQuick.h"
#include "login/SceneLoginUiSDK.h"
#include "net/NetMgr.h"
#include "platform/template/Template.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"
#include "shell/ResourcesMgr.h"
#include "shell/SceneMgr.h"

void SceneLogin::OnOpenScene(int stroyID) {
    (void)stroyID;
    Init();
    Connect();
}

void SceneLogin::BuildUi() {
    if (ui || !object()) return;
    ResourcesLab* lab = Kelvaro::resourcesMgr ? Kelvaro::resourcesMgr->lab.get() : nullptr;
    const plat::AssetResolver* assets = lab ? lab->assets : nullptr;
    if (!uiObj && assets) uiObj = assets->FindTemplate(UI_TEMPLATE);
    if (!uiObj) return;
    if (plat::Object* obj = uiObj->Instantiate(object(), {0, 0, 0}, assets)) {
        ui = plat::RefOf(obj->GetComponentInChildren<SceneLoginUi>());
        if (!resources) resources = plat::RefOf(obj->GetComponentInChildren<SceneLoginResources>());
    }
}

void SceneLogin::Init() {
    currentDaySecond = Hux_UtilTime::GetSystemSecond();
    DataMgr* data = LoginFront::Data();
    if (data) {
        if (data->login->IsBackToSceneLogin()) data->login->Clear();
        data->loading->Clear();
        data->stroy->Clear();
        data->gameList->Clear();
        data->language->Clear();
        data->sound->Clear();
    }
    isPasswordLogin = true;
    loginType = LoginType::NULL_;
    if (SDKMgr* sdk = LoginFront::Sdk())
        if (!sdk->IsSDKInit()) sdk->SDKInit();
    BuildUi();
    if (resources) resources->Init();
    if (ui) ui->Init();
    if (data && data->net->GetSessionCloseType() != 0 && ui && ui->errorTip)
        ui->errorTip->SessionClose(data->net->GetSessionCloseType());
}

void SceneLogin::Connect() {
    NetMgr* net = Kelvaro::netMgr.get();
    if (!net) return;
    net->connectComplete.Set(SelfRef(), [this] { ConnectSuccess(); });
    net->ConnectLogin();
}

void SceneLogin::ConnectSuccess() {
    if (DataMgr* data = LoginFront::Data()) data->net->SetIsConnect(true);
}

void SceneLogin::SessionOpen() {
    if (!ui) return;
    if (LoginFront::Channel() != 1) {
        if (ui->sdkLogin) ui->sdkLogin->Login();
        return;
    }
    SceneLoginUiQuick* quick = ui->quickLogin.get();
    switch (loginType) {
        case LoginType::PASSWORD:
            if (ui->passwordLogin) ui->passwordLogin->Login();
            break;
        case LoginType::QUICK_LOGIN:
            if (quick) quick->QuickLogin();
            break;
        case LoginType::WEI_XIN:
            if (quick) quick->WeiXinLogin();
            break;
        case LoginType::WEI_XIN_DATA:
            if (quick) quick->WeiXinDataLogin();
            break;
        case LoginType::PHONE:
            if (quick) quick->PhoneLogin();
            break;
        case LoginType::PHONE_REGISTER:
            if (quick) quick->PhoneRegister();
            break;
        case LoginType::PHONE_DATA:
            if (quick)
                if (auto account = LoginFront::Account())
                    quick->PhoneDataLogin(account->GetPhoneNumber().value_or(""),
                                          account->GetPhonePassword().value_or(""));
            break;
        case LoginType::FB:
            ui->FBLoginGo();
            break;
        case LoginType::NULL_:
            break;
    }
}

void SceneLogin::SessionOpenFail() {
    LoginFront::ClearWaitMask();
    // A session asked for by the register button alone has no login waiting.
    if (loginType == LoginType::NULL_) return;
    LoginFront::OpenTip(SESSION_OPEN_FAIL_TEXT);
}

void SceneLogin::LoginComplete() {
    LoginFront::ClearWaitMask();
    if (LoginFront::Channel() == 1 && ui) {
        SceneLoginUiQuick* quick = ui->quickLogin.get();
        switch (loginType) {
            case LoginType::PASSWORD:
                if (ui->passwordLogin) ui->passwordLogin->LoginComplete();
                break;
            case LoginType::QUICK_LOGIN:
                if (quick) quick->QuickLoginComplete();
                break;
            case LoginType::WEI_XIN:
                if (quick) quick->WeiXinLoginComplete();
                break;
            case LoginType::WEI_XIN_DATA:
                if (quick) quick->WeiXinDataLoginComplete();
                break;
            case LoginType::PHONE:
                if (quick) quick->PhoneLoginComplete();
                break;
            case LoginType::PHONE_REGISTER:
                if (quick) quick->PhoneRegisterComplete();
                break;
            case LoginType::PHONE_DATA:
                if (quick) quick->PhoneDataLoginComplete();
                break;
            case LoginType::FB:
            case LoginType::NULL_:
                break;
        }
    }
    DataMgr* data = LoginFront::Data();
    if (!data || !Kelvaro::sceneMgr) return;
    const auto& games = data->gameList->GetGameInfoList();
    if (games.empty()) return;
    if (games.size() == 1)
        Kelvaro::sceneMgr->OpenScene(SceneDef::START_AND_LOADING, games.front().gameid);
    else
        Kelvaro::sceneMgr->OpenScene(SceneDef::STROY_LIST, 0);
}

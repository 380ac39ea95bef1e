#include "login/SceneLoginUiSDK.h"

#include "hux/Hux_UtilString.h"
#include "login/LoginFront.h"
#include "login/SDKMgr.h"
#include "login/SDKTolv.h"

namespace {

bool TolvReady() {
    SDKMgr* sdk = LoginFront::Sdk();
    return sdk && sdk->tolv && sdk->tolv->IsInit();
}

}  // namespace

void SceneLoginUiSDK::Show() {
    if (object()) object()->SetActive(true);
}

void SceneLoginUiSDK::Hide() {
    if (object()) object()->SetActive(false);
}

void SceneLoginUiSDK::SDKLogin() {
    if (LoginFront::Channel() != 1 && TolvReady()) LoginFront::Sdk()->tolv->Login();
}

void SceneLoginUiSDK::SDKLoginComplete(const std::string& text) {
    if (LoginFront::Channel() == 1 || !TolvReady()) return;
    auto pieces = Hux_UtilString::CutString(text, ',');
    if (!pieces || pieces->size() < 2) return;
    if (auto account = LoginFront::Account()) {
        account->SaveTolvUserID((*pieces)[0]);
        account->SaveTolvToken((*pieces)[1]);
    }
    SDKTolvLogin(text);
}

void SceneLoginUiSDK::SDKTolvLogin(const std::string& text) {
    (void)text;
    if (!LoginFront::IsConnect()) return;
    if (LoginFront::HasSession()) {
        Login();
        return;
    }
    LoginFront::OpenWaitMask("登錄中");
    LoginFront::SendSessionOpen();
}

void SceneLoginUiSDK::Login() {
    int32_t channel = LoginFront::Channel();
    if (channel == 1) return;
    auto account = LoginFront::Account();
    if (!account) return;
    LoginFront::SendSDKLogin(channel, account->GetTolvUserID(), account->GetTolvToken());
}

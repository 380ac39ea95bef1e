#include "login/LoginHooks.h"

#include "login/LoginFront.h"
#include "login/SceneLogin.h"
#include "login/SceneLoginErrorTip.h"
#include "login/SceneLoginUi.h"
#include "login/SceneLoginUiRegister.h"
#include "net/protocol/CommandLogin.h"
#include "shell/DataMgr.h"

namespace {

SceneLoginUi* Ui() {
    SceneLogin* scene = LoginFront::Scene();
    return scene ? scene->ui.get() : nullptr;
}

SceneLoginErrorTip* ErrorTip() {
    SceneLoginUi* ui = Ui();
    return ui ? ui->errorTip.get() : nullptr;
}

}  // namespace

void InstallLoginHooks(CommandLogin& command, const LoginSettings& settings) {
    LoginFront::settings = settings;
    CommandLogin::Hooks& hooks = command.hooks;
    hooks.getPackageName = [] { return LoginFront::settings.packageName; };
    hooks.saveLoginSessionID = [](const std::string& id) {
        if (DataMgr* data = LoginFront::Data()) data->login->SaveLoginSessionID(id);
        // No session: the login that waits for it cannot be sent.
        if (id.empty())
            if (SceneLogin* scene = LoginFront::Scene()) scene->SessionOpenFail();
    };
    hooks.sessionOpen = [] {
        if (SceneLogin* scene = LoginFront::Scene()) scene->SessionOpen();
    };
    hooks.loginComplete = [] {
        if (SceneLogin* scene = LoginFront::Scene()) scene->LoginComplete();
    };
    hooks.loginFail = [](int32_t result) {
        if (SceneLoginErrorTip* tip = ErrorTip()) tip->LoginFail(result);
    };
    hooks.sdkLoginFail = [](int32_t result) {
        if (SceneLoginErrorTip* tip = ErrorTip()) tip->SDKLoginFail(result);
    };
    hooks.phoneLoginFail = [](int32_t result) {
        if (SceneLoginErrorTip* tip = ErrorTip()) tip->PhoneLoginFail(result);
    };
    hooks.registerLogin = [] {
        if (SceneLoginUi* ui = Ui())
            if (ui->passwordReg) ui->passwordReg->Login();
    };
}

bool InstallLoginHooks(const LoginSettings& settings) {
    CommandLogin* command = LoginFront::Command();
    if (!command) return false;
    InstallLoginHooks(*command, settings);
    return true;
}

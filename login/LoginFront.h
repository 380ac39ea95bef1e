#pragma once

#include <optional>
#include <string>

#include "login/LoginAccount.h"
#include "login/LoginIdentity.h"
#include "login/LoginSettings.h"

class CommandLogin;
class DataMgr;
class SceneLogin;
class SDKMgr;

// What the login scenes reach through the root: the records, the login
// command, the overlays, the click sound and the open login scene. Every
// helper does nothing (or answers none) while its manager is missing.
class LoginFront {
public:
    // The app's login settings (InstallLoginHooks sets them).
    static LoginSettings settings;

    static DataMgr* Data();
    static CommandLogin* Command();
    static SDKMgr* Sdk();
    // The open LOGIN scene.
    static SceneLogin* Scene();

    static std::optional<LoginAccount> Account();
    static std::optional<LoginIdentity> Identity();

    // Connected to the login server (DataNet.IsConnect).
    static bool IsConnect();
    // A login session is held (DataLogin.GetLoginSessionID not empty).
    static bool HasSession();
    static int32_t Channel();

    static void OpenWaitMask(const std::string& tip);
    static void ClearWaitMask();
    // The launcher's message page, OK only, closed after the press.
    static void OpenTip(const std::string& text);
    static void PlayBtnSound();

    // The login requests with the identity values of the settings and the device.
    static void SendSessionOpen();
    static void SendLogin(const std::string& user, const std::string& password);
    static void SendRegister(const std::string& user, const std::string& password);
    static void SendQuickLogin(const std::string& quickAccount);
    static void SendSDKLogin(int32_t role, const std::string& unionID, const std::string& token);
    static void SendPhoneLogin(const std::string& phone, const std::string& password, const std::string& code);
};

// Shows or hides the node of a widget or component handle (nothing when empty).
template <class R>
void SetShown(const R& ref, bool on) {
    if (!ref) return;
    if constexpr (requires { ref->SetActive(on); })
        ref->SetActive(on);
    else if (ref->object())
        ref->object()->SetActive(on);
}

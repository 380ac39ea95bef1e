#pragma once

#include <cstdint>
#include <string>

namespace plat {
class Preferences;
}

// The login-server session, the channel and the remembered login kind.
class DataLogin {
public:
    enum class LoginType { NULL_ = 0, QUICK = 1, WEI_XIN = 2, PHONE = 3 };
    static constexpr const char* LOGIN_TYPE = "LOGIN_TYPE";

    explicit DataLogin(plat::Preferences& prefs) : prefs_(prefs) {}

    std::string loginSessionID;
    int32_t platformType = 0;
    LoginType loginType = LoginType::NULL_;
    bool isBackToSceneLogin = false;

    // Channel 1, kind NULL (the stored kind is not touched), not on the way back.
    void Init();
    // Session id "" and ClearLoginType.
    void Clear();
    // Kind NULL, stored as "NULL".
    void ClearLoginType();

    void SaveLoginSessionID(const std::string& value) { loginSessionID = value; }
    const std::string& GetLoginSessionID() const { return loginSessionID; }
    void ClearLoginSessionID() { loginSessionID.clear(); }
    void SetIsBackToSceneLogin(bool value) { isBackToSceneLogin = value; }
    bool IsBackToSceneLogin() const { return isBackToSceneLogin; }
    int32_t GetChannel() const { return platformType; }

    static const char* LoginTypeName(LoginType type);

protected:
    void StoreLoginType(LoginType type);
    plat::Preferences& prefs_;
};

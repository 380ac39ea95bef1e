#pragma once

#include <cstdint>
#include <string>

#include "login/LoginSettings.h"

class DataLogin;

namespace plat {
class Preferences;
}

// The login record's remembered login kind (kept as its name under
// "LOGIN_TYPE"), the identity values every login request carries and the
// channel tests.
class LoginIdentity {
public:
    LoginIdentity(DataLogin& login, plat::Preferences& prefs, const LoginSettings& settings)
        : login_(login), prefs_(prefs), settings_(settings) {}

    // Remember the kind of a successful login.
    void QuickLogin();
    void WeiXinLogin();
    void PhoneLogin();
    void ClearLoginType();
    // What the store says (an earlier run's login included); false when absent.
    bool IsLoginTypeQuick();
    bool IsLoginTypeWeiXin();
    bool IsLoginTypePhone();

    int64_t GetVersion() const { return settings_.clientVersion; }
    const std::string& GetPackageName() const { return settings_.packageName; }
    std::string GetDeviceID();
    int32_t GetChannel() const;

    // Channels 1, 3, 4 and 6 (the normal channel counts as mainland).
    static bool IsTolvDaLuChannel(int32_t channel);
    // Channels 2 and 5.
    static bool IsTolvGangAoTaiChannel(int32_t channel);

private:
    bool StoredKindIs(const char* name);

    DataLogin& login_;
    plat::Preferences& prefs_;
    LoginSettings settings_;
};

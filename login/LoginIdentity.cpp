#include "login/LoginIdentity.h"

#include "platform/device/DeviceId.h"
#include "platform/io/Preferences.h"
#include "shell/DataLogin.h"

namespace {

void Store(DataLogin& login, plat::Preferences& prefs, DataLogin::LoginType type) {
    login.loginType = type;
    prefs.SetString(DataLogin::LOGIN_TYPE, DataLogin::LoginTypeName(type));
}

}  // namespace

void LoginIdentity::QuickLogin() { Store(login_, prefs_, DataLogin::LoginType::QUICK); }
void LoginIdentity::WeiXinLogin() { Store(login_, prefs_, DataLogin::LoginType::WEI_XIN); }
void LoginIdentity::PhoneLogin() { Store(login_, prefs_, DataLogin::LoginType::PHONE); }
void LoginIdentity::ClearLoginType() { login_.ClearLoginType(); }

bool LoginIdentity::StoredKindIs(const char* name) {
    auto stored = prefs_.FindString(DataLogin::LOGIN_TYPE);
    return stored && *stored == name;
}

bool LoginIdentity::IsLoginTypeQuick() { return StoredKindIs("QUICK"); }
bool LoginIdentity::IsLoginTypeWeiXin() { return StoredKindIs("WEI_XIN"); }
bool LoginIdentity::IsLoginTypePhone() { return StoredKindIs("PHONE"); }

std::string LoginIdentity::GetDeviceID() { return plat::DeviceId::Get(prefs_); }
int32_t LoginIdentity::GetChannel() const { return login_.GetChannel(); }

bool LoginIdentity::IsTolvDaLuChannel(int32_t channel) {
    return channel == 1 || channel == 3 || channel == 4 || channel == 6;
}

bool LoginIdentity::IsTolvGangAoTaiChannel(int32_t channel) { return channel == 2 || channel == 5; }

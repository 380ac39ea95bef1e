#pragma once

#include <string>
#include <string_view>

namespace plat {
class CredentialStore;
class Preferences;
}  // namespace plat

// What the settings keep on the device, over the launcher's stores: the
// volumes and the linked phone account in the preferences (its password only
// in the protected store), and the remembered login kind.
class SuvexUiGameSetStore {
public:
    static plat::Preferences& Prefs();
    static plat::CredentialStore& Secrets();

    // The phone account the next login offers.
    static void SavePhone(std::string_view phoneNumber, std::string_view password);
    // Makes phone the remembered login kind.
    static void PhoneLogin();
    static bool IsLoginTypeWeiXin();
    // The stored WeChat user ("" when absent).
    static std::string WeiXinNickName();
    static std::string WeiXinUnionID();
    // 1 without a data manager.
    static int Channel();
};

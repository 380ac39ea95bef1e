#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "login/WeiXinToken.h"
#include "login/WeiXinUserInfo.h"

class DataAccount;
class DataMgr;

namespace plat {
class Preferences;
class CredentialStore;
}  // namespace plat

// What the device remembers of the player's accounts, over the launcher's
// two stores as one key space: the passwords and tokens ("ACCOUNT_PASSWORD",
// "PHONE_PASSWORD", "access_token", "refresh_token") go only to the
// protected store, everything else to the preferences. The Tolv identity is
// kept in memory on the launcher's account record.
class LoginAccount {
public:
    LoginAccount(plat::Preferences& prefs, plat::CredentialStore& secrets, DataAccount* memory = nullptr)
        : prefs_(prefs), secrets_(secrets), memory_(memory) {}
    // Over the records of a data manager.
    explicit LoginAccount(DataMgr& data);

    void SaveAccount(std::string_view user, std::string_view password);
    std::optional<std::string> GetUser();
    std::optional<std::string> GetPassword();

    // The device's guest account name, made and stored on first use:
    // "Kelvaro", the local time "HHmmss", then 8 random digits.
    std::string GetQuick();
    // "Kelvaro" + HHmmss + the number, as GetQuick makes it.
    static std::string MakeQuickName(int hour, int minute, int second, int number);

    // Nothing for a null token; expiries are kept as seconds on the clock of
    // Hux_UtilTime::GetSystemSecond.
    void SaveWeiXin(const WeiXinToken* token, int dayCount);
    WeiXinToken GetWeiXinToken();
    void SaveWeiXinUserInfo(const WeiXinUserInfo* info);
    WeiXinUserInfo GetWeiXinUserInfo();

    void SavePhone(std::string_view phoneNumber, std::string_view password);
    std::optional<std::string> GetPhoneNumber();
    std::optional<std::string> GetPhonePassword();

    void SaveTolvUserID(const std::string& id);
    std::string GetTolvUserID() const;
    void SaveTolvToken(const std::string& token);
    std::string GetTolvToken() const;

    void SaveFBInfo(std::string_view unionid);
    std::string GetFBUid();

private:
    std::optional<std::string> GetText(std::string_view key);
    void SetText(std::string_view key, std::string_view value);

    plat::Preferences& prefs_;
    plat::CredentialStore& secrets_;
    DataAccount* memory_;
};

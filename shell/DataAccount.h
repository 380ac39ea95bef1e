#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {
class Preferences;
class CredentialStore;
}  // namespace plat

// What the device remembers of the player's accounts. Passwords and tokens
// live in the protected store, everything else in the preferences; both are
// one key space to callers.
class DataAccount {
public:
    static constexpr const char* ACCOUNT_USER = "ACCOUNT_USER";
    static constexpr const char* ACCOUNT_PASSWORD = "ACCOUNT_PASSWORD";
    static constexpr const char* ACCOUNT_QUICK = "ACCOUNT_QUICK";
    static constexpr const char* PHONE_NUMBER = "PHONE_NUMBER";
    static constexpr const char* PHONE_PASSWORD = "PHONE_PASSWORD";
    static constexpr const char* WEIXIN_OPEN_ID = "openid";
    static constexpr const char* WEIXIN_ACCESS_TOKEN = "access_token";
    static constexpr const char* WEIXIN_ACCESS_TOKEN_EXPIRES_IN = "access_token_expires_in";
    static constexpr const char* WEIXIN_REFRESH_TOKEN = "refresh_token";
    static constexpr const char* WEIXIN_REFRESH_TOKEN_EXPIRES_IN = "refresh_token_expires_in";
    static constexpr const char* WEIXIN_NICK_NAME = "nickName";
    static constexpr const char* WEIXIN_UNIONID = "unionid";
    static constexpr const char* FB_UNIONID = "FBunionid";

    DataAccount(plat::Preferences& prefs, plat::CredentialStore& secrets) : prefs_(prefs), secrets_(secrets) {}

    std::string Tolv_UserID;
    std::string Tolv_Token;

    void Init() {}
    void Clear() { ClearLoginAccount(); }
    // Forgets the quick, phone and WeChat identities; the password account
    // and the Facebook id stay.
    void ClearLoginAccount();

    // Keys kept in the protected store.
    static bool IsProtectedKey(std::string_view key);

protected:
    bool HasKey(std::string_view key);
    std::optional<std::string> GetText(std::string_view key);
    void SetText(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    plat::Preferences& prefs_;
    plat::CredentialStore& secrets_;
};

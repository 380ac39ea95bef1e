#include "login/LoginAccount.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "hux/Hux_UtilTime.h"
#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"
#include "shell/DataAccount.h"
#include "shell/DataMgr.h"

namespace {

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

LoginAccount::LoginAccount(DataMgr& data) : LoginAccount(data.Prefs(), data.Secrets(), data.account.get()) {}

std::optional<std::string> LoginAccount::GetText(std::string_view key) {
    return DataAccount::IsProtectedKey(key) ? secrets_.Get(key) : prefs_.FindString(key);
}

void LoginAccount::SetText(std::string_view key, std::string_view value) {
    if (DataAccount::IsProtectedKey(key)) {
        secrets_.Set(key, value);
        // A copy left in the plain store by an older build goes.
        prefs_.DeleteKey(key);
    } else {
        prefs_.SetString(key, value);
    }
}

void LoginAccount::SaveAccount(std::string_view user, std::string_view password) {
    SetText(DataAccount::ACCOUNT_USER, user);
    SetText(DataAccount::ACCOUNT_PASSWORD, password);
}

std::optional<std::string> LoginAccount::GetUser() { return GetText(DataAccount::ACCOUNT_USER); }
std::optional<std::string> LoginAccount::GetPassword() { return GetText(DataAccount::ACCOUNT_PASSWORD); }

std::string LoginAccount::MakeQuickName(int hour, int minute, int second, int number) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "Kelvaro%02d%02d%02d%08d", hour, minute, second, number);
    return buffer;
}

std::string LoginAccount::GetQuick() {
    if (auto stored = GetText(DataAccount::ACCOUNT_QUICK)) return *stored;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The name is the guest account's only credential: draw it from the
    // system's secure generator, uniformly in [10000000, 99999999).
    if (sodium_init() < 0) return {};
    int number = 10000000 + static_cast<int>(randombytes_uniform(99999999u - 10000000u));
    std::string name = MakeQuickName(local.tm_hour, local.tm_min, local.tm_sec, number);
    SetText(DataAccount::ACCOUNT_QUICK, name);
    return name;
}

void LoginAccount::SaveWeiXin(const WeiXinToken* token, int dayCount) {
    if (!token) return;
    const int64_t now = static_cast<int64_t>(std::trunc(Hux_UtilTime::GetSystemSecond()));
    SetText(DataAccount::WEIXIN_OPEN_ID, token->openid);
    SetText(DataAccount::WEIXIN_ACCESS_TOKEN, token->access_token);
    prefs_.SetInt(DataAccount::WEIXIN_ACCESS_TOKEN_EXPIRES_IN, ClampToInt(token->access_token_expires_in + now));
    SetText(DataAccount::WEIXIN_REFRESH_TOKEN, token->refresh_token);
    prefs_.SetInt(DataAccount::WEIXIN_REFRESH_TOKEN_EXPIRES_IN,
                  ClampToInt(now + int64_t(dayCount) * Hux_UtilTime::GetOneDaySecond()));
    prefs_.Flush();
}

WeiXinToken LoginAccount::GetWeiXinToken() {
    WeiXinToken token;
    token.openid = GetText(DataAccount::WEIXIN_OPEN_ID).value_or("");
    token.access_token = GetText(DataAccount::WEIXIN_ACCESS_TOKEN).value_or("");
    token.access_token_expires_in = prefs_.GetInt(DataAccount::WEIXIN_ACCESS_TOKEN_EXPIRES_IN);
    token.refresh_token = GetText(DataAccount::WEIXIN_REFRESH_TOKEN).value_or("");
    token.refresh_token_expires_in = prefs_.GetInt(DataAccount::WEIXIN_REFRESH_TOKEN_EXPIRES_IN);
    return token;
}

void LoginAccount::SaveWeiXinUserInfo(const WeiXinUserInfo* info) {
    if (!info) return;
    SetText(DataAccount::WEIXIN_NICK_NAME, info->nickname);
    SetText(DataAccount::WEIXIN_UNIONID, info->unionid);
    prefs_.Flush();
}

WeiXinUserInfo LoginAccount::GetWeiXinUserInfo() {
    return WeiXinUserInfo{GetText(DataAccount::WEIXIN_NICK_NAME).value_or(""),
                          GetText(DataAccount::WEIXIN_UNIONID).value_or("")};
}

void LoginAccount::SavePhone(std::string_view phoneNumber, std::string_view password) {
    SetText(DataAccount::PHONE_NUMBER, phoneNumber);
    SetText(DataAccount::PHONE_PASSWORD, password);
}

std::optional<std::string> LoginAccount::GetPhoneNumber() { return GetText(DataAccount::PHONE_NUMBER); }
std::optional<std::string> LoginAccount::GetPhonePassword() { return GetText(DataAccount::PHONE_PASSWORD); }

void LoginAccount::SaveTolvUserID(const std::string& id) {
    if (memory_) memory_->Tolv_UserID = id;
}
std::string LoginAccount::GetTolvUserID() const { return memory_ ? memory_->Tolv_UserID : std::string(); }
void LoginAccount::SaveTolvToken(const std::string& token) {
    if (memory_) memory_->Tolv_Token = token;
}
std::string LoginAccount::GetTolvToken() const { return memory_ ? memory_->Tolv_Token : std::string(); }

void LoginAccount::SaveFBInfo(std::string_view unionid) {
    if (unionid.empty()) return;
    SetText(DataAccount::FB_UNIONID, unionid);
    prefs_.Flush();
}

std::string LoginAccount::GetFBUid() { return GetText(DataAccount::FB_UNIONID).value_or(""); }

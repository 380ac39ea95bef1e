/*
 * Routes each account key to one of two stores, the credential store for the keys IsProtectedKey
 * names and the preferences for the rest. Reading, writing and deleting ask the same predicate, so
 * a key is looked for where it was written.
 */
#include "shell/DataAccount.h"

#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"

bool DataAccount::IsProtectedKey(std::string_view key) {
    // Adding a key here changes where it is looked up: a value already in the preferences under
    // that key would no longer be found.
    return key == ACCOUNT_PASSWORD || key == PHONE_PASSWORD || key == WEIXIN_ACCESS_TOKEN ||
           key == WEIXIN_REFRESH_TOKEN;
}

void DataAccount::ClearLoginAccount() {
    for (const char* key : {ACCOUNT_QUICK, PHONE_NUMBER, PHONE_PASSWORD, WEIXIN_OPEN_ID, WEIXIN_ACCESS_TOKEN,
                            WEIXIN_ACCESS_TOKEN_EXPIRES_IN, WEIXIN_REFRESH_TOKEN, WEIXIN_REFRESH_TOKEN_EXPIRES_IN,
                            WEIXIN_NICK_NAME, WEIXIN_UNIONID})
        DeleteKey(key);
}

bool DataAccount::HasKey(std::string_view key) { return IsProtectedKey(key) ? secrets_.Has(key) : prefs_.HasKey(key); }

std::optional<std::string> DataAccount::GetText(std::string_view key) {
    return IsProtectedKey(key) ? secrets_.Get(key) : prefs_.FindString(key);
}

void DataAccount::SetText(std::string_view key, std::string_view value) {
    if (IsProtectedKey(key))
        secrets_.Set(key, value);
    else
        prefs_.SetString(key, value);
}

void DataAccount::DeleteKey(std::string_view key) {
    if (IsProtectedKey(key))
        secrets_.Delete(key);
    else
        prefs_.DeleteKey(key);
}

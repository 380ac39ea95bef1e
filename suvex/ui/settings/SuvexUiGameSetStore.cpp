/*
 * Keeps account texts and the remembered login kind on the device, in two stores taken from the
 * data manager when there is one and from the shared instances otherwise. One pair of helpers
 * picks the store by key, so a read looks where the write put the value. The login kind goes
 * straight to the preferences as a name, and the WeChat check compares that name.
 */
#include "suvex/ui/settings/SuvexUiGameSetStore.h"

#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"
#include "shell/DataAccount.h"
#include "shell/DataLogin.h"
#include "shell/DataLoginDef.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"

namespace {

void SetText(std::string_view key, std::string_view value) {
    // GetText makes the same test; if the two differed, a value saved here would read back as
    // absent.
    if (DataAccount::IsProtectedKey(key))
        SuvexUiGameSetStore::Secrets().Set(key, value);
    else
        SuvexUiGameSetStore::Prefs().SetString(key, value);
}

std::string GetText(std::string_view key) {
    auto found = DataAccount::IsProtectedKey(key) ? SuvexUiGameSetStore::Secrets().Get(key)
                                                  : SuvexUiGameSetStore::Prefs().FindString(key);
    // A missing entry and a stored empty text look the same to callers.
    return found.value_or("");
}

}  // namespace

plat::Preferences& SuvexUiGameSetStore::Prefs() {
    return Kelvaro::dataMgr ? Kelvaro::dataMgr->Prefs() : plat::Preferences::Shared();
}

plat::CredentialStore& SuvexUiGameSetStore::Secrets() {
    return Kelvaro::dataMgr ? Kelvaro::dataMgr->Secrets() : plat::CredentialStore::Shared();
}

void SuvexUiGameSetStore::SavePhone(std::string_view phoneNumber, std::string_view password) {
    SetText(DataAccount::PHONE_NUMBER, phoneNumber);
    SetText(DataAccount::PHONE_PASSWORD, password);
}

void SuvexUiGameSetStore::PhoneLogin() {
    // Updates the running login object as well, so it agrees with the stored kind; without one
    // only the preference changes.
    if (Kelvaro::dataMgr && Kelvaro::dataMgr->login) Kelvaro::dataMgr->login->loginType = DataLogin::LoginType::PHONE;
    Prefs().SetString(DataLogin::LOGIN_TYPE, DataLogin::LoginTypeName(DataLogin::LoginType::PHONE));
}

bool SuvexUiGameSetStore::IsLoginTypeWeiXin() {
    auto stored = Prefs().FindString(DataLogin::LOGIN_TYPE);
    return stored && *stored == DataLogin::LoginTypeName(DataLogin::LoginType::WEI_XIN);
}

std::string SuvexUiGameSetStore::WeiXinNickName() { return GetText(DataAccount::WEIXIN_NICK_NAME); }

std::string SuvexUiGameSetStore::WeiXinUnionID() { return GetText(DataAccount::WEIXIN_UNIONID); }

int SuvexUiGameSetStore::Channel() {
    return Kelvaro::dataMgr && Kelvaro::dataMgr->login ? Kelvaro::dataMgr->login->GetChannel()
                                                       : DataLoginDef::PLATFORM_TYPE_NORMAL;
}

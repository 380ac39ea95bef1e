/*
 * Builds the launcher's records and resets them as a group. Some records keep a reference to the
 * preferences or the credential store, so a custom store has to be set before Init and must
 * outlive them.
 */
#include "shell/DataMgr.h"

#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"

plat::Preferences& DataMgr::Prefs() {
    if (!prefs) prefs = &plat::Preferences::Shared();
    return *prefs;
}

plat::CredentialStore& DataMgr::Secrets() {
    if (!secrets) secrets = &plat::CredentialStore::Shared();
    return *secrets;
}

// A second call would replace the records, leaving raw pointers to the old ones dangling, such as
// the DataNet pointer Kelvaro gives NetMgr.
void DataMgr::Init() {
    net = std::make_unique<DataNet>();
    net->Init();
    login = std::make_unique<DataLogin>(Prefs());
    login->Init();
    stroy = std::make_unique<DataStroy>();
    stroy->Init();
    gameList = std::make_unique<DataGameList>();
    gameList->Init();
    loading = std::make_unique<DataLoading>(Prefs());
    loading->Init();
    account = std::make_unique<DataAccount>(Prefs(), Secrets());
    account->Init();
    sound = std::make_unique<DataSound>(Prefs());
    sound->Init();
    charge = std::make_unique<DataCharge>();
    charge->Init();
    language = std::make_unique<DataLanguage>();
    language->Init();
}

// The stored volumes survive this, and the null checks let it run before Init.
void DataMgr::Clear() {
    if (net) net->SetIsConnect(false);
    if (login) login->Clear();
    if (stroy) stroy->Clear();
    if (gameList) gameList->Clear();
    if (loading) loading->Clear();
    if (account) account->ClearLoginAccount();
    if (charge) charge->Clear();
}

void DataMgr::ClearLoginData() {
    if (account) account->ClearLoginAccount();
    if (login) login->ClearLoginType();
}

#pragma once

#include <memory>

#include "net/DataNet.h"
#include "platform/core/Object.h"
#include "shell/DataAccount.h"
#include "shell/DataCharge.h"
#include "shell/DataGameList.h"
#include "shell/DataLanguage.h"
#include "shell/DataLoading.h"
#include "shell/DataLogin.h"
#include "shell/DataSound.h"
#include "shell/DataStroy.h"

namespace plat {
class Preferences;
class CredentialStore;
}  // namespace plat

// Holder of the launcher's records, made once by the root.
class DataMgr : public plat::Component {
public:
    // The stores the records use; the app's shared ones when left null.
    plat::Preferences* prefs = nullptr;
    plat::CredentialStore* secrets = nullptr;

    std::unique_ptr<DataNet> net;
    std::unique_ptr<DataLogin> login;
    std::unique_ptr<DataStroy> stroy;
    std::unique_ptr<DataGameList> gameList;
    std::unique_ptr<DataLoading> loading;
    std::unique_ptr<DataAccount> account;
    std::unique_ptr<DataSound> sound;
    std::unique_ptr<DataCharge> charge;
    std::unique_ptr<DataLanguage> language;

    // Creates the nine records in declaration order and initialises each.
    void Init();
    void Run(float time) { (void)time; }
    void Clear();
    // Forgets the stored login account and the remembered login kind.
    void ClearLoginData();

    plat::Preferences& Prefs();
    plat::CredentialStore& Secrets();
};

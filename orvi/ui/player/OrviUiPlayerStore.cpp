/*
 * Picks the store anew on each call: the data manager's own while there is one, otherwise the
 * platform's shared store.
 */
#include "orvi/ui/player/OrviUiPlayerStore.h"

#include "platform/io/CredentialStore.h"
#include "platform/io/Preferences.h"
#include "shell/DataMgr.h"
#include "shell/Kelvaro.h"

plat::Preferences& OrviUiPlayerStore::Prefs() {
    return Kelvaro::dataMgr ? Kelvaro::dataMgr->Prefs() : plat::Preferences::Shared();
}

plat::CredentialStore& OrviUiPlayerStore::Secrets() {
    return Kelvaro::dataMgr ? Kelvaro::dataMgr->Secrets() : plat::CredentialStore::Shared();
}

#pragma once

namespace plat {
class CredentialStore;
class Preferences;
}  // namespace plat

// The device stores the player panels keep their settings in: the app's
// preference store and its protected store (through the data manager when
// there is one).
class OrviUiPlayerStore {
public:
    static plat::Preferences& Prefs();
    static plat::CredentialStore& Secrets();
};

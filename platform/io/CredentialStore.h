#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Preferences;

// Named secrets (passwords, tokens) encrypted at rest.
//
// All entries are sealed as a whole with libsodium's secretbox under a fresh
// nonce on every change. With a preference store as journal the sealed
// entries are a blob of that store, written into its open transaction, so a
// secret commits with the plain values set in the same frame; an older
// "protected.bin" is taken over on first use. Without a journal they live in
// "protected.bin" in the folder, replaced atomically.
//
// The 32-byte key is held by a key vault (the desktop's secret service) when
// one answers; a key file of an older install moves into it. Otherwise the key
// is in "protected.key" beside the entries (mode 0600), created on first use.
// Once the key has moved to the vault ("protected.keyring" records it), a
// vault that cannot be reached leaves the store unusable rather than making a
// new key that could not open the entries. Values never reach logs or error
// texts.
class CredentialStore {
public:
    // Where keys are held outside the data folder.
    class KeyVault {
    public:
        enum class Result { Found, Missing, Unavailable };
        virtual ~KeyVault() = default;
        // Unavailable when the vault could not be asked.
        virtual Result Lookup(const std::string& id, std::vector<unsigned char>& key) = 0;
        virtual bool Store(const std::string& id, const std::vector<unsigned char>& key) = 0;
        virtual bool Forget(const std::string& id) = 0;
    };

    // The desktop's secret service over libsecret, or null when there is no
    // session bus to reach one on.
    static KeyVault* SystemVault();

    // The app's store: the data folder, the shared preferences as journal and
    // the system vault.
    static CredentialStore& Shared();

    explicit CredentialStore(std::string dir, Preferences* journal = nullptr, KeyVault* vault = nullptr);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    bool Has(std::string_view name);
    std::optional<std::string> Get(std::string_view name);
    // Both return false when the change could not be stored.
    bool Set(std::string_view name, std::string_view value);
    bool Delete(std::string_view name);

    // Whether the key is held by the vault (known once the store is used).
    bool KeyInVault() const { return keyInVault_; }
    // The id of this folder's key in the vault.
    std::string VaultId() const;

private:
    bool EnsureLoaded();
    bool LoadKey();
    bool ReadKeyFile(const std::string& path);
    bool MakeKeyFile(const std::string& path);
    bool MoveKeyToVault(const std::string& keyPath, const std::string& marker, bool fromFile);
    std::optional<std::string> ReadSealed(bool& fromLegacyFile);
    void SetAside(bool fromLegacyFile);
    bool Save();
    void Wipe();

    std::string dir_;
    Preferences* journal_;
    KeyVault* vault_;
    bool loaded_ = false;
    bool keyInVault_ = false;
    std::vector<unsigned char> key_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace plat

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Named secrets (passwords, tokens) encrypted at rest.
//
// All entries live in one file, "protected.bin" in the data folder, sealed as
// a whole with libsodium's secretbox under a fresh nonce on every change and
// replaced atomically. The 32-byte key is in "protected.key" beside it
// (mode 0600), created on first use. Values never reach logs or error texts.
class CredentialStore {
public:
    // The app's store in the data folder.
    static CredentialStore& Shared();

    explicit CredentialStore(std::string dir);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    bool Has(std::string_view name);
    std::optional<std::string> Get(std::string_view name);
    // Both return false when the change could not be stored.
    bool Set(std::string_view name, std::string_view value);
    bool Delete(std::string_view name);

private:
    bool EnsureLoaded();
    bool LoadKey();
    bool Save();
    void Wipe();

    std::string dir_;
    bool loaded_ = false;
    std::vector<unsigned char> key_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace plat

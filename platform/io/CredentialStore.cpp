/*
 * Keeps named secrets in memory and stores them as one blob sealed with libsodium's secretbox. The
 * key lives in the desktop's secret service when that answers, otherwise in a key file; the blob
 * lives in the preferences journal when there is one, otherwise in protected.bin. Has, Get, Set
 * and Delete go through EnsureLoaded, which gets the key, opens the blob and fills entries_. Set
 * and Delete then have Save seal the whole map again. Wipe zeroes the key and the values and
 * returns the store to its unloaded state.
 */
#include "platform/io/CredentialStore.h"

#include <libsecret/secret.h>
#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"

namespace plat {

namespace {

// Stands unencrypted at the front of the sealed blob; EnsureLoaded does not try to open a blob
// without it.
constexpr char kMagic[4] = {'K', 'V', 'P', '1'};

// Writes the high byte first, whatever the machine's byte order: 258 becomes 00 00 01 02.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

bool GetU32(std::string_view& in, uint32_t& v) {
    if (in.size() < 4) return false;
    v = 0;
    // The cast to unsigned char matters: a plain char of 0x80 or more could be negative and would
    // set the higher bits of v.
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in[static_cast<size_t>(i)]);
    in.remove_prefix(4);
    return true;
}

bool GetBytes(std::string_view& in, std::string& out) {
    uint32_t n = 0;
    // The length is checked against what is left before it is used, so a false one ends in false,
    // not in a read past the end.
    if (!GetU32(in, n) || in.size() < n) return false;
    out.assign(in.data(), n);
    in.remove_prefix(n);
    return true;
}

void Scrub(std::string& s) {
    // sodium_memzero is not optimised away as a plain memset could be. It must run before clear,
    // which sets the size to 0.
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}

constexpr const char* kBlobName = "protected";
constexpr const char* kAsideBlobName = "protected.corrupt";
// The marker's text is not read back; LoadKey only asks whether the file exists.
constexpr const char* kVaultMarker = "secret service\n";

// The desktop's secret service: one entry per data folder, the key as base64.
class SecretServiceVault : public CredentialStore::KeyVault {
public:
    // The kind of failure decides what LoadKey does next. An error from the service is
    // Unavailable, and the key may still be there; no entry, or one that does not decode to
    // exactly 32 bytes, is Missing, and a new key may take its place.
    Result Lookup(const std::string& id, std::vector<unsigned char>& key) override {
        GError* error = nullptr;
        gchar* text = secret_password_lookup_sync(Schema(), nullptr, &error, "folder", id.c_str(), nullptr);
        if (error) {
            Log(std::string("protected store: secret service: ") + error->message);
            g_error_free(error);
            return Result::Unavailable;
        }
        if (!text) return Result::Missing;
        std::vector<unsigned char> bytes(crypto_secretbox_KEYBYTES);
        size_t size = 0;
        bool ok = sodium_base642bin(bytes.data(), bytes.size(), text, std::strlen(text), nullptr, &size, nullptr,
                                    sodium_base64_VARIANT_ORIGINAL) == 0 &&
                  size == crypto_secretbox_KEYBYTES;
        secret_password_free(text);
        if (!ok) {
            sodium_memzero(bytes.data(), bytes.size());
            Log("protected store: the key held by the secret service is malformed");
            return Result::Missing;
        }
        key = std::move(bytes);
        return Result::Found;
    }

    bool Store(const std::string& id, const std::vector<unsigned char>& key) override {
        // The encoded length includes the closing zero byte: a 32-byte key takes 44 characters and
        // so 45 bytes.
        std::string text(sodium_base64_ENCODED_LEN(key.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(text.data(), text.size(), key.data(), key.size(), sodium_base64_VARIANT_ORIGINAL);
        GError* error = nullptr;
        gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Kelvaro protected store key",
                                                 text.c_str(), nullptr, &error, "folder", id.c_str(), nullptr);
        Scrub(text);
        if (error) {
            Log(std::string("protected store: secret service: ") + error->message);
            g_error_free(error);
            return false;
        }
        return ok;
    }

    bool Forget(const std::string& id) override {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "folder", id.c_str(), nullptr);
        // Finding nothing to remove counts as success; only an error from the service gives false.
        if (!error) return true;
        g_error_free(error);
        return false;
    }

private:
    // The schema name and the folder attribute are what entries are found by, so changing either
    // would leave keys already stored out of reach. The rest is zeroed, and the null name after
    // "folder" ends the attribute list.
    static const SecretSchema* Schema() {
        static const SecretSchema schema = [] {
            SecretSchema s{};
            s.name = "com.kelvaro.ProtectedStore";
            s.flags = SECRET_SCHEMA_NONE;
            s.attributes[0].name = "folder";
            s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
            return s;
        }();
        return &schema;
    }
};

bool HasSessionBus() {
    // An empty variable counts as unset. Without an address, a socket named bus in the runtime
    // directory is taken as the session bus.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && Files::Exists(Files::Join(runtime, "bus"));
}

}  // namespace

CredentialStore::KeyVault* CredentialStore::SystemVault() {
    // Null tells the store to work without a vault and keep its key in a file.
    if (!HasSessionBus()) return nullptr;
    static SecretServiceVault vault;
    return &vault;
}

CredentialStore& CredentialStore::Shared() {
    static CredentialStore store(Files::DataDir(), &Preferences::Shared(), SystemVault());
    return store;
}

// Either pointer may be null: without a journal the blob goes to protected.bin, without a vault
// the key goes to protected.key. A journal or vault that is given must outlive its use here.
CredentialStore::CredentialStore(std::string dir, Preferences* journal, KeyVault* vault)
    : dir_(std::move(dir)), journal_(journal), vault_(vault) {}

// The normalised absolute path of the folder, so that a relative and an absolute spelling name the
// same vault entry. A folder that is moved gets another id, and its key is not found under the new
// one.
std::string CredentialStore::VaultId() const {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(dir_, ec);
    return (ec ? std::filesystem::path(dir_) : path).lexically_normal().string();
}

CredentialStore::~CredentialStore() { Wipe(); }

void CredentialStore::Wipe() {
    if (!key_.empty()) sodium_memzero(key_.data(), key_.size());
    key_.clear();
    for (auto& [name, value] : entries_) Scrub(value);
    entries_.clear();
    // The next access loads the key and the entries again from storage.
    loaded_ = false;
}

bool CredentialStore::ReadKeyFile(const std::string& path) {
    auto bytes = Files::Read(path);
    if (!bytes) {
        Log("protected store: cannot read key file " + path);
        return false;
    }
    // A file of the wrong size is refused, not replaced: LoadKey then fails and the sealed entries
    // stay as they are.
    bool ok = bytes->size() == crypto_secretbox_KEYBYTES;
    if (ok) key_.assign(bytes->begin(), bytes->end());
    sodium_memzero(bytes->data(), bytes->size());
    if (!ok) {
        Log("protected store: key file " + path + " is malformed");
        return false;
    }
    ::chmod(path.c_str(), 0600);
    return true;
}

bool CredentialStore::MakeKeyFile(const std::string& path) {
    // The temporary file is created 0600, so the key is never readable by others.
    if (Files::WriteAtomic(path, key_.data(), key_.size())) return true;
    Log("protected store: cannot create key file " + path);
    return false;
}

// Puts key_ in the vault and reads it back to compare before relying on it. The key file is
// deleted last, so a failure at an earlier step leaves it in place; if the deletion itself fails,
// the next load finds the file and moves the key again.
bool CredentialStore::MoveKeyToVault(const std::string& keyPath, const std::string& marker, bool fromFile) {
    std::vector<unsigned char> check;
    bool stored =
        vault_->Store(VaultId(), key_) && vault_->Lookup(VaultId(), check) == KeyVault::Result::Found && check == key_;
    if (!check.empty()) sodium_memzero(check.data(), check.size());
    // The marker goes first: from here on the key is looked for in the vault.
    if (!stored || !Files::WriteAtomic(marker, std::string_view(kVaultMarker))) return false;
    if (fromFile && !Files::Delete(keyPath)) Log("protected store: cannot delete the old key file " + keyPath);
    return true;
}

// Picks the key in a fixed order: an existing key file, then the vault, then a new key. A new one
// is made only when there is no key file and the vault either answers that it has none or is
// unreachable and the marker shows that it was never given one.
bool CredentialStore::LoadKey() {
    const std::string keyPath = Files::Join(dir_, "protected.key");
    const std::string marker = Files::Join(dir_, "protected.keyring");
    std::vector<unsigned char> held;
    const KeyVault::Result found = vault_ ? vault_->Lookup(VaultId(), held) : KeyVault::Result::Unavailable;
    if (Files::Exists(keyPath)) {
        // A key file sealed the entries (an older install, or a run without
        // the vault): it moves into the vault when the vault answers.
        if (!held.empty()) sodium_memzero(held.data(), held.size());
        if (!ReadKeyFile(keyPath)) return false;
        if (found != KeyVault::Result::Unavailable && MoveKeyToVault(keyPath, marker, true)) {
            keyInVault_ = true;
            Log("protected store: key moved into the secret service");
            return true;
        }
        Log("protected store: key in " + keyPath);
        return true;
    }
    if (found == KeyVault::Result::Found) {
        key_ = std::move(held);
        keyInVault_ = true;
        if (!Files::Exists(marker)) Files::WriteAtomic(marker, std::string_view(kVaultMarker));
        Log("protected store: key held by the secret service");
        return true;
    }
    // Making a new key here would be wrong: the old one still exists in the vault, and
    // EnsureLoaded would set the entries aside as unreadable. Failing leaves them for a later try.
    if (found == KeyVault::Result::Unavailable && Files::Exists(marker)) {
        Log("protected store: the key is held by the secret service, which cannot be reached");
        return false;
    }
    if (found == KeyVault::Result::Missing && Files::Exists(marker))
        Log("protected store: the key is gone from the secret service; a new one is made");
    Files::MakeDirs(dir_);
    key_.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key_.data());
    // The vault answered but holds no key, so it is offered the new one. If it does not keep it,
    // the same key goes to the key file below.
    if (found == KeyVault::Result::Missing) {
        if (MoveKeyToVault(keyPath, marker, false)) {
            keyInVault_ = true;
            Log("protected store: key held by the secret service");
            return true;
        }
        Log("protected store: the secret service did not keep the key");
    }
    if (!MakeKeyFile(keyPath)) {
        // A key that could not be stored anywhere is dropped, or entries would be sealed with a
        // key that is lost when the program ends.
        sodium_memzero(key_.data(), key_.size());
        key_.clear();
        return false;
    }
    Log("protected store: key in " + keyPath);
    return true;
}

// The journal's blob wins over protected.bin. fromLegacyFile is set whenever the bytes came from
// the file, also for a store without a journal, so callers test it together with journal_. An
// absent or unreadable file gives nullopt, which EnsureLoaded takes as an empty store.
std::optional<std::string> CredentialStore::ReadSealed(bool& fromLegacyFile) {
    const std::string path = Files::Join(dir_, "protected.bin");
    fromLegacyFile = false;
    if (journal_) {
        if (auto blob = journal_->GetBlob(kBlobName)) {
            // The blob was committed, so a file it was taken over from is stale.
            if (Files::Exists(path)) Files::Delete(path);
            return blob;
        }
    }
    auto bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    fromLegacyFile = true;
    return std::string(bytes->begin(), bytes->end());
}

void CredentialStore::SetAside(bool fromLegacyFile) {
    if (journal_ && !fromLegacyFile) {
        Log("protected store: the sealed entries cannot be opened with the key; moved aside to " +
            std::string(kAsideBlobName) + " in " + journal_->path());
        // The copy is written before the original is deleted. There is one place for it, so a
        // later blob set aside replaces an earlier one.
        if (auto blob = journal_->GetBlob(kBlobName)) journal_->SetBlob(kAsideBlobName, *blob);
        journal_->DeleteBlob(kBlobName);
        return;
    }
    std::string path = Files::Join(dir_, "protected.bin");
    std::string aside = path + ".corrupt";
    Log("protected store: " + path + " cannot be opened with the key; moved aside to " + aside);
    std::rename(path.c_str(), aside.c_str());
}

// True means the store can be used, possibly empty; false means that libsodium or the key could
// not be had, and since loaded_ stays false the next call tries again.
bool CredentialStore::EnsureLoaded() {
    if (loaded_) return true;
    // Has to come before LoadKey, which may generate a key.
    if (sodium_init() < 0) {
        Log("protected store: libsodium unavailable");
        return false;
    }
    if (!LoadKey()) return false;
    loaded_ = true;
    bool fromLegacyFile = false;
    auto sealed = ReadSealed(fromLegacyFile);
    if (!sealed) return true;  // nothing stored yet
    // The blob is 4 mark bytes, a 24-byte nonce, then a 16-byte authentication tag with the
    // encrypted entries. So 28 bytes come before the box, and fewer than 44 in total cannot be
    // valid.
    const size_t head = sizeof kMagic + crypto_secretbox_NONCEBYTES;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed->data());
    bool ok = sealed->size() >= head + crypto_secretbox_MACBYTES && std::equal(kMagic, kMagic + sizeof kMagic, bytes);
    std::string plain;
    if (ok) {
        plain.resize(sealed->size() - head - crypto_secretbox_MACBYTES);
        // Fails when the key is not the one used for sealing or when any byte of the nonce or the
        // box has changed.
        ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), bytes + head,
                                        sealed->size() - head, bytes + sizeof kMagic, key_.data()) == 0;
    }
    std::string_view in = plain;
    uint32_t count = 0;
    ok = ok && GetU32(in, count);
    // Stops at the first entry that runs past the end, so a count that is too high fails and does
    // not loop on.
    for (uint32_t i = 0; ok && i < count; ++i) {
        std::string name, value;
        ok = GetBytes(in, name) && GetBytes(in, value);
        if (ok) entries_[std::move(name)] = std::move(value);
        // A moved-from string can still hold its old characters, and a failed read may have left a
        // part of the value.
        Scrub(value);
    }
    Scrub(plain);
    // Loading is all or nothing: entries read before the failure are wiped too. The store then
    // goes on empty, with the unreadable blob kept aside.
    if (!ok) {
        for (auto& [name, value] : entries_) Scrub(value);
        entries_.clear();
        SetAside(fromLegacyFile);
    } else if (fromLegacyFile && journal_) {
        // Taken over: the entries now commit with the preferences.
        Save();
    }
    return true;
}

// Writes the count, then name and value, each behind its length. One entry "ab" with value "xyz"
// takes 4 + 4 + 2 + 4 + 3 = 17 bytes, and 4 + 24 + 16 + 17 = 61 once sealed. It needs the key, so
// callers load the store first.
bool CredentialStore::Save() {
    std::string plain;
    PutU32(plain, static_cast<uint32_t>(entries_.size()));
    for (const auto& [name, value] : entries_) {
        PutU32(plain, static_cast<uint32_t>(name.size()));
        plain += name;
        PutU32(plain, static_cast<uint32_t>(value.size()));
        plain += value;
    }
    std::vector<unsigned char> sealed(sizeof kMagic + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                      plain.size());
    std::copy(kMagic, kMagic + sizeof kMagic, sealed.begin());
    unsigned char* nonce = sealed.data() + sizeof kMagic;
    // A new random nonce for each save: using one twice with the same key would expose how the two
    // plaintexts relate.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, key_.data());
    Scrub(plain);
    bool ok = journal_ ? journal_->SetBlob(
                             kBlobName, std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()))
                       : Files::WriteAtomic(Files::Join(dir_, "protected.bin"), sealed.data(), sealed.size());
    if (!ok) Log("protected store: cannot save entries");
    return ok;
}

// Also false when the store cannot be loaded, so false does not prove that the name was never
// stored.
bool CredentialStore::Has(std::string_view name) { return EnsureLoaded() && entries_.find(name) != entries_.end(); }

std::optional<std::string> CredentialStore::Get(std::string_view name) {
    if (!EnsureLoaded()) return std::nullopt;
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    // The caller gets a copy of its own, which Wipe does not reach.
    return it->second;
}

bool CredentialStore::Set(std::string_view name, std::string_view value) {
    if (!EnsureLoaded()) return false;
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(std::string(name), std::string()).first;
    // Zeroed before the new value goes in, because assigning a longer one may move to a new buffer
    // and free the old one with the secret still in it.
    Scrub(it->second);
    it->second.assign(value);
    // If saving fails, the new value stays in memory and goes out with the next save that
    // succeeds.
    return Save();
}

bool CredentialStore::Delete(std::string_view name) {
    if (!EnsureLoaded()) return false;
    auto it = entries_.find(name);
    // A name that is not there is already deleted, so this succeeds without writing anything.
    if (it == entries_.end()) return true;
    Scrub(it->second);
    entries_.erase(it);
    return Save();
}

}  // namespace plat

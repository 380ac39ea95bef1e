/*
 * Keeps name-to-hash pairs in a map guarded by one mutex and mirrors them to a JSON file. Load
 * replaces the map with what the file holds, so it belongs before the first Register: a
 * registration rewrites the whole file from the map, and accounts that were not loaded would drop
 * out of it. Registering and checking both run the slow password hash outside the lock, so one
 * caller's hashing does not block the others.
 */
#include "tests/support/server/AccountStore.h"

#include <sodium.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/JsonRecord.h"

namespace testbench {

namespace {

struct StoredAccount {
    std::string username;
    std::string hash;
};
PLAT_JSON_RECORD(StoredAccount, username, hash)

struct StoredAccounts {
    std::optional<std::vector<StoredAccount>> accounts;
};
PLAT_JSON_RECORD(StoredAccounts, accounts)

bool Acceptable(const std::string& text, size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return false;
    // The unsigned type matters: bytes from 0x80 up, as in UTF-8 names, would be negative in a
    // signed char and fail the control character test.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

AccountStore::AccountStore(std::string dataDir, Strength strength) : dataDir_(std::move(dataDir)), strength_(strength) {
    if (sodium_init() < 0) plat::Log("accounts: libsodium cannot start; hashing will fail");
}

std::string AccountStore::Path() const { return plat::Files::Join(dataDir_, FILE_NAME); }

bool AccountStore::Load(std::string* error) {
    std::lock_guard lock(mutex_);
    // Cleared before the file is read, so a file that cannot be parsed leaves an empty store, not
    // the earlier accounts.
    hashes_.clear();
    std::optional<std::string> text = plat::Files::ReadText(Path());
    if (!text) return true;
    StoredAccounts stored;
    std::string why;
    if (!plat::ReadJson(*text, stored, &why)) {
        if (error) *error = Path() + ": " + why;
        return false;
    }
    // Entries without a name or a hash are skipped, and of two entries with one name the later
    // wins.
    if (stored.accounts)
        for (const StoredAccount& a : *stored.accounts)
            if (!a.username.empty() && !a.hash.empty()) hashes_[a.username] = a.hash;
    return true;
}

// Takes no lock itself: the caller must hold mutex_, as Register does, since locking it a second
// time here would deadlock.
bool AccountStore::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, hash] : hashes_) list.push_back({{"username", name}, {"hash", hash}});
    nlohmann::json doc = {{"accounts", list}};
    if (!plat::Files::MakeDirs(dataDir_)) return false;
    return plat::Files::WriteAtomic(Path(), doc.dump(2) + "\n");
}

AccountStore::Result AccountStore::Register(const std::string& username, const std::string& password) {
    if (!Acceptable(username, MAX_NAME_BYTES) || password.empty() || password.size() > MAX_PASSWORD_BYTES)
        return Result::Invalid;
    {
        // This early look only spares a taken name the cost of hashing; the check that decides
        // comes after the hash.
        std::lock_guard lock(mutex_);
        if (hashes_.count(username)) return Result::Exists;
    }
    // The strength shapes new hashes only. Check verifies with the parameters inside the stored
    // string, so accounts made at either strength keep working.
    const bool minimum = strength_ == Strength::Minimum;
    const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), ops, mem) != 0) return Result::Failed;
    std::lock_guard lock(mutex_);
    // Two registrations of one name may race past the first check.
    if (hashes_.count(username)) return Result::Exists;
    hashes_[username] = hash;
    if (!Save()) {
        // Taken back so the map does not hold an account the file lacks, and a retry is not
        // answered Exists.
        hashes_.erase(username);
        return Result::Failed;
    }
    return Result::Ok;
}

AccountStore::Result AccountStore::Check(const std::string& username, const std::string& password) const {
    if (username.empty() || password.empty()) return Result::Invalid;
    std::string hash;
    {
        std::lock_guard lock(mutex_);
        auto it = hashes_.find(username);
        if (it == hashes_.end()) return Result::WrongPassword;
        // Copied out so the slow verify needs neither the lock nor a map entry that Load could
        // clear meanwhile.
        hash = it->second;
    }
    if (crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) != 0) return Result::WrongPassword;
    return Result::Ok;
}

bool AccountStore::Has(const std::string& username) const {
    std::lock_guard lock(mutex_);
    return hashes_.count(username) > 0;
}

}  // namespace testbench

#include "platform/io/CredentialStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace plat {

namespace {

constexpr char kMagic[4] = {'K', 'V', 'P', '1'};

void PutU32(std::string& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

bool GetU32(std::string_view& in, uint32_t& v) {
    if (in.size() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(in[static_cast<size_t>(i)]);
    in.remove_prefix(4);
    return true;
}

bool GetBytes(std::string_view& in, std::string& out) {
    uint32_t n = 0;
    if (!GetU32(in, n) || in.size() < n) return false;
    out.assign(in.data(), n);
    in.remove_prefix(n);
    return true;
}

void Scrub(std::string& s) {
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}

}  // namespace

CredentialStore& CredentialStore::Shared() {
    static CredentialStore store(Files::DataDir());
    return store;
}

CredentialStore::CredentialStore(std::string dir) : dir_(std::move(dir)) {}

CredentialStore::~CredentialStore() { Wipe(); }

void CredentialStore::Wipe() {
    if (!key_.empty()) sodium_memzero(key_.data(), key_.size());
    key_.clear();
    for (auto& [name, value] : entries_) Scrub(value);
    entries_.clear();
    loaded_ = false;
}

bool CredentialStore::LoadKey() {
    std::string path = Files::Join(dir_, "protected.key");
    if (auto bytes = Files::Read(path)) {
        bool ok = bytes->size() == crypto_secretbox_KEYBYTES;
        if (ok) key_.assign(bytes->begin(), bytes->end());
        sodium_memzero(bytes->data(), bytes->size());
        if (ok) {
            ::chmod(path.c_str(), 0600);
            return true;
        }
        Log("protected store: key file " + path + " is malformed");
        return false;
    }
    if (Files::Exists(path)) {
        Log("protected store: cannot read key file " + path);
        return false;
    }
    Files::MakeDirs(dir_);
    key_.resize(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key_.data());
    // The temporary file is created 0600, so the key is never readable by others.
    if (!Files::WriteAtomic(path, key_.data(), key_.size())) {
        Log("protected store: cannot create key file " + path);
        sodium_memzero(key_.data(), key_.size());
        key_.clear();
        return false;
    }
    return true;
}

bool CredentialStore::EnsureLoaded() {
    if (loaded_) return true;
    if (sodium_init() < 0) {
        Log("protected store: libsodium unavailable");
        return false;
    }
    if (!LoadKey()) return false;
    loaded_ = true;
    std::string path = Files::Join(dir_, "protected.bin");
    auto sealed = Files::Read(path);
    if (!sealed) return true;  // nothing stored yet
    const size_t head = sizeof kMagic + crypto_secretbox_NONCEBYTES;
    bool ok = sealed->size() >= head + crypto_secretbox_MACBYTES &&
              std::equal(kMagic, kMagic + sizeof kMagic, sealed->begin());
    std::string plain;
    if (ok) {
        plain.resize(sealed->size() - head - crypto_secretbox_MACBYTES);
        ok = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), sealed->data() + head,
                                        sealed->size() - head, sealed->data() + sizeof kMagic, key_.data()) == 0;
    }
    std::string_view in = plain;
    uint32_t count = 0;
    ok = ok && GetU32(in, count);
    for (uint32_t i = 0; ok && i < count; ++i) {
        std::string name, value;
        ok = GetBytes(in, name) && GetBytes(in, value);
        if (ok) entries_[std::move(name)] = std::move(value);
        Scrub(value);
    }
    Scrub(plain);
    if (!ok) {
        for (auto& [name, value] : entries_) Scrub(value);
        entries_.clear();
        std::string aside = path + ".corrupt";
        Log("protected store: " + path + " cannot be opened with the key; moved aside to " + aside);
        std::rename(path.c_str(), aside.c_str());
    }
    return true;
}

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
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, key_.data());
    Scrub(plain);
    bool ok = Files::WriteAtomic(Files::Join(dir_, "protected.bin"), sealed.data(), sealed.size());
    if (!ok) Log("protected store: cannot save entries");
    return ok;
}

bool CredentialStore::Has(std::string_view name) { return EnsureLoaded() && entries_.find(name) != entries_.end(); }

std::optional<std::string> CredentialStore::Get(std::string_view name) {
    if (!EnsureLoaded()) return std::nullopt;
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(std::string_view name, std::string_view value) {
    if (!EnsureLoaded()) return false;
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(std::string(name), std::string()).first;
    Scrub(it->second);
    it->second.assign(value);
    return Save();
}

bool CredentialStore::Delete(std::string_view name) {
    if (!EnsureLoaded()) return false;
    auto it = entries_.find(name);
    if (it == entries_.end()) return true;
    Scrub(it->second);
    entries_.erase(it);
    return Save();
}

}  // namespace plat

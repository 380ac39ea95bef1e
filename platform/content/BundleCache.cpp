/*
 * Keeps bundle files in one directory, with held_ as the in-memory index from hashed URL path to
 * version. Fetch turns the URL into a key and either loads the held file at once or starts a
 * download, whose completion callback checks the body, lets Store put it in the cache and finishes
 * the request. The life token tells a callback that outlives the cache not to touch it.
 */
#include "platform/content/BundleCache.h"

#include <sodium.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace plat {

BundleRequest::~BundleRequest() { token_->alive = false; }

void BundleRequest::Finish(BundlePtr bundle, std::string error) {
    bundle_ = std::move(bundle);
    error_ = std::move(error);
    done_ = true;
}

BundleCache::BundleCache(std::string dir, HttpClient& http) : dir_(std::move(dir)), http_(http) {
    Files::MakeDirs(dir_);
    Files::RemoveStaleTemps(dir_);
    if (sodium_init() < 0) Log("bundle cache: libsodium unavailable");
    // Files are "<key>.v<version>.bundle"; anything else is left alone.
    std::error_code ec;
    // The error code makes a directory that cannot be opened an empty loop, so the cache starts
    // with nothing held.
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string file = e.path().filename().string();
        const auto dot = file.find(".v");
        // 32 is the length of the hex key from Hash and 7 that of ".bundle". For a key followed by
        // ".v12.bundle" the name has 43 characters, so digits starts at 34 and takes 43 - 7 - 32 -
        // 2 = 2 of them: "12".
        if (dot != 32 || file.size() < 8 || file.substr(file.size() - 7) != ".bundle") continue;
        const std::string digits = file.substr(dot + 2, file.size() - 7 - dot - 2);
        char* end = nullptr;
        long version = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0') continue;
        std::string key = file.substr(0, dot);
        auto it = held_.find(key);
        // When several versions of one key are on disk the highest is indexed, whatever order the
        // directory lists them in.
        if (it == held_.end() || it->second < version) held_[key] = static_cast<int>(version);
    }
}

BundleCache::~BundleCache() { token_->alive = false; }

std::string BundleCache::DefaultDir() { return Files::Join(Files::DataDir(), "bundles"); }

std::string BundleCache::AddressOf(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string BundleCache::PathOf(std::string_view address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return std::string(address);
    const size_t path = address.find('/', scheme + 3);
    return path == std::string_view::npos ? std::string("/") : std::string(address.substr(path));
}

// 16 bytes become 32 hex digits and a terminating zero. The constructor looks for ".v" at position
// 32, so another hash size would make it ignore the stored files.
std::string BundleCache::Hash(std::string_view text) {
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

std::string BundleCache::PathFor(const std::string& key, int version) const {
    return Files::Join(dir_, key + ".v" + std::to_string(version) + ".bundle");
}

int BundleCache::CachedVersion(std::string_view url) const {
    auto it = held_.find(Key(AddressOf(url)));
    return it == held_.end() ? -1 : it->second;
}

void BundleCache::Remove(std::string_view url) {
    const std::string key = Key(AddressOf(url));
    auto it = held_.find(key);
    if (it == held_.end()) return;
    Files::Delete(PathFor(key, it->second));
    held_.erase(it);
}

// If the rename fails the old entry still leaves the index, and the next step in Fetch is a normal
// download.
void BundleCache::Adopt(std::string_view address, const std::string& key) {
    if (held_.count(key)) return;
    auto old = held_.find(Hash(address));
    if (old == held_.end()) return;
    const int version = old->second;
    if (std::rename(PathFor(old->first, version).c_str(), PathFor(key, version).c_str()) == 0) held_[key] = version;
    held_.erase(old);
}

std::unique_ptr<BundleRequest> BundleCache::Fetch(std::string url, int version, uint64_t maxBytes) {
    std::string address = AddressOf(url);
    std::unique_ptr<BundleRequest> req(new BundleRequest(std::move(url), address, version));
    req->maxBytes_ = maxBytes;
    const std::string key = Key(address);
    // Has to come before the lookup, so that a copy under the older key can be served without a
    // request.
    Adopt(address, key);
    auto it = held_.find(key);
    // Versions are compared for equality, so asking for a lower version than the one held also
    // downloads.
    if (it != held_.end() && it->second == version) {
        std::string why;
        BundlePtr bundle = Bundle::LoadFromFile(PathFor(key, version), &why,
                                                req->address_.substr(req->address_.find_last_of('/') + 1));
        if (bundle) {
            req->fromCache_ = true;
            req->Finish(std::move(bundle), {});
            return req;
        }
        Log("bundle cache: dropping damaged copy of " + address + ": " + why);
        Files::Delete(PathFor(key, version));
        // With the entry gone, control falls through to the download as if nothing had been held.
        held_.erase(it);
    }
    Download(*req);
    return req;
}

void BundleCache::Download(BundleRequest& req) {
    // The body goes straight to its place in the cache, kept only once it
    // reads as a bundle.
    HttpOptions options;
    options.maxBytes = req.maxBytes_;
    // The target name carries the requested version, so a held copy of another version stays in
    // place until Store deletes it.
    options.bodyFile = PathFor(Key(req.address_), req.version_);
    req.http_ = http_.Get(req.url_, std::move(options));
    std::weak_ptr<LifeToken> cacheAlive = token_;
    // The request owns the transfer, so this runs only while both are alive
    // (the cache is checked, since it may go first).
    req.http_->onDone = [this, &req, cacheAlive](HttpRequest& http) {
        if (!http.Succeeded()) {
            req.Finish(nullptr, "download failed: " + http.Error());
            return;
        }
        std::string why;
        std::string name = req.address_.substr(req.address_.find_last_of('/') + 1);
        // Loaded from the temporary file, before CommitBody, so an unreadable body never gets a
        // cache name.
        BundlePtr bundle = Bundle::LoadFromFile(http.BodyTempPath(), &why, std::move(name));
        if (!bundle) {
            req.Finish(nullptr, why);
            return;
        }
        // Nothing of the cache may be used before this check. If the cache is gone the bundle is
        // still delivered, just not kept.
        auto alive = cacheAlive.lock();
        if (alive && alive->alive) Store(req, http);
        req.Finish(std::move(bundle), {});
    };
}

void BundleCache::Store(BundleRequest& req, HttpRequest& http) {
    const std::string key = Key(req.address_);
    // Committing comes first: on failure the previous copy and its index entry stay as they were.
    if (!http.CommitBody(sync_)) {
        Log("bundle cache: cannot keep " + req.address_);
        return;
    }
    auto it = held_.find(key);
    // Going from version 3 to 4 deletes the ".v3" file. With equal versions the path is that of
    // the file just committed, so it must not be deleted.
    if (it != held_.end() && it->second != req.version_) Files::Delete(PathFor(key, it->second));
    held_[key] = req.version_;
}

}  // namespace plat

#include "platform/content/BundleCache.h"

#include <sodium.h>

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
    if (sodium_init() < 0) Log("bundle cache: libsodium unavailable");
    // Files are "<key>.v<version>.bundle"; anything else is left alone.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string file = e.path().filename().string();
        const auto dot = file.find(".v");
        if (dot != 32 || file.size() < 8 || file.substr(file.size() - 7) != ".bundle") continue;
        const std::string digits = file.substr(dot + 2, file.size() - 7 - dot - 2);
        char* end = nullptr;
        long version = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0') continue;
        std::string key = file.substr(0, dot);
        auto it = held_.find(key);
        if (it == held_.end() || it->second < version) held_[key] = static_cast<int>(version);
    }
}

BundleCache::~BundleCache() { token_->alive = false; }

std::string BundleCache::DefaultDir() { return Files::Join(Files::DataDir(), "bundles"); }

std::string BundleCache::AddressOf(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string BundleCache::Key(std::string_view address) const {
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(address.data()), address.size(),
                       nullptr, 0);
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

std::unique_ptr<BundleRequest> BundleCache::Fetch(std::string url, int version) {
    std::string address = AddressOf(url);
    std::unique_ptr<BundleRequest> req(new BundleRequest(std::move(url), address, version));
    const std::string key = Key(address);
    auto it = held_.find(key);
    if (it != held_.end() && it->second == version) {
        std::string why;
        BundlePtr bundle = Bundle::LoadFromFile(PathFor(key, version), &why);
        if (bundle) {
            req->fromCache_ = true;
            req->Finish(std::move(bundle), {});
            return req;
        }
        Log("bundle cache: dropping damaged copy of " + address + ": " + why);
        Files::Delete(PathFor(key, version));
        held_.erase(it);
    }
    Download(*req);
    return req;
}

void BundleCache::Download(BundleRequest& req) {
    req.http_ = http_.Get(req.url_);
    std::weak_ptr<LifeToken> cacheAlive = token_;
    // The request owns the transfer, so this runs only while both are alive
    // (the cache is checked, since it may go first).
    req.http_->onDone = [this, &req, cacheAlive](HttpRequest& http) {
        if (!http.Succeeded()) {
            req.Finish(nullptr, "download failed: " + http.Error());
            return;
        }
        std::vector<uint8_t> bytes = http.TakeBytes();
        std::string why;
        std::string name = req.address_.substr(req.address_.find_last_of('/') + 1);
        BundlePtr bundle = Bundle::LoadFromBytes(std::move(name), bytes, &why);
        if (!bundle) {
            req.Finish(nullptr, why);
            return;
        }
        auto alive = cacheAlive.lock();
        if (alive && alive->alive) Store(req, bytes);
        req.Finish(std::move(bundle), {});
    };
}

void BundleCache::Store(BundleRequest& req, const std::vector<uint8_t>& bytes) {
    const std::string key = Key(req.address_);
    if (!Files::WriteAtomic(PathFor(key, req.version_), bytes.data(), bytes.size())) {
        Log("bundle cache: cannot keep " + req.address_);
        return;
    }
    auto it = held_.find(key);
    if (it != held_.end() && it->second != req.version_) Files::Delete(PathFor(key, it->second));
    held_[key] = req.version_;
}

}  // namespace plat

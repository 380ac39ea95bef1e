#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/Bundle.h"
#include "platform/core/Ref.h"
#include "platform/http/HttpClient.h"

namespace plat {

class BundleCache;

// One bundle fetch through the cache. Served from disk it is done at once;
// otherwise it finishes during a later HttpClient step. Destroying it cancels
// the download.
class BundleRequest {
public:
    ~BundleRequest();
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && bundle_ != nullptr; }
    const std::string& Error() const { return error_; }
    float Progress() const { return done_ ? 1.0f : (http_ ? http_->Progress() : 0.0f); }
    // The HTTP status of the download (0 when none was made or answered).
    long Status() const { return http_ ? http_->Status() : 0; }
    // True when the bundle came from the cache without a request.
    bool FromCache() const { return fromCache_; }
    const BundlePtr& bundle() const { return bundle_; }
    const std::string& Url() const { return url_; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    friend class BundleCache;
    BundleRequest(std::string url, std::string address, int version)
        : url_(std::move(url)), address_(std::move(address)), version_(version) {}
    void Finish(BundlePtr bundle, std::string error);

    std::string url_;
    std::string address_;
    int version_;
    uint64_t maxBytes_ = 0;
    std::unique_ptr<HttpRequest> http_;
    BundlePtr bundle_;
    std::string error_;
    bool done_ = false;
    bool fromCache_ = false;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

// Downloaded bundles kept on disk, one copy per address: the URL's path
// without its query (the host and port are left out, so a moved server keeps
// the cache). Fetching the version held is served from disk with no request;
// any other version is downloaded to a temporary file, checked and then
// replaces the held copy. A download that is not a readable bundle is an
// error and is not kept; a cached copy found damaged is dropped and fetched
// again, so copies need no sync to be safe to use.
class BundleCache {
public:
    // `dir` is created when missing (normally DataDir()/"bundles").
    BundleCache(std::string dir, HttpClient& http);
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // `maxBytes`: the largest download accepted (0: the client's ceiling).
    std::unique_ptr<BundleRequest> Fetch(std::string url, int version, uint64_t maxBytes = 0);
    // Whether a new copy is synced to disk before it replaces the old one.
    void SetSyncWrites(bool sync) { sync_ = sync; }

    // The version held for the URL's address, or -1.
    int CachedVersion(std::string_view url) const;
    void Remove(std::string_view url);

    static std::string AddressOf(std::string_view url);
    // The address without scheme, host and port: what names a copy.
    static std::string PathOf(std::string_view address);
    // DataDir()/"bundles".
    static std::string DefaultDir();

private:
    static std::string Hash(std::string_view text);
    std::string Key(std::string_view address) const { return Hash(PathOf(address)); }
    // Takes over a copy kept under the key of the whole address (older caches).
    void Adopt(std::string_view address, const std::string& key);
    std::string PathFor(const std::string& key, int version) const;
    void Store(BundleRequest& req, HttpRequest& http);
    void Download(BundleRequest& req);

    std::string dir_;
    HttpClient& http_;
    std::map<std::string, int> held_;  // key -> version on disk
    bool sync_ = true;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat

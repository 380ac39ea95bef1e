#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/http/HttpRequest.h"

namespace plat {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// HTTP over libcurl's multi interface, driven once per frame by Step, which
// never blocks. TLS certificates and host names are verified; only http and
// https URLs are followed (at most 5 redirects).
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The request starts moving at the next Step.
    std::unique_ptr<HttpRequest> Get(std::string url);
    // An x-www-form-urlencoded POST of the fields, each key and value encoded.
    std::unique_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields);

    // Moves every transfer as far as it can without waiting and finishes the
    // ones that completed (their onDone runs here).
    void Step();
    // Steps the client in the ticker phase of every frame while it lives.
    void AttachTo(FrameLoop& loop);

    // Whole-request time limit in seconds for new requests; 0 means none.
    void SetTimeout(long seconds) { timeoutSeconds_ = seconds; }
    // Extra CA bundle for new requests (tests with a local TLS server).
    void SetCaFile(std::string path) { caFile_ = std::move(path); }
    size_t ActiveCount() const { return active_.size(); }

    // "k1=v1&k2=v2" with every key and value percent-encoded.
    static std::string QueryString(const HttpFields& fields);
    // One value percent-encoded: everything but [A-Za-z0-9-._~].
    static std::string Escape(std::string_view text);

private:
    friend class HttpRequest;
    std::unique_ptr<HttpRequest> Start(std::unique_ptr<HttpRequest> request);
    void Remove(HttpRequest* request);

    void* multi_ = nullptr;
    std::vector<HttpRequest*> active_;
    long timeoutSeconds_ = 0;
    std::string caFile_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat

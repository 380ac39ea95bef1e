#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/FrameLoop.h"
#include "platform/http/HttpRequest.h"

namespace plat {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// HTTP over libcurl's multi interface. TLS certificates and host names are
// verified; only http and https URLs are followed (at most 5 redirects).
//
// Frame mode: Step moves every transfer as far as it can without waiting.
// Worker mode: a thread of the client's own moves the transfers (and writes
// body files); Step only hands back the finished ones. Either way onDone runs
// on the caller's thread inside Step.
//
// Every transfer has a connect timeout and a stall timeout (no body byte for
// that long fails it), and a ceiling on the body it accepts.
class HttpClient {
public:
    enum class Mode { Frame, Worker };

    explicit HttpClient(Mode mode = Mode::Frame);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The request starts moving at the next Step (frame mode) or at once.
    std::unique_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    // An x-www-form-urlencoded POST of the fields, each key and value encoded.
    std::unique_ptr<HttpRequest> PostForm(std::string url, const HttpFields& fields);

    // Frame mode: moves every transfer without waiting. Both modes: finishes
    // the ones that completed (their onDone runs here).
    void Step();
    // Steps the client in the ticker phase of every frame while it lives.
    void AttachTo(FrameLoop& loop);

    // Settings for new requests. Whole-request time limit in seconds, 0 for none.
    void SetTimeout(long seconds) { timeoutSeconds_ = seconds; }
    void SetConnectTimeoutMs(long ms) { connectTimeoutMs_ = ms; }
    // No body byte for this long fails the transfer; 0 for no limit.
    void SetStallTimeoutMs(long ms) { stallTimeoutMs_ = ms; }
    // The body ceiling of requests that name none.
    void SetMaxBodyBytes(uint64_t bytes) { maxBodyBytes_ = bytes; }
    // Transfers in flight to one host (0: no limit); more wait their turn, in
    // the order they were started. Set before the first request.
    void SetMaxPerHost(long count) { maxPerHost_ = count; }
    // Extra CA bundle for new requests (tests with a local TLS server).
    void SetCaFile(std::string path) { caFile_ = std::move(path); }
    size_t ActiveCount() const;
    Mode mode() const { return mode_; }

    static constexpr long kDefaultConnectTimeoutMs = 15000;
    static constexpr long kDefaultStallTimeoutMs = 30000;
    static constexpr uint64_t kDefaultMaxBodyBytes = 64ull << 20;

    // "k1=v1&k2=v2" with every key and value percent-encoded.
    static std::string QueryString(const HttpFields& fields);
    // One value percent-encoded: everything but [A-Za-z0-9-._~].
    static std::string Escape(std::string_view text);

private:
    friend class HttpRequest;
    std::unique_ptr<HttpRequest> Start(std::unique_ptr<HttpRequest> request);
    void Remove(HttpRequest* request);
    // Moves the transfers once and queues the finished ones (the worker, or
    // Step); returns how many finished.
    size_t Perform();
    size_t AbortStalled();
    // Puts waiting transfers on the multi handle while their host has room (lock held).
    void Admit();
    static std::string HostOf(std::string_view url);
    void Retire(HttpRequest* request, std::string error);
    void WorkerLoop();
    void HandBack();

    Mode mode_;
    void* multi_ = nullptr;
    long timeoutSeconds_ = 0;
    long connectTimeoutMs_ = kDefaultConnectTimeoutMs;
    long stallTimeoutMs_ = kDefaultStallTimeoutMs;
    uint64_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    long maxPerHost_ = 6;
    bool configured_ = false;
    std::string caFile_;

    mutable std::mutex mutex_;
    std::condition_variable removed_;
    std::vector<HttpRequest*> pending_;   // started, waiting for room on the multi handle
    std::vector<HttpRequest*> moving_;    // on the multi handle
    std::vector<HttpRequest*> finished_;  // off the multi handle, not yet handed back
    std::vector<HttpRequest*> cancels_;   // to take off the multi handle (worker mode)
    bool stop_ = false;
    std::thread worker_;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat

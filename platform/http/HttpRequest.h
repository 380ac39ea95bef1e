#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Slot.h"

namespace plat {

class HttpClient;

// What a GET may bring in.
struct HttpOptions {
    // Largest body accepted, 0 for the client's ceiling. A longer body, or a
    // Content-Length above it, ends the transfer with an error.
    uint64_t maxBytes = 0;
    // When set, the body goes to a temporary file beside this path instead of
    // memory; CommitBody puts it in place. Left uncommitted it is deleted.
    std::string bodyFile;
};

// One GET or form POST in flight on an HttpClient. The caller owns it:
// destroying the request cancels the transfer. A Ref to it reads as none once
// it is gone.
//
// Finished means done: either Succeeded() with the whole body, or an error
// text: a transport failure, a status outside 2xx, a body shorter than its
// Content-Length or longer than allowed, or no data for the stall time.
// Error texts never contain the URL (query strings may carry credentials).
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    // Empty while running and on success.
    const std::string& Error() const { return error_; }
    // 0..1: the share of the body received (0 while the size is unknown), 1 once done.
    float Progress() const;
    long Status() const { return status_; }
    // The body held in memory (empty for a request with a body file).
    const std::vector<uint8_t>& Bytes() const { return body_; }
    std::string Text() const { return std::string(body_.begin(), body_.end()); }
    std::vector<uint8_t> TakeBytes() { return std::move(body_); }
    uint64_t ReceivedBytes() const { return received_.load(std::memory_order_relaxed); }
    // The announced body size, or -1 while unknown.
    int64_t ExpectedBytes() const { return expected_.load(std::memory_order_relaxed); }

    // The temporary file holding a finished body (empty without a body file).
    const std::string& BodyTempPath() const { return tempPath_; }
    // Renames the finished body over its target (synced first when `sync`);
    // false when the request failed or the rename did. Once only.
    bool CommitBody(bool sync = true);

    // Called once, on the main thread inside HttpClient::Step, when the request
    // finishes. Not called for a cancelled request.
    Slot<HttpRequest&> onDone;

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    friend class HttpClient;
    HttpRequest(HttpClient* client, std::string url);
    void Finish(std::string error);
    void DropTemp();
    static size_t OnBody(char* data, size_t size, size_t count, void* user);

    HttpClient* client_;
    void* easy_ = nullptr;
    void* headers_ = nullptr;
    std::string url_;
    std::string host_;  // what the per-host limit counts
    std::string postBody_;
    bool isPost_ = false;
    HttpOptions options_;
    // Written by whoever moves the transfer (the worker, or Step), read by
    // the main thread once the request is handed back finished.
    std::vector<uint8_t> body_;
    int fd_ = -1;
    std::string tempPath_;
    std::string bodyError_;
    int64_t lastProgressNs_ = 0;
    std::string workerError_;
    std::atomic<uint64_t> received_{0};
    std::atomic<int64_t> expected_{-1};
    long status_ = 0;
    bool done_ = false;
    bool committed_ = false;
    std::string error_;
    char errorBuffer_[256] = {};
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace plat

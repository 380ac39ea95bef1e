/*
 * Holds the state of one transfer and takes in its body: libcurl passes arriving bytes to OnBody,
 * which puts them in memory or in a temporary file, and Finish records the outcome. CommitBody
 * then moves a file body to its target; otherwise DropTemp deletes it.
 */
#include "platform/http/HttpRequest.h"

#include <curl/curl.h>

#include <chrono>

#include "platform/http/HttpClient.h"
#include "platform/io/Files.h"

namespace plat {

HttpRequest::HttpRequest(HttpClient* client, std::string url) : client_(client), url_(std::move(url)) {}

HttpRequest::~HttpRequest() {
    token_->alive = false;
    // Must come before the easy handle is freed: Remove takes it off the multi handle and, in
    // worker mode, waits until the worker has let go of it.
    if (client_) client_->Remove(this);
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
    DropTemp();
}

float HttpRequest::Progress() const {
    if (done_) return 1.0f;
    const int64_t expected = expected_.load(std::memory_order_relaxed);
    // An unknown size (-1) and an announced 0 both read as no progress; 250 of 1000 bytes gives
    // 0.25.
    if (expected <= 0) return 0.0f;
    double share = static_cast<double>(received_.load(std::memory_order_relaxed)) / static_cast<double>(expected);
    return share >= 1.0 ? 1.0f : static_cast<float>(share);
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* req = static_cast<HttpRequest*>(user);
    const size_t n = size * count;
    int64_t expected = req->expected_.load(std::memory_order_relaxed);
    if (expected < 0) {
        curl_off_t length = -1;
        curl_easy_getinfo(static_cast<CURL*>(req->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        expected = length;
        req->expected_.store(expected, std::memory_order_relaxed);
    }
    const uint64_t received = req->received_.load(std::memory_order_relaxed);
    const uint64_t limit = req->options_.maxBytes;
    // Checked before anything is stored: with 900 bytes in and a limit of 1000, a chunk of 200 is
    // refused whole. Returning less than n makes libcurl end with a write error, for which
    // HttpClient::Perform reports bodyError_.
    if (limit > 0 && ((expected >= 0 && static_cast<uint64_t>(expected) > limit) || received + n > limit)) {
        req->bodyError_ = "body larger than " + std::to_string(limit) + " bytes";
        return 0;
    }
    if (req->fd_ >= 0) {
        if (!Files::WriteFd(req->fd_, data, n)) {
            req->bodyError_ = "cannot write the body to its file";
            return 0;
        }
    } else {
        req->body_.insert(req->body_.end(), data, data + n);
    }
    req->received_.store(received + n, std::memory_order_relaxed);
    req->lastProgressNs_ =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return n;
}

void HttpRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    if (fd_ >= 0) {
        Files::CloseFd(fd_);
        fd_ = -1;
    }
    // A good body stays in its temporary file until CommitBody or the destructor.
    if (!error_.empty()) DropTemp();
}

void HttpRequest::DropTemp() {
    if (tempPath_.empty() || committed_) return;
    Files::Delete(tempPath_);
    tempPath_.clear();
}

bool HttpRequest::CommitBody(bool sync) {
    if (!Succeeded() || tempPath_.empty() || committed_) return false;
    if (!Files::CommitTemp(tempPath_, options_.bodyFile, sync)) return false;
    // Keeps DropTemp off the path from now on. A failed rename leaves this false, so CommitBody
    // can be tried again.
    committed_ = true;
    return true;
}

}  // namespace plat

#include "platform/http/HttpRequest.h"

#include <curl/curl.h>

#include "platform/http/HttpClient.h"

namespace plat {

HttpRequest::HttpRequest(HttpClient* client, std::string url) : client_(client), url_(std::move(url)) {}

HttpRequest::~HttpRequest() {
    token_->alive = false;
    if (client_) client_->Remove(this);
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

float HttpRequest::Progress() const {
    if (done_) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    double share = static_cast<double>(received_) / static_cast<double>(expected_);
    return share >= 1.0 ? 1.0f : static_cast<float>(share);
}

size_t HttpRequest::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* req = static_cast<HttpRequest*>(user);
    const size_t n = size * count;
    req->body_.insert(req->body_.end(), data, data + n);
    req->received_ = req->body_.size();
    if (req->expected_ < 0) {
        curl_off_t length = -1;
        curl_easy_getinfo(static_cast<CURL*>(req->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        req->expected_ = length;
    }
    return n;
}

void HttpRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
}

}  // namespace plat

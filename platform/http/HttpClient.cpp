#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace plat {

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    token_->alive = false;
    for (HttpRequest* req : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(req->easy_));
        req->client_ = nullptr;
        req->Finish("cancelled");
    }
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::string HttpClient::Escape(std::string_view text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

std::string HttpClient::QueryString(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out += '&';
        out += Escape(key);
        out += '=';
        out += Escape(value);
    }
    return out;
}

std::unique_ptr<HttpRequest> HttpClient::Get(std::string url) {
    return Start(std::unique_ptr<HttpRequest>(new HttpRequest(this, std::move(url))));
}

std::unique_ptr<HttpRequest> HttpClient::PostForm(std::string url, const HttpFields& fields) {
    std::unique_ptr<HttpRequest> req(new HttpRequest(this, std::move(url)));
    req->postBody_ = QueryString(fields);
    req->isPost_ = true;
    return Start(std::move(req));
}

std::unique_ptr<HttpRequest> HttpClient::Start(std::unique_ptr<HttpRequest> req) {
    CURL* easy = curl_easy_init();
    req->easy_ = easy;
    if (!easy) {
        req->client_ = nullptr;
        req->Finish("cannot create a transfer");
        return req;
    }
    curl_easy_setopt(easy, CURLOPT_URL, req->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, req.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, req->errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (timeoutSeconds_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds_);
    if (req->isPost_) {
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        req->headers_ = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req->postBody_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req->postBody_.c_str());
    }
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(req.get());
    return req;
}

void HttpClient::Remove(HttpRequest* req) {
    auto it = std::find(active_.begin(), active_.end(), req);
    if (it == active_.end()) return;
    active_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(req->easy_));
}

void HttpClient::Step() {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    std::vector<std::pair<HttpRequest*, std::weak_ptr<LifeToken>>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        HttpRequest* req = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&req));
        if (!req) continue;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &req->status_);
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        req->expected_ = length;
        req->received_ = req->body_.size();
        std::string error;
        const bool shortBody = length >= 0 && req->received_ < static_cast<uint64_t>(length);
        if (result == CURLE_PARTIAL_FILE || (result == CURLE_OK && shortBody)) {
            error =
                "body cut off: received " + std::to_string(req->received_) + " of " + std::to_string(length) + " bytes";
        } else if (result != CURLE_OK) {
            error = req->errorBuffer_[0] ? req->errorBuffer_ : curl_easy_strerror(result);
        } else if (req->status_ < 200 || req->status_ > 299) {
            error = "HTTP status " + std::to_string(req->status_);
        }
        Remove(req);
        req->client_ = nullptr;
        req->Finish(std::move(error));
        finished.emplace_back(req, req->token_);
    }
    // A callback may destroy other finished requests: check each before use.
    for (auto& [req, token] : finished) {
        auto alive = token.lock();
        if (alive && alive->alive) req->onDone(*req);
    }
}

void HttpClient::AttachTo(FrameLoop& loop) {
    loop.AddTicker(token_, [this](float) { Step(); });
}

}  // namespace plat

/*
 * Runs HTTP transfers on one libcurl multi handle and returns their results to the thread that
 * calls Step. Start queues a prepared request in pending_; Admit moves it to moving_ and onto the
 * multi handle, Retire takes it off into finished_, and HandBack marks it done and runs onDone.
 * Perform drives the transfers, from Step in frame mode and from WorkerLoop in worker mode. mutex_
 * guards the lists and stop_; while the worker runs, other threads touch the multi handle only to
 * wake it. The lists hold plain pointers, so a request must leave them before it dies.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "platform/io/Files.h"

namespace plat {

namespace {

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Erase(std::vector<HttpRequest*>& list, HttpRequest* req) {
    auto it = std::find(list.begin(), list.end(), req);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool Contains(const std::vector<HttpRequest*>& list, HttpRequest* req) {
    return std::find(list.begin(), list.end(), req) != list.end();
}

}  // namespace

HttpClient::HttpClient(Mode mode) : mode_(mode) {
    static std::once_flag once;
    // libcurl's global setup is done once per process, however many clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    token_->alive = false;
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // The worker may be asleep in curl_multi_poll; the wakeup lets it see stop_ without
        // waiting out the poll.
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
        worker_.join();
    }
    // Only this thread is left: end every request as cancelled.
    std::vector<HttpRequest*> all;
    for (auto* list : {&pending_, &moving_, &finished_}) all.insert(all.end(), list->begin(), list->end());
    for (HttpRequest* req : moving_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(req->easy_));
    pending_.clear();
    moving_.clear();
    finished_.clear();
    cancels_.clear();
    for (HttpRequest* req : all) {
        // The requests belong to their callers and may outlive the client: with client_ null their
        // destructors do not call Remove on it. onDone is not run for them.
        req->client_ = nullptr;
        req->Finish("cancelled");
    }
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

size_t HttpClient::ActiveCount() const {
    std::lock_guard lock(mutex_);
    // A completed transfer still counts until HandBack takes it out of finished_.
    return pending_.size() + moving_.size() + finished_.size();
}

std::unique_ptr<HttpRequest> HttpClient::Get(std::string url, HttpOptions options) {
    std::unique_ptr<HttpRequest> req(new HttpRequest(this, std::move(url)));
    req->options_ = std::move(options);
    return Start(std::move(req));
}

std::unique_ptr<HttpRequest> HttpClient::PostForm(std::string url, const HttpFields& fields) {
    std::unique_ptr<HttpRequest> req(new HttpRequest(this, std::move(url)));
    req->postBody_ = QueryString(fields);
    req->isPost_ = true;
    return Start(std::move(req));
}

std::unique_ptr<HttpRequest> HttpClient::Start(std::unique_ptr<HttpRequest> req) {
    if (!configured_) {
        configured_ = true;
        // Set at the first request, before the worker exists, so no other thread is using the
        // multi handle yet.
        curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, maxPerHost_);
        if (mode_ == Mode::Worker) worker_ = std::thread([this] { WorkerLoop(); });
    }
    if (req->options_.maxBytes == 0) req->options_.maxBytes = maxBodyBytes_;
    if (!req->options_.bodyFile.empty()) {
        req->fd_ = Files::CreateTemp(req->options_.bodyFile, &req->tempPath_);
        if (req->fd_ < 0) {
            // The request has not entered a list, so it is detached and comes back already done,
            // with its error set.
            req->client_ = nullptr;
            req->Finish("cannot create a file for the body");
            return req;
        }
    }
    CURL* easy = curl_easy_init();
    req->easy_ = easy;
    if (!easy) {
        req->client_ = nullptr;
        req->Finish("cannot create a transfer");
        return req;
    }
    curl_easy_setopt(easy, CURLOPT_URL, req->url_.c_str());
    // Perform finds its way from a finished easy handle back to the request through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, req.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, req->errorBuffer_);
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (connectTimeoutMs_ > 0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    if (timeoutSeconds_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeoutSeconds_);
    if (req->isPost_) {
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        // libcurl copies neither the header list nor the POSTFIELDS body: both are kept in the
        // request and must stay unchanged while the transfer can run.
        req->headers_ = headers;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req->postBody_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req->postBody_.c_str());
    }
    req->host_ = HostOf(req->url_);
    {
        std::lock_guard lock(mutex_);
        // From here the worker may pick the request up, so its setup, host_ included, has to be
        // complete before it is queued.
        pending_.push_back(req.get());
    }
    if (mode_ == Mode::Worker) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return req;
}

// Takes the text between :// and the first / ? or #. A port stays part of it, so one name on two
// ports counts as two hosts against the limit.
std::string HttpClient::HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t from = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t to = url.find_first_of("/?#", from);
    return std::string(url.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
}

void HttpClient::Admit() {
    // In start order; a host at its limit does not hold up the others. A
    // waiting transfer is not on the multi handle, so its stall clock starts
    // only once it moves.
    for (auto it = pending_.begin(); it != pending_.end();) {
        HttpRequest* req = *it;
        if (maxPerHost_ > 0) {
            const auto busy = std::count_if(moving_.begin(), moving_.end(),
                                            [&](const HttpRequest* other) { return other->host_ == req->host_; });
            // With a limit of 6 and six transfers to this host moving, the request stays in
            // pending_ and the scan goes on to the next one.
            if (busy >= maxPerHost_) {
                ++it;
                continue;
            }
        }
        req->lastProgressNs_ = NowNs();
        curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(req->easy_));
        moving_.push_back(req);
        it = pending_.erase(it);
    }
}

// Called from the request's destructor: on return neither the lists nor the multi handle refer to
// it. A pending or finished request is not on the multi handle, so leaving its list is enough.
void HttpClient::Remove(HttpRequest* req) {
    std::unique_lock lock(mutex_);
    if (Erase(pending_, req) || Erase(finished_, req)) return;
    if (!Contains(moving_, req)) return;
    // In frame mode the transfers move on the caller's own thread, so the handle can come off
    // right here.
    if (mode_ == Mode::Frame) {
        Erase(moving_, req);
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(req->easy_));
        return;
    }
    // The worker may be inside this request's callbacks: let it take the
    // transfer off and wait until it has.
    cancels_.push_back(req);
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The transfer may finish before the worker sees the cancel. Retire has then put it in
    // finished_, which is why the wait checks both lists and the request is erased from finished_
    // afterwards.
    removed_.wait(lock, [&] { return !Contains(moving_, req) && !Contains(cancels_, req); });
    Erase(finished_, req);
}

// Runs on the thread that drives the transfers and must be called without mutex_ held, as it locks
// it. The body file is closed before the request appears in finished_, because from then on the
// thread calling Step may take it.
void HttpClient::Retire(HttpRequest* req, std::string error) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(req->easy_));
    if (req->fd_ >= 0) {
        Files::CloseFd(req->fd_);
        req->fd_ = -1;
    }
    std::lock_guard lock(mutex_);
    // The caller may read error_ at any time without the lock, so the text waits in workerError_
    // until HandBack passes it to Finish.
    req->workerError_ = std::move(error);
    Erase(moving_, req);
    finished_.push_back(req);
}

size_t HttpClient::Perform() {
    if (mode_ == Mode::Frame) {
        // In worker mode WorkerLoop has already admitted requests under the lock in which it
        // handled the cancels.
        std::lock_guard lock(mutex_);
        Admit();
    }
    size_t retired = 0;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        HttpRequest* req = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&req));
        if (!req) continue;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &req->status_);
        // Stays -1 when no length was announced, which switches the short-body check off.
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        req->expected_ = length;
        const uint64_t received = req->received_;
        std::string error;
        const bool shortBody = length >= 0 && received < static_cast<uint64_t>(length);
        // The order of the cases matters: OnBody's own reason goes before libcurl's general write
        // error, and the status is looked at only when the transfer itself went well. 400 bytes of
        // an announced 1000 end as cut off whatever the status; a whole body with status 404 ends
        // as "HTTP status 404".
        if (result == CURLE_WRITE_ERROR && !req->bodyError_.empty()) {
            error = req->bodyError_;
        } else if (result == CURLE_PARTIAL_FILE || (result == CURLE_OK && shortBody)) {
            error = "body cut off: received " + std::to_string(received) + " of " + std::to_string(length) + " bytes";
        } else if (result != CURLE_OK) {
            error = req->errorBuffer_[0] ? req->errorBuffer_ : curl_easy_strerror(result);
        } else if (req->status_ < 200 || req->status_ > 299) {
            error = "HTTP status " + std::to_string(req->status_);
        }
        // Taking the easy handle off the multi handle invalidates msg, so result and easy were
        // copied out of it above.
        Retire(req, std::move(error));
        ++retired;
    }
    return retired + AbortStalled();
}

// Ends transfers whose last body data, or admission if none has come, is older than the limit. The
// limit is turned into nanoseconds to match NowNs: 30000 ms becomes 30000000000.
size_t HttpClient::AbortStalled() {
    if (stallTimeoutMs_ <= 0) return 0;
    const int64_t now = NowNs();
    const int64_t limit = static_cast<int64_t>(stallTimeoutMs_) * 1000000;
    // Collected first and retired after the lock is released, since Retire locks mutex_ itself and
    // erases from moving_.
    std::vector<HttpRequest*> stalled;
    {
        std::lock_guard lock(mutex_);
        for (HttpRequest* req : moving_)
            if (now - req->lastProgressNs_ > limit) stalled.push_back(req);
    }
    for (HttpRequest* req : stalled) Retire(req, "stalled: no data for " + std::to_string(stallTimeoutMs_) + " ms");
    return stalled.size();
}

void HttpClient::WorkerLoop() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            for (HttpRequest* req : cancels_) {
                // False when the transfer was retired before the cancel was seen; Remove then
                // takes it out of finished_.
                if (Erase(moving_, req)) {
                    curl_multi_remove_handle(multi, static_cast<CURL*>(req->easy_));
                    if (req->fd_ >= 0) {
                        Files::CloseFd(req->fd_);
                        req->fd_ = -1;
                    }
                }
            }
            if (!cancels_.empty()) {
                cancels_.clear();
                removed_.notify_all();
            }
            Admit();
        }
        // A finished transfer frees a slot: admit the next one at once.
        if (Perform() > 0) continue;
        // Sleeps until a socket has activity or a wakeup comes, at most 50 ms, so stalled
        // transfers are noticed even when nothing arrives.
        curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
}

void HttpClient::HandBack() {
    std::vector<HttpRequest*> done;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock so that the callbacks run without it: starting or destroying a
        // request in onDone may lock mutex_ again.
        done.swap(finished_);
    }
    std::vector<std::pair<HttpRequest*, std::weak_ptr<LifeToken>>> finished;
    for (HttpRequest* req : done) {
        // Detached before the callbacks, so a request destroyed in one of them does not go through
        // Remove. The whole batch is also finished first: a callback that looks at another request
        // of the batch sees it done.
        req->client_ = nullptr;
        req->Finish(std::move(req->workerError_));
        finished.emplace_back(req, req->token_);
    }
    // A callback may destroy other finished requests: check each before use.
    for (auto& [req, token] : finished) {
        auto alive = token.lock();
        if (alive && alive->alive) req->onDone(*req);
    }
}

void HttpClient::Step() {
    // Perform goes first, so in frame mode a transfer that completes in this step is handed back
    // in the same step.
    if (mode_ == Mode::Frame) Perform();
    HandBack();
}

void HttpClient::AttachTo(FrameLoop& loop) {
    loop.AddTicker(token_, [this](float) { Step(); });
}

}  // namespace plat

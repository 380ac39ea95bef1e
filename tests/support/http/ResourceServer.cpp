#include "tests/support/http/ResourceServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

namespace testbench {

ResourceServer::ResourceServer(std::string root, int port)
    : root_(std::move(root)), server_(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(&req, &res); };
    // One request per connection, so stopping never waits on an idle keep-alive.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);  // headers and body go out without waiting on delayed ACKs
    int listener = -1;
    server_->set_socket_options([&listener](int sock) {
        httplib::default_socket_options(sock);
        listener = sock;
    });
    server_->Get(R"(/.*)", handler);
    server_->Post(R"(/.*)", handler);
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ <= 0) return;  // nothing listens; the caller sees port() <= 0
    // The library listens with a backlog of 5: more clients connecting at
    // once would see their SYNs dropped and retried a second later.
    if (listener >= 0) ::listen(listener, SOMAXCONN);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ResourceServer::~ResourceServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string ResourceServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void ResourceServer::SetReply(const std::string& path, std::string body, int status) {
    std::lock_guard lock(mutex_);
    replies_[path] = Reply{std::move(body), status};
}

void ResourceServer::SetBehaviour(const std::string& path, Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviours_[path] = behaviour;
}

void ResourceServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        behaviours_.erase(path);
    }
    stopped_.notify_all();
}

void ResourceServer::Clear(const std::string& path) {
    std::lock_guard lock(mutex_);
    replies_.erase(path);
    behaviours_.erase(path);
}

std::vector<ResourceServer::Request> ResourceServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t ResourceServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& r : requests_) n += r.path == path;
    return n;
}

void ResourceServer::WaitForStop() {
    std::unique_lock lock(mutex_);
    stopped_.wait(lock, [this] { return stopping_.load(); });
}

void ResourceServer::Handle(const void* request, void* response) {
    const auto& req = *static_cast<const httplib::Request*>(request);
    auto& res = *static_cast<httplib::Response*>(response);
    Behaviour behaviour;
    std::optional<Reply> reply;
    {
        std::lock_guard lock(mutex_);
        Request seen{req.method, req.path, req.target, {}, req.body, req.get_header_value("Content-Type")};
        for (const auto& [k, v] : req.params) seen.params.emplace(k, v);
        requests_.push_back(std::move(seen));
        if (auto it = behaviours_.find(req.path); it != behaviours_.end()) behaviour = it->second;
        if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
    }
    if (behaviour.failure == Failure::Hold) {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [&] {
            auto it = behaviours_.find(req.path);
            return stopping_.load() || it == behaviours_.end() || it->second.failure != Failure::Hold;
        });
        if (stopping_) return;
    }
    if (behaviour.failure == Failure::Silent) {
        WaitForStop();
        return;
    }
    if (behaviour.failure == Failure::Endless) {
        const size_t chunk = std::max<size_t>(behaviour.bytes, 1);
        res.set_chunked_content_provider("application/octet-stream", [this, chunk](size_t, httplib::DataSink& sink) {
            if (stopping_) return false;
            const std::string piece(chunk, 'x');
            if (!sink.write(piece.data(), piece.size())) return false;
            endlessSent_ += chunk;
            return true;
        });
        return;
    }
    if (behaviour.failure == Failure::Huge) {
        res.set_content_provider(behaviour.bytes, "application/octet-stream",
                                 [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                     if (stopping_) return false;
                                     const std::string piece(std::min<size_t>(length, 64 * 1024), 'x');
                                     if (!sink.write(piece.data(), piece.size())) return false;
                                     endlessSent_ += piece.size();
                                     (void)offset;
                                     return true;
                                 });
        return;
    }
    if (behaviour.failure == Failure::Status) {
        res.status = behaviour.status;
        res.set_content("failed on purpose", "text/plain");
        return;
    }
    std::string body;
    if (reply) {
        res.status = reply->status;
        body = reply->body;
    } else {
        if (req.path.find("..") != std::string::npos) {
            res.status = 400;
            return;
        }
        std::ifstream in(root_ + req.path, std::ios::binary);
        if (!in) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        std::ostringstream all;
        all << in.rdbuf();
        body = all.str();
    }
    auto shared = std::make_shared<std::string>(std::move(body));
    const size_t total = shared->size();
    if (behaviour.failure == Failure::CutOff) {
        const size_t keep = std::min(behaviour.bytes, total);
        res.set_content_provider(total, "application/octet-stream",
                                 [shared, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset >= keep) return false;  // drop the connection
                                     sink.write(shared->data() + offset, keep - offset);
                                     return true;
                                 });
        return;
    }
    if (behaviour.failure == Failure::Stall) {
        const size_t keep = std::min(behaviour.bytes, total);
        res.set_content_provider(total, "application/octet-stream",
                                 [this, shared, keep](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset < keep) return sink.write(shared->data() + offset, keep - offset);
                                     WaitForStop();
                                     return false;
                                 });
        return;
    }
    if (behaviour.failure == Failure::NoLength) {
        res.set_chunked_content_provider("application/octet-stream", [shared](size_t offset, httplib::DataSink& sink) {
            if (offset < shared->size()) return sink.write(shared->data() + offset, shared->size() - offset);
            sink.done();
            return true;
        });
        return;
    }
    if (behaviour.failure == Failure::Slow) {
        const size_t chunk = std::max<size_t>(behaviour.bytes, 1);
        const int delay = behaviour.delayMs;
        res.set_content_provider(total, "application/octet-stream",
                                 [this, shared, chunk, delay](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (stopping_) return false;
                                     if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                                     const size_t n = std::min(chunk, shared->size() - offset);
                                     return !stopping_ && sink.write(shared->data() + offset, n);
                                 });
        return;
    }
    res.set_content(*shared, "application/octet-stream");
}

}  // namespace testbench

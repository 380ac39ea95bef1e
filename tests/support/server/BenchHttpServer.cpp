/*
 * Serves a folder over HTTP and counts what is asked for, with a per-path table of deliberate
 * faults. Each request first passes the pre-routing handler, which counts it, looks up its path
 * and either answers on the spot or lets the mounted folder serve it. The server's worker threads
 * and the test's own calls share the tables under one mutex, while the grand total is an atomic.
 * The listening thread is started last in the constructor, once the handler and the mount are in
 * place.
 */
#include "tests/support/server/BenchHttpServer.h"

#include <httplib.h>

#include <fstream>
#include <functional>
#include <vector>

#include "tests/support/server/ElasticPool.h"

namespace testbench {

BenchHttpServer::BenchHttpServer(std::string root, int port) : BenchHttpServer(std::move(root), port, Limits{}) {}

BenchHttpServer::BenchHttpServer(std::string root, int port, Limits limits)
    : root_(std::move(root)), server_(std::make_unique<httplib::Server>()) {
    // The limit is captured by value because the server calls this factory when it starts
    // listening, after the constructor's parameter is gone. The server owns the pool it gets.
    server_->new_task_queue = [max = limits.maxWorkers] { return new ElasticPool(max); };
    server_->set_read_timeout(limits.readTimeout);
    server_->set_write_timeout(limits.writeTimeout);
    server_->set_keep_alive_timeout(limits.keepAliveSeconds);
    server_->set_payload_max_length(limits.maxRequestBody);
    server_->set_tcp_nodelay(true);  // headers and body go out without waiting on delayed ACKs
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        ++total_;
        // Stays at status 0 and chunk 0 when the path has no entry, which falls through both tests
        // below to the plain file.
        Behaviour behaviour;
        {
            std::lock_guard lock(mutex_);
            ++counts_[request.path];
            auto found = behaviours_.find(request.path);
            if (found != behaviours_.end()) behaviour = found->second;
        }
        if (behaviour.status != 0) {
            response.status = behaviour.status;
            response.set_content("failing on purpose", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (behaviour.chunk > 0 && request.method == "GET") {
            std::ifstream in(root_ + request.path, std::ios::binary);
            // A file that cannot be opened is left to the normal file handling to answer.
            if (!in) return httplib::Server::HandlerResponse::Unhandled;
            // Shared because the provider runs after this handler has returned; its captured copy
            // keeps the bytes alive until the response is done.
            auto body =
                std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The provider is called again with a growing offset until the announced size is sent.
            // A 600-byte body with chunk 256 goes out as 256, 256 and 88 bytes, with the delay
            // before each piece, the first included.
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body, behaviour](size_t offset, size_t length, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(std::chrono::milliseconds(behaviour.delayMs));
                                              sink.write(body->data() + offset, std::min(length, behaviour.chunk));
                                              return true;
                                          });
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The folder as is; the mount refuses paths that climb out of it.
    if (!server_->set_mount_point("/", root_)) return;
    const int bound = port == 0                                  ? server_->bind_to_any_port("127.0.0.1")
                      : server_->bind_to_port("127.0.0.1", port) ? port
                                                                 : -1;
    // port_ stays 0 and no thread starts, which is how the caller learns of the failure.
    if (bound <= 0) return;
    port_ = bound;
    // Bound and listening already: connections wait in the backlog until
    // the loop takes them.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

BenchHttpServer::~BenchHttpServer() {
    if (server_) server_->stop();
    // A server that failed to mount or bind never started its thread, and joining that would
    // throw.
    if (thread_.joinable()) thread_.join();
}

std::string BenchHttpServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void BenchHttpServer::FailWithStatus(const std::string& path, int status) {
    std::lock_guard lock(mutex_);
    // A path has one behaviour at a time, so this replaces a slow body set earlier, and SlowBody
    // likewise replaces a status.
    behaviours_[path] = Behaviour{status, 0, 0};
}

void BenchHttpServer::SlowBody(const std::string& path, size_t chunk, int delayMs) {
    std::lock_guard lock(mutex_);
    // A chunk of 0 means "not slow" to the handler, so it is raised to 1 to keep the switch in
    // effect.
    behaviours_[path] = Behaviour{0, std::max<size_t>(chunk, 1), delayMs};
}

void BenchHttpServer::Clear(const std::string& path) {
    std::lock_guard lock(mutex_);
    behaviours_.erase(path);
}

size_t BenchHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
}

size_t BenchHttpServer::RequestTotal() const { return total_; }

}  // namespace testbench

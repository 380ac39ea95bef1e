#include "tests/support/server/BenchHttpServer.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <vector>

namespace testbench {

namespace {

// A worker per waiting task, up to a cap: a new task finds an idle worker
// or gets a new one; a worker idle for a while ends. Past the cap tasks wait
// their turn.
class ElasticPool : public httplib::TaskQueue {
public:
    explicit ElasticPool(size_t maxWorkers) : max_(std::max<size_t>(maxWorkers, 1)) {}
    ~ElasticPool() override { shutdown(); }

    void enqueue(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
        if (idle_ < tasks_.size() && workers_.size() < max_) {
            workers_.emplace_back([this] { Work(); });
        } else {
            changed_.notify_one();
        }
    }

    void shutdown() override {
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
            workers.swap(workers_);
        }
        for (auto& w : workers)
            if (w.joinable()) w.join();
        std::lock_guard lock(mutex_);
        for (auto& w : finished_)
            if (w.joinable()) w.join();
        finished_.clear();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            const bool woke =
                changed_.wait_for(lock, std::chrono::seconds(5), [&] { return stopping_ || !tasks_.empty(); });
            --idle_;
            if (stopping_ && tasks_.empty()) return;
            if (!woke) {
                // Idle long enough: leave, handing the thread to whoever joins.
                RetireSelf();
                return;
            }
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    // Moves this worker's thread to finished_ and joins the ones finished before.
    void RetireSelf() {
        for (auto it = workers_.begin(); it != workers_.end(); ++it) {
            if (it->get_id() != std::this_thread::get_id()) continue;
            // Those retired before have let go of the lock (this one holds
            // it), so they are only ending.
            for (auto& old : finished_)
                if (old.joinable()) old.join();
            finished_.clear();
            finished_.push_back(std::move(*it));
            workers_.erase(it);
            return;
        }
    }

    const size_t max_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> workers_;
    std::vector<std::thread> finished_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace

BenchHttpServer::BenchHttpServer(std::string root, int port) : BenchHttpServer(std::move(root), port, Limits{}) {}

BenchHttpServer::BenchHttpServer(std::string root, int port, Limits limits)
    : root_(std::move(root)), server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [max = limits.maxWorkers] { return new ElasticPool(max); };
    server_->set_read_timeout(limits.readTimeout);
    server_->set_write_timeout(limits.writeTimeout);
    server_->set_keep_alive_timeout(limits.keepAliveSeconds);
    server_->set_payload_max_length(limits.maxRequestBody);
    server_->set_tcp_nodelay(true);  // headers and body go out without waiting on delayed ACKs
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        ++total_;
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
            if (!in) return httplib::Server::HandlerResponse::Unhandled;
            auto body =
                std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
    if (bound <= 0) return;
    port_ = bound;
    // Bound and listening already: connections wait in the backlog until
    // the loop takes them.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

BenchHttpServer::~BenchHttpServer() {
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string BenchHttpServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void BenchHttpServer::FailWithStatus(const std::string& path, int status) {
    std::lock_guard lock(mutex_);
    behaviours_[path] = Behaviour{status, 0, 0};
}

void BenchHttpServer::SlowBody(const std::string& path, size_t chunk, int delayMs) {
    std::lock_guard lock(mutex_);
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

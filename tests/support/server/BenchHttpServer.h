#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testbench {

// The bench's resource server: GET serves the files of a content folder on
// 127.0.0.1 (cpp-httplib), with switches that make a path fail on purpose.
// Every connection gets a worker of its own (the pool grows up to
// maxWorkers and shrinks back when idle) and every read and write has a
// timeout, so idle and slow clients cannot hold the others up.
class BenchHttpServer {
public:
    struct Limits {
        size_t maxWorkers = 2048;
        std::chrono::milliseconds readTimeout{2000};
        std::chrono::milliseconds writeTimeout{5000};
        int keepAliveSeconds = 1;
        size_t maxRequestBody = 64 * 1024;
    };

    // Listens on 127.0.0.1 at port (0: a free port); port() is 0 on failure.
    BenchHttpServer(std::string root, int port = 0);
    BenchHttpServer(std::string root, int port, Limits limits);
    ~BenchHttpServer();
    BenchHttpServer(const BenchHttpServer&) = delete;
    BenchHttpServer& operator=(const BenchHttpServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& pathAndQuery = "/") const;

    // The path answers status with a short body until cleared.
    void FailWithStatus(const std::string& path, int status);
    // The path's body goes out in chunk-byte pieces, delayMs apart.
    void SlowBody(const std::string& path, size_t chunk, int delayMs);
    void Clear(const std::string& path);

    // Requests seen for a path (without the query), and in all.
    size_t RequestCount(const std::string& path) const;
    size_t RequestTotal() const;

private:
    struct Behaviour {
        int status = 0;  // non-zero: fail with it
        size_t chunk = 0;
        int delayMs = 0;
    };

    std::string root_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Behaviour> behaviours_;
    std::map<std::string, size_t> counts_;
    std::atomic<size_t> total_{0};
};

}  // namespace testbench

#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testbench {

// An HTTP server on 127.0.0.1 (a free port) over a content folder, for tests
// and the local demo. GET /a/b serves <root>/a/b. Any path can be set to
// answer a fixed body, or to fail on purpose.
class ResourceServer {
public:
    struct Request {
        std::string method;
        std::string path;                                // without the query
        std::string target;                              // path and raw query as sent
        std::multimap<std::string, std::string> params;  // decoded query or form fields
        std::string body;
        std::string contentType;
    };
    enum class Failure {
        None,
        Status,    // answer `status` with a short body
        CutOff,    // announce the whole length, send `bytes` of it, close
        Slow,      // send the body in `bytes`-sized pieces, `delayMs` apart
        Silent,    // accept the request and never answer
        Stall,     // announce the whole length, send `bytes` of it, then go quiet
        Endless,   // a chunked body with no length that never ends
        NoLength,  // the body chunked, with no length announced
        Hold,      // answer normally, but only once Release(path) is called
        Huge,      // announce `bytes` (honestly) and send filler until the client stops
    };
    struct Behaviour {
        Failure failure = Failure::None;
        int status = 500;
        size_t bytes = 0;
        int delayMs = 0;
    };

    // Listens on 127.0.0.1 at port (0: a free port); port() is 0 or less on failure.
    explicit ResourceServer(std::string root, int port = 0);
    ~ResourceServer();
    ResourceServer(const ResourceServer&) = delete;
    ResourceServer& operator=(const ResourceServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& pathAndQuery = "/") const;
    const std::string& root() const { return root_; }

    // A fixed answer for GET and POST of that path (takes precedence over files).
    void SetReply(const std::string& path, std::string body, int status = 200);
    void SetBehaviour(const std::string& path, Behaviour behaviour);
    void FailWithStatus(const std::string& path, int status) { SetBehaviour(path, {Failure::Status, status, 0, 0}); }
    void CutOffAfter(const std::string& path, size_t bytes) { SetBehaviour(path, {Failure::CutOff, 200, bytes, 0}); }
    void SlowBody(const std::string& path, size_t chunk, int delayMs) {
        SetBehaviour(path, {Failure::Slow, 200, chunk, delayMs});
    }
    void Silent(const std::string& path) { SetBehaviour(path, {Failure::Silent, 200, 0, 0}); }
    void StallAfter(const std::string& path, size_t bytes) { SetBehaviour(path, {Failure::Stall, 200, bytes, 0}); }
    void Endless(const std::string& path) { SetBehaviour(path, {Failure::Endless, 200, 64 * 1024, 0}); }
    void NoLength(const std::string& path) { SetBehaviour(path, {Failure::NoLength, 200, 0, 0}); }
    void Hold(const std::string& path) { SetBehaviour(path, {Failure::Hold, 200, 0, 0}); }
    void Huge(const std::string& path, size_t bytes) { SetBehaviour(path, {Failure::Huge, 200, bytes, 0}); }
    // Lets held requests of the path (and later ones) through.
    void Release(const std::string& path);
    void Clear(const std::string& path);
    // Bytes sent so far by Endless and Huge bodies.
    size_t EndlessBytesSent() const { return endlessSent_; }

    std::vector<Request> Requests() const;
    size_t RequestCount(const std::string& path) const;

private:
    struct Reply {
        std::string body;
        int status = 200;
    };
    void Handle(const void* request, void* response);
    // Blocks until the server stops (silent and stalled answers).
    void WaitForStop();

    std::string root_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<size_t> endlessSent_{0};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, Behaviour> behaviours_;
    std::vector<Request> requests_;
};

}  // namespace testbench

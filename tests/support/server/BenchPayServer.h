#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "tests/support/server/BenchHttpServer.h"

namespace httplib {
class Server;
}

namespace testbench {

class FrameLog;

// The bench's pay server on 127.0.0.1 (cpp-httplib): the Google Play order
// and receipt endpoints the client's charge road calls. An order names the
// account, the goods, the package, the amount and the game; the receipt is
// the purchase data the store handed the client, which must name an order
// this server made and not yet paid (its "orderId"); a receipt of an order
// paid already is answered 409, any other refusal 400. Each request becomes a
// line of the frame log, named "PAY ...", so a road sees it with the frames.
class BenchPayServer {
public:
    struct Order {
        std::string id;  // server_order_id
        int64_t accountID = 0;
        int32_t buyID = 0;
        int32_t amount = 0;
        int32_t gameID = 0;
        bool paid = false;
    };

    // Listens at port (0: a free one); port() is 0 on failure. The log may
    // be null. The limits are the resource server's: a worker per
    // connection, and read and write timeouts, so slow clients hold only
    // their own worker.
    BenchPayServer(FrameLog* log, int port = 0, BenchHttpServer::Limits limits = {});
    ~BenchPayServer();
    BenchPayServer(const BenchPayServer&) = delete;
    BenchPayServer& operator=(const BenchPayServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path = "") const;
    // Called (on a server thread) once per order whose receipt is taken.
    void SetOnPaid(std::function<void(const Order&)> onPaid);
    // An order's account, goods and amount must be positive, and its game
    // one of these (none set: any positive id); anything else is refused.
    void SetGames(std::set<int32_t> games);

private:
    void Log(const std::string& name);

    FrameLog* log_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Order> orders_;
    uint64_t next_ = 0;
    uint64_t seq_ = 0;
    std::function<void(const Order&)> onPaid_;
    std::set<int32_t> games_;
};

}  // namespace testbench

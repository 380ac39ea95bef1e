/*
 * Runs a two-step purchase over HTTP: one endpoint creates an order and returns its id, the other
 * takes a receipt naming that id and marks the order paid. Orders live in a map under mutex_,
 * which also guards the counters, the set of accepted games and the paid callback. The handlers
 * run on worker threads and hold the mutex only for short lookups and updates. Logging and the
 * callback happen outside it, since Log takes the same non-recursive mutex. The log is a borrowed
 * pointer and has to outlive the server.
 */
#include "tests/support/server/BenchPayServer.h"

#include <httplib.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "tests/support/server/ElasticPool.h"
#include "tests/support/server/FrameLog.h"

namespace testbench {

namespace {

// Reads a parameter as a whole number of type T, or nothing. The parse must consume the entire
// text, so "12" gives 12 while "12x", an empty value and a number too large for T are all refused.
// A minus sign does parse, so callers check the range themselves.
template <class T>
std::optional<T> Whole(const httplib::Request& request, const char* key) {
    if (!request.has_param(key)) return std::nullopt;
    const std::string text = request.get_param_value(key);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Returns void so that a handler can refuse and leave in one return statement.
void Refuse(httplib::Response& response, const char* why) {
    response.status = 400;
    response.set_content(why, "text/plain");
}

}  // namespace

BenchPayServer::BenchPayServer(FrameLog* log, int port, BenchHttpServer::Limits limits)
    : log_(log), server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [max = limits.maxWorkers] { return new ElasticPool(max); };
    server_->set_read_timeout(limits.readTimeout);
    server_->set_write_timeout(limits.writeTimeout);
    server_->set_keep_alive_timeout(limits.keepAliveSeconds);
    server_->set_payload_max_length(limits.maxRequestBody);
    server_->set_tcp_nodelay(true);
    server_->Get("/gppay/createorder.php", [this](const httplib::Request& request, httplib::Response& response) {
        const auto account = Whole<int64_t>(request, "account_id");
        const auto buy = Whole<int32_t>(request, "buy_id");
        const auto amount = Whole<int32_t>(request, "amount");
        const auto game = Whole<int32_t>(request, "gameid");
        const std::string sp = request.has_param("sp") ? request.get_param_value("sp") : std::string();
        bool known = false;
        // Each optional is tested before it is dereferenced. The lock is taken only for numbers
        // already in range, because games_ can be replaced by SetGames while requests are running.
        if (account && buy && amount && game && *account > 0 && *buy > 0 && *amount > 0 && *game > 0) {
            std::lock_guard lock(mutex_);
            // With no games set, any positive id passes.
            known = games_.empty() || games_.count(*game) > 0;
        }
        if (!known || sp.empty()) {
            Log("PAY order refused");
            return Refuse(response, "bad order");
        }
        Order order{"", *account, *buy, *amount, *game, false};
        {
            std::lock_guard lock(mutex_);
            // The counter moves under the same lock that stores the order, so two orders made at
            // once get different ids: the first is "bench-1", the next "bench-2".
            order.id = "bench-" + std::to_string(++next_);
            orders_[order.id] = order;
        }
        Log("PAY order " + order.id + " account_id=" + std::to_string(*account) + " buy_id=" + std::to_string(*buy) +
            " amount=" + std::to_string(*amount) + " gameid=" + std::to_string(*game));
        // The numeric id goes back as text. For buy_id 7 on the first order the reply holds buy_id
        // "7", pay_id "gp.7" and server_order_id "bench-1".
        const nlohmann::json reply{
            {"buy_id", std::to_string(*buy)}, {"pay_id", "gp." + std::to_string(*buy)}, {"server_order_id", order.id}};
        response.set_content(reply.dump(), "application/json");
    });
    server_->Post("/gppay/callback.php", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string info = request.has_param("order_info") ? request.get_param_value("order_info") : "";
        // The false turns exceptions off: malformed text gives a discarded value, which is not an
        // object, so the id below stays empty and matches no order.
        const nlohmann::json data = nlohmann::json::parse(info, nullptr, false);
        const std::string id = data.is_object() && data.contains("orderId") && data["orderId"].is_string()
                                   ? data["orderId"].get<std::string>()
                                   : std::string();
        std::optional<Order> paid;
        bool credited = false;
        {
            std::lock_guard lock(mutex_);
            auto it = orders_.find(id);
            // Read before the flag is set below, so it is true only when an earlier receipt paid
            // the order.
            credited = it != orders_.end() && it->second.paid;
            if (it != orders_.end() && !it->second.paid) {
                // Testing and setting the flag under one lock lets a single receipt win when two
                // for the same order arrive together. The copy taken here is used after the lock
                // is released.
                it->second.paid = true;
                paid = it->second;
            }
        }
        if (!paid) {
            // Unknown or already paid: nothing is granted twice.
            Log("PAY receipt refused");
            if (credited) {
                response.status = 409;
                response.set_content("already credited", "text/plain");
                return;
            }
            return Refuse(response, "unknown order");
        }
        Log("PAY receipt " + paid->id + " buy_id=" + std::to_string(paid->buyID));
        std::function<void(const Order&)> onPaid;
        {
            std::lock_guard lock(mutex_);
            // Copied so the callback runs without the mutex: it may then call back into this
            // server, and SetOnPaid can replace it meanwhile. The reply waits until the callback
            // returns, so its effects come before the client's "ok".
            onPaid = onPaid_;
        }
        if (onPaid) onPaid(*paid);
        response.set_content("ok", "text/plain");
    });
    const int bound = port == 0                                  ? server_->bind_to_any_port("127.0.0.1")
                      : server_->bind_to_port("127.0.0.1", port) ? port
                                                                 : -1;
    if (bound <= 0) return;
    port_ = bound;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

BenchPayServer::~BenchPayServer() {
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string BenchPayServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void BenchPayServer::SetOnPaid(std::function<void(const Order&)> onPaid) {
    std::lock_guard lock(mutex_);
    onPaid_ = std::move(onPaid);
}

void BenchPayServer::SetGames(std::set<int32_t> games) {
    std::lock_guard lock(mutex_);
    games_ = std::move(games);
}

void BenchPayServer::Log(const std::string& name) {
    if (!log_) return;
    uint64_t seq = 0;
    {
        std::lock_guard lock(mutex_);
        // Numbers only this server's own lines, counting from 1.
        seq = ++seq_;
    }
    log_->Write(nlohmann::json{{"name", name}, {"number", 0}, {"seq", seq}});
}

}  // namespace testbench

/*
 * Runs one body on its own thread and records that thread's id, by which Join refuses a self-join.
 */
#include "platform/net/ListenerThread.h"

namespace plat {

ListenerThread::~ListenerThread() {
    // Still joinable means Join was refused; destroying a joinable std::thread would terminate the
    // program.
    if (!Join() && thread_.joinable()) thread_.detach();
}

bool ListenerThread::Start(std::function<void()> body) {
    if (thread_.joinable()) return false;
    running_.store(std::thread::id());
    thread_ = std::thread([this, body = std::move(body)] {
        running_.store(std::this_thread::get_id());
        body();
    });
    return true;
}

bool ListenerThread::Join() {
    if (IsCurrent()) return false;
    if (!thread_.joinable()) return true;
    thread_.join();
    return true;
}

}  // namespace plat

/*
 * Advances a coroutine by at most one segment per Step and logs exceptions that escape its body,
 * so they do not reach the caller of Step.
 */
#include "platform/core/Task.h"

#include "platform/core/Log.h"

namespace plat {

void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log(std::string("task failed: ") + e.what());
    } catch (...) {
        Log("task failed: unknown exception");
    }
}

bool Task::Step() {
    if (Done()) return true;
    auto& wait = handle_.promise().waitFor;
    if (wait && !wait()) return false;
    // Drops the met condition and its captures before the body runs on.
    wait = nullptr;
    handle_.resume();
    return handle_.done();
}

}  // namespace plat

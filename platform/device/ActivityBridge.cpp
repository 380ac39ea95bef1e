/*
 * Passes a named callback to the installed receiver and logs the name, but not the argument, when
 * there is none.
 */
#include "platform/device/ActivityBridge.h"

#include "platform/core/Log.h"

namespace plat {

bool ActivityBridge::Deliver(const std::string& callback, const std::string& arg) const {
    if (!receiver_) {
        Log("activity callback " + callback + " has no receiver");
        return false;
    }
    Receiver copy = receiver_;  // the receiver may replace itself
    copy(callback, arg);
    return true;
}

}  // namespace plat

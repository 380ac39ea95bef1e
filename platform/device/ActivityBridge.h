#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The app's line to the host activity: calls go out by method name with text
// arguments; callbacks come back by name with one text argument and are
// delivered on the main thread to the receiver.
class ActivityBridge {
public:
    using Receiver = std::function<void(const std::string& callback, const std::string& arg)>;

    virtual ~ActivityBridge() = default;

    virtual void Call(std::string_view method, const std::vector<std::string>& args) = 0;
    void Call(std::string_view method) { Call(method, {}); }

    // Replaces the receiver (normally the channel manager's dispatch).
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

protected:
    // Hands one callback to the receiver; main thread only. Returns false
    // when no receiver is set.
    bool Deliver(const std::string& callback, const std::string& arg) const;

private:
    Receiver receiver_;
};

}  // namespace plat

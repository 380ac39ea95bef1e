#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Log.h"

namespace plat {

// Fixed table from a method name to a handler, filled once by its owner.
// Invoking an unknown name is ignored with a log line.
template <class... Args>
class MethodTable {
public:
    using Handler = std::function<void(Args...)>;

    explicit MethodTable(std::string owner = {}) : owner_(std::move(owner)) {}

    void Add(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    bool Has(std::string_view name) const { return handlers_.find(std::string(name)) != handlers_.end(); }

    bool Invoke(std::string_view name, Args... args) const {
        auto it = handlers_.find(std::string(name));
        if (it == handlers_.end()) {
            Log(owner_ + ": no method " + std::string(name));
            return false;
        }
        it->second(std::forward<Args>(args)...);
        return true;
    }
    size_t size() const { return handlers_.size(); }

private:
    std::string owner_;
    std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace plat

#include "platform/template/AssetResolver.h"

#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace plat {

void LogMissingAssetOnce(const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> logged;
    {
        std::lock_guard lock(mutex);
        if (!logged.insert(line).second) return;
    }
    Log(line);
}

}  // namespace plat

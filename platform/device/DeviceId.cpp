/*
 * Returns the stored identifier if it has the expected length, otherwise makes, stores and flushes
 * a new one.
 */
#include "platform/device/DeviceId.h"

#include <sodium.h>

#include "platform/io/Preferences.h"

namespace plat {

std::string DeviceId::Get() { return Get(Preferences::Shared()); }

std::string DeviceId::Get(Preferences& prefs) {
    if (auto stored = prefs.FindString(kKey); stored && stored->size() == 32) return *stored;
    // Without a working random source the result is empty and nothing is stored.
    if (sodium_init() < 0) return {};
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    char hex[sizeof raw * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    prefs.SetString(kKey, hex);
    prefs.Flush();
    return hex;
}

}  // namespace plat

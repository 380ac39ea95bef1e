/*
 * Keeps one-time random signs in a map behind a mutex, so that finding and erasing a sign is one
 * step and two threads cannot both take it.
 */
#include "tests/support/server/SignBook.h"

#include <sodium.h>

#include <vector>

namespace testbench {

std::string SignBook::RandomHex(size_t bytes) {
    if (sodium_init() < 0) return {};
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    // sodium_bin2hex also writes a closing NUL: 16 bytes need 33 characters, and dropping the last
    // leaves 32.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    hex.pop_back();
    return hex;
}

std::string SignBook::Issue(const std::string& account, int gameId) {
    std::string sign = RandomHex(16);
    std::lock_guard lock(mutex_);
    signs_[sign] = Holder{account, gameId};
    return sign;
}

std::optional<SignBook::Holder> SignBook::Take(const std::string& sign) {
    std::lock_guard lock(mutex_);
    auto it = signs_.find(sign);
    if (it == signs_.end()) return std::nullopt;
    Holder holder = it->second;
    signs_.erase(it);
    return holder;
}

size_t SignBook::Outstanding() const {
    std::lock_guard lock(mutex_);
    return signs_.size();
}

}  // namespace testbench

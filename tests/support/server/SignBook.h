#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace testbench {

// The hand-over signs: the login server issues a random sign per game
// selection, the game server takes it once. Shared by both roles.
class SignBook {
public:
    // A new sign for the game; the account's older unused signs stay valid
    // until taken.
    std::string Issue(const std::string& account, int gameId);

    struct Holder {
        std::string account;
        int gameId = 0;
    };
    // The holder of the sign, removing it: a second take of the same sign
    // finds nothing.
    std::optional<Holder> Take(const std::string& sign);

    size_t Outstanding() const;

    // Random text: 2 * bytes hexadecimal characters.
    static std::string RandomHex(size_t bytes);

private:
    mutable std::mutex mutex_;
    std::map<std::string, Holder> signs_;
};

}  // namespace testbench

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/Flags.h"

namespace kelvaro {

// The client's settings: from a settings file (JSON), then the flags.
//
//   {"loginServer": "127.0.0.1:22000", "packageId": "com.example.kelvaro", "clientVersion": 104,
//    "gameOneClient": "suvex", "channels": {"wechat": {"appId": "wx123", "secret": "..."}}}
//
// Every key is optional; without "packageId" the app's own identifier is
// used. Secrets are never printed: Describe() says only whether a secret is
// set.
struct Settings {
    static constexpr const char* kDefaultPackageId = "com.kelvaro.client";

    struct Channel {
        std::string appId;
        std::string secret;
    };
    std::string loginHost = "127.0.0.1";
    int loginPort = 22000;
    std::string packageId = kDefaultPackageId;
    int clientVersion = 104;
    // The client that plays game 1: "suvex" (its own client) or "orvi" (the
    // Orvi client plays both games).
    std::string gameOneClient = "suvex";
    std::map<std::string, Channel> channels;

    // False with *error set on unreadable or malformed JSON, unknown keys or bad values.
    bool Parse(std::string_view json, const std::string& source, std::string* error);
    bool LoadFile(const std::string& path, std::string* error);
    void ApplyFlags(const Flags& flags);
    std::string Describe() const;
};

}  // namespace kelvaro

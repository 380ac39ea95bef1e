/*
 * Answers with fixed values and never queries the platform.
 */
#pragma once

#include <string>

namespace DedudPexoDLL {

// Platform probe stubs.
class CheckIPV {
public:
    static std::string GetIPv6(const std::string& host, const std::string& port) {
        (void)port;
        // Host "localhost" gives "localhost&&ipv4", whatever the port.
        return host + "&&ipv4";
    }
    static int GetLocalLanguage() { return 0; }
    static void CopyTextToClipboard(const std::string& text) { (void)text; }
};

}  // namespace DedudPexoDLL

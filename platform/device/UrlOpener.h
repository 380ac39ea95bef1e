#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Opens a web address in the user's browser. Only http and https addresses
// are opened; anything else (other schemes, spaces or control characters) is
// refused and logged.
//
// On the desktop the address goes to the desktop's opener (xdg-open, or the
// program set for tests), started directly without a shell with the address
// as its one argument, and not waited for. Headless (the default) the
// address is only logged and recorded.
class UrlOpener {
public:
    static bool IsOpenable(std::string_view url);
    // False when the address is refused or the opener cannot be started.
    static bool Open(const std::string& url);

    // Desktop mode hands addresses to the opener; headless records them.
    static void SetDesktop(bool on);
    static bool IsDesktop();
    // The opener program (default "xdg-open", looked up in PATH).
    static void SetProgram(std::string program);

    // Addresses accepted so far (both modes), oldest first.
    static std::vector<std::string> Opened();
    static void ClearOpened();
};

}  // namespace plat

#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kelvaro {

// The `kelvaro` program: flags, settings, backend, root and script.
//
// Exit codes: 0 done (quit, end of script or --max-seconds without a
// script); 1 a script failed (or --max-seconds ran out first); 2 it could
// not start (bad flags, settings or template; no window backend).
class App {
public:
    App(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
    int Main(const std::vector<std::string>& args);

private:
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace kelvaro

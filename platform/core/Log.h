#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Plain log lines to stderr. Tests install a capture to read what was logged.
void Log(std::string_view line);

// Collects every logged line while alive (lines still go to stderr unless quiet).
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log(std::string_view line);
    std::vector<std::string> lines_;
    bool quiet_;
    LogCapture* previous_;
};

}  // namespace plat

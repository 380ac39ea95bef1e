#pragma once

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testbench {

// The frames a server received, one JSON object a line, written and flushed
// as they come (from any connection's thread), and kept in memory for tests
// (the latest kMemoryLines).
class FrameLog {
public:
    static constexpr size_t kMemoryLines = 20000;

    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // Appends to the file from now on (empty: memory only); false when it
    // cannot be opened.
    bool Open(const std::string& path, std::string* error = nullptr);
    void Write(nlohmann::json line);
    std::vector<nlohmann::json> Lines() const;

private:
    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::vector<nlohmann::json> lines_;
};

}  // namespace testbench

/*
 * Keeps a log of JSON lines in memory and, when a path is open, in a file as well. One mutex
 * covers both, so they hold the lines in the same order.
 */
#include "tests/support/server/FrameLog.h"

#include <cerrno>
#include <cstring>

namespace testbench {

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

bool FrameLog::Open(const std::string& path, std::string* error) {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
    // With no path, or after a failed open, Write goes on filling the memory log.
    if (path.empty()) return true;
    file_ = std::fopen(path.c_str(), "ae");
    if (!file_ && error) *error = "frame log " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

void FrameLog::Write(nlohmann::json line) {
    // Invalid UTF-8 in a string field is written replaced, never thrown.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    }
    // Half goes at once, so the cost of shifting the vector is not paid on each write: at 20000
    // lines the oldest 10000 are dropped, and the new one makes 10001.
    if (lines_.size() >= kMemoryLines) lines_.erase(lines_.begin(), lines_.begin() + kMemoryLines / 2);
    lines_.push_back(std::move(line));
}

// Returns a copy, so the caller can read it while other threads write.
std::vector<nlohmann::json> FrameLog::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace testbench

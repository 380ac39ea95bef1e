/*
 * Passes each line to all live captures, which form a linked list from newest to oldest, and then
 * to stderr unless something silences it. One mutex guards the list, the detail switch and the
 * writing, so lines from several threads do not mix.
 */
#include "platform/core/Log.h"
#include "platform/core/LogDetail.h"

#include <cstdio>
#include <mutex>

namespace plat {

namespace {
std::mutex logMutex;
LogCapture* currentCapture = nullptr;
bool detailShown = false;
// Set while LogDetail passes its line through Log.
thread_local bool detailLine = false;
}  // namespace

void Log(std::string_view line) {
    std::lock_guard lock(logMutex);
    // A detail line with detail off still reaches the captures below; only the write to stderr is
    // dropped.
    bool quiet = detailLine && !detailShown;
    for (LogCapture* c = currentCapture; c; c = c->previous_) {
        c->lines_.emplace_back(line);
        // One quiet capture is enough to silence stderr, even when a nested one is not quiet.
        quiet = quiet || c->quiet_;
    }
    if (!quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void LogDetail(std::string_view line) {
    // The flag is per thread, so ordinary lines logged by other threads meanwhile are not taken
    // for detail.
    detailLine = true;
    Log(line);
    detailLine = false;
}

void SetLogDetail(bool on) {
    std::lock_guard lock(logMutex);
    detailShown = on;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    std::lock_guard lock(logMutex);
    previous_ = currentCapture;
    currentCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(logMutex);
    // Captures nest like scopes; unlink this one wherever it sits.
    LogCapture** link = &currentCapture;
    while (*link && *link != this) link = &(*link)->previous_;
    if (*link) *link = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(logMutex);
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace plat

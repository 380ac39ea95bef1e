/*
 * Holds the window size in two atomics and parses its text form, storing nothing unless the whole
 * text is valid.
 */
#include "platform/device/Screen.h"

#include <atomic>
#include <charconv>

namespace plat {

namespace {
std::atomic<int> width{1280};
std::atomic<int> height{720};
}  // namespace

int Screen::Width() { return width.load(); }
int Screen::Height() { return height.load(); }

void Screen::SetSize(int w, int h) {
    width.store(w);
    height.store(h);
}

bool Screen::SetSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    auto r1 = std::from_chars(text.data(), text.data() + x, w);
    auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Both numbers must use up their whole part: "1280x720" passes, while "1280x720p" stops at the
    // 'p' and is refused, as is "1280x", which has no height.
    if (r1.ec != std::errc() || r1.ptr != text.data() + x || r2.ec != std::errc() ||
        r2.ptr != text.data() + text.size() || w <= 0 || h <= 0)
        return false;
    SetSize(w, h);
    return true;
}

}  // namespace plat

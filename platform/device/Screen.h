#pragma once

#include <string_view>

namespace plat {

// The screen (window) size in pixels. The backend sets it; tests and the
// --screen WxH flag may too. Default 1280 x 720.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // "WxH", both positive; false leaves the size as it was.
    static bool SetSize(std::string_view text);
};

}  // namespace plat

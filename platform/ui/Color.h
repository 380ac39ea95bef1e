/*
 * Holds a float colour and parses hex codes into one by way of the 0..255 channel conversion.
 */
#pragma once

#include <string_view>

namespace plat {

// Colour as float RGBA, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
inline bool ParseColorCode(std::string_view code, Color* out) {
    if ((code.size() != 7 && code.size() != 9) || code[0] != '#') return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha keeps its 255 when the code has only six digits.
    int ch[4] = {255, 255, 255, 255};
    for (size_t i = 1; i + 1 < code.size(); i += 2) {
        int hi = digit(code[i]), lo = digit(code[i + 1]);
        // A bad digit returns before out is written, so a failed call leaves the caller's colour
        // as it was.
        if (hi < 0 || lo < 0) return false;
        // i takes the values 1, 3, 5 and perhaps 7, so i / 2 is channel 0 to 3; "80" gives 8 * 16
        // + 0 = 128.
        ch[i / 2] = hi * 16 + lo;
    }
    *out = Color::FromBytes(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

}  // namespace plat

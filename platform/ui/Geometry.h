#pragma once

#include <cmath>

namespace plat {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// A 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Widgets are
// drawn flat, so every transform is kept 2-D (a zero z scale stays harmless).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& r) const {
        return {a * r.a + c * r.b, b * r.a + d * r.b,        a * r.c + c * r.d,
                b * r.c + d * r.d, a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // False when the map is singular (a zero scale): nothing maps back.
    bool Invert(Affine2* out) const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        float inv = 1.0f / det;
        out->a = d * inv;
        out->b = -b * inv;
        out->c = -c * inv;
        out->d = a * inv;
        out->tx = -(out->a * tx + out->c * ty);
        out->ty = -(out->b * tx + out->d * ty);
        return true;
    }
};

// An axis-aligned rectangle in screen or canvas units.
struct Rect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Vec2 Center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
};

}  // namespace plat

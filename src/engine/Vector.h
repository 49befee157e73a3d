/*
 * Small value types for points, colours and turns, passed and returned by value. Arithmetic works
 * component by component and, apart from the compound assignments, leaves its operands alone. To
 * rotate many points by one angle, build a Turn once and pass it to Rotate; the overload taking
 * degrees computes the sine and cosine on every call.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares components exactly, with no tolerance, so results reached by different roundings
    // may differ.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    // A zero vector stays zero instead of being divided by its zero length.
    Vec2 Normalized() const { float l = Length(); return l > 0 ? *this / l : Vec2{}; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // `t` is not clamped: 0 gives `a`, and 2 goes as far again beyond `b`.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be passed where a Vec3 is expected.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a flat point is a point at height 0

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// An angle in radians times this is the angle in degrees.
inline constexpr float DegreesPerRadian = 57.2957795f;

// The cosine and sine of a turn in degrees, for turning many points by one angle.
struct Turn {
    // The default is no turn at all: Rotate with it returns the point unchanged.
    float cos = 1, sin = 0;

    static Turn Degrees(float degrees) {
        // The C++ library's trigonometry takes radians. Rounding remains, so the cosine at 90
        // degrees is close to 0 but need not equal it.
        float r = degrees * 3.14159265358979f / 180.0f;
        return {std::cos(r), std::sin(r)};
    }
};

// A quarter turn, cosine 0 and sine 1, takes (1, 0) to (0, 1).
inline Vec2 Rotate(Vec2 v, Turn turn) { return {v.x * turn.cos - v.y * turn.sin, v.x * turn.sin + v.y * turn.cos}; }

// Rotates a point counter-clockwise about the screen axis.
inline Vec2 Rotate(Vec2 v, float degrees) { return Rotate(v, Turn::Degrees(degrees)); }

// Colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // White leaves the other colour as it is, and factors in [0, 1] can only darken or fade, never
    // leave the range.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is blended like the other channels, and `t` outside 0 to 1 can leave the colour range.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with no alpha, so blending from White() to this changes alpha alone: at 0.25 it gives
    // {1, 1, 1, 0.75}.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

}  // namespace engine

// Small value types of the 2D world: vectors, colours, a rotation about the view axis, and the
// scalar helpers the game's rules are written with. Angles in the public API are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so callers must rule out zero themselves.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly, with no tolerance, so results of different calculations may
    // differ by rounding.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; enough for comparing lengths, provided the limit is squared too.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector; vectors of length 0.00001 or less give (0, 0).
    Vector2 Normalized() const {
        float m = Magnitude();
        // The cutoff avoids dividing by zero or by a length so small that the direction is mostly
        // rounding error.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion: a Vector2 can be passed where a Vector3 is
    // expected and lands on z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
};

// A rotation about the view (z) axis seen as a quaternion: z = sin(a/2), w = cos(a/2).
struct Quaternion {
    // The defaults are the identity, a rotation by 0 degrees.
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion FromAngle(float degrees) {
        // A quaternion stores half the angle: 90 degrees gives h of 45 degrees, so z and w are
        // both about 0.707.
        float h = degrees * kDeg2Rad * 0.5f;
        return {0, 0, std::sin(h), std::cos(h)};
    }
    // Doubles the half angle that atan2 recovers. The result is not wrapped to half a turn:
    // FromAngle(270) reads back as about 270, not -90, so use DeltaAngle to compare angles.
    float Angle() const { return 2.0f * std::atan2(z, w) * kRad2Deg; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // Tints channel by channel; white leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // "#rrggbb" or "#rrggbbaa"; false when the text is not such a colour.
    static bool FromHex(const char* text, Color& out);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Unlike Mathf::Lerp, t is not clamped, so values outside 0 to 1 run past the end colours.
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

namespace Mathf {
// The upper bound is applied last, so it wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself stops an overshoot and lands on it exactly: from 9 towards 10 by
    // 3 gives 10, while from 0 it gives 3. maxDelta is expected to be non-negative.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Wraps an angle difference into (-180, 180].
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference and leaves it within one turn, so a single correction
    // below is enough. From 350 to 10 the difference is -340, which becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // The test includes -180 itself, so a half turn is reported as 180 whichever way it was
    // measured.
    if (d <= -180.0f) d += 360.0f;
    return d;
}
} // namespace Mathf

} // namespace vf

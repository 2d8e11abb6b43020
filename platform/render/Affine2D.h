// 2x3 affine matrix mapping shape, world or UI coordinates to output pixels. Cameras, UI layout and
// vector drawings build one per draw and hand it to the tessellator.
#pragma once

#include <cmath>
#include <optional>

#include "platform/core/Math.h"

namespace vf {

// | a c tx |   x' = a*x + c*y + tx
// | b d ty |   y' = b*x + d*y + ty
// Composition reads right to left like function calls: (A * B).Apply(p) == A.Apply(B.Apply(p)).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static constexpr Affine2D Scale(float s) { return {s, 0, 0, s, 0, 0}; }
    // Turns +x towards +y: counter-clockwise in a y-up world, clockwise on a y-down screen.
    static Affine2D Rotation(float degrees) {
        float r = degrees * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scale first, then rotate, then move: the usual placement of an object.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale) {
        return Translation(position) * Rotation(degrees) * Scale(scale);
    }

    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Affine2D& operator*=(const Affine2D& o) { return *this = *this * o; }
    constexpr bool operator==(const Affine2D&) const = default;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Directions and offsets: the linear part only, no translation.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    constexpr float Determinant() const { return a * d - b * c; }
    // Negative when the mapping mirrors (one flipped axis).
    constexpr bool IsMirrored() const { return Determinant() < 0; }
    // Area-preserving average scale; strokes use it so a squashed drawing keeps even line widths.
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
    // The largest stretch the matrix applies to any direction (largest singular value).
    float MaxScale() const {
        float p = a * a + b * b, q = c * c + d * d, r = a * c + b * d;
        float half = 0.5f * (p + q);
        float disc = std::sqrt(std::max(0.0f, 0.25f * (p - q) * (p - q) + r * r));
        return std::sqrt(half + disc);
    }
    bool IsFinite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
               std::isfinite(ty);
    }

    // Empty when the matrix collapses the plane (determinant near zero) or is not finite.
    std::optional<Affine2D> Inverse() const {
        float det = Determinant();
        if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
        float inv = 1.0f / det;
        float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace vf

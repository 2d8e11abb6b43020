/*
 * Rebuilds the whole effect each frame as one triangle mesh. Build reads the parameters, may start
 * a ring, drops the expired ones and turns the rest into vertices, whose alpha values give the
 * soft edges by interpolation across the triangles. Only the ring list, the last amount, the next
 * birth time and the serial counter carry over from frame to frame. Ages and births are
 * differences against the time passed in, so that time must not run backwards.
 */
#include "platform/graphics/RippleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/graphics/Screen.h"
#include "platform/render/GraphicsDevice.h"

namespace vf {
namespace {

constexpr int kSegments = 96;
constexpr float kTwoPi = 6.28318531f;
constexpr Color kCrest{0.86f, 0.94f, 1.0f, 1};
constexpr Color kTrough{0.02f, 0.04f, 0.12f, 1};
// Below this a band or glow would not show: it is left out.
constexpr float kInvisible = 0.004f;

} // namespace

const Mesh2D& RippleEffect::Build(double now) {
    mesh_.Clear();
    const float amount = GetFloat("_Amount");
    const float strength = Mathf::Clamp01(amount / kFullAmount);
    // The parameters are y up and the mesh is y down: on the 720 pixel high screen _CenterY 0.25
    // is 180 from the bottom and becomes 540 from the top.
    const Vector2 center =
        Screen::ToDevice({GetFloat("_CenterX") * Screen::width, GetFloat("_CenterY") * Screen::height});
    if (amount > lastAmount_) nextBirth_ = now; // a new press starts a ring at once
    lastAmount_ = amount;
    // A rise only brings the birth time forward; the strength must still pass. A rise to 20
    // (strength 0.4) starts nothing until the amount reaches 25.
    if (strength >= 0.5f && now >= nextBirth_) {
        rings_.push_back({now, center, strength, serial_++});
        // Counted from now, not from the birth time that was due, so a long frame yields one ring
        // and no burst.
        nextBirth_ = now + kRingInterval;
    }
    std::erase_if(rings_, [now](const Ring& r) { return now - r.born > kRingSeconds; });
    for (const Ring& ring : rings_) AddRing(ring, now);
    if (strength > kInvisible) AddGlow(center, strength, now);
    return mesh_;
}

void RippleEffect::DrawEffect(GraphicsDevice& device) {
    Runtime* runtime = Runtime::CurrentOrNull();
    device.DrawMesh(Build(runtime ? runtime->unscaledTime() : 0));
}

void RippleEffect::AddRing(const Ring& ring, double now) {
    const float age = static_cast<float>(now - ring.born);
    // Progress through the ring's life. Half way, the radius below is already 320 * (1 - 0.5^2.2),
    // about 250 pixels.
    const float t = Mathf::Clamp01(age / kRingSeconds);
    // Quick at first, slowing as it spreads, the way a wave on water does.
    const float radius = kReachPixels * (1 - std::pow(1 - t, 2.2f));
    // The last factor ramps the ring in over its first 0.05 seconds. At age 0 the fade is 0, so
    // AddBand leaves both bands out.
    const float fade = ring.strength * std::pow(1 - t, 1.6f) * Mathf::Clamp01(age / 0.05f);
    const float width = 9 + 16 * t;
    const float wobble = 0.4f + 1.4f * (1 - t);
    // The serial offsets the shimmer, so rings on screen together do not ripple in step.
    const float phase = static_cast<float>(ring.serial) * 1.7f + static_cast<float>(now) * 9;
    // The trough slightly overlaps the crest, leaving no gap between them. Half way through
    // (radius about 250, width 17) the trough spans about 206 to 236 and the crest about 235 to
    // 260.
    AddBand(ring.center, radius - 2.6f * width, radius - 1.6f * width, radius - 0.8f * width,
            kTrough.WithAlpha(0.28f * fade), wobble, phase);
    AddBand(ring.center, radius - 0.9f * width, radius, radius + 0.6f * width, kCrest.WithAlpha(0.55f * fade), wobble,
            phase);
}

void RippleEffect::AddGlow(Vector2 center, float strength, double now) {
    const float alpha = 0.16f * strength;
    if (alpha < kInvisible) return;
    const float phase = static_cast<float>(now) * 6;
    const int first = static_cast<int>(mesh_.vertices.size());
    mesh_.vertices.push_back({center.x, center.y, kCrest.WithAlpha(alpha)});
    for (int i = 0; i < kSegments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kSegments;
        const float r = 64 + 6 * std::sin(4 * a + phase);
        mesh_.vertices.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a), kCrest.WithAlpha(0)});
        // A fan around the centre vertex; the modulo closes it. For i = 95 the triangle is first,
        // first + 96, first + 1.
        mesh_.indices.insert(mesh_.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % kSegments});
    }
}

void RippleEffect::AddBand(Vector2 center, float r0, float r1, float r2, Color color, float wobble, float phase) {
    // A young ring's trough can lie wholly below radius 0 and is dropped; the clamps below fold a
    // partly negative band onto the centre.
    if (color.a < kInvisible || r2 <= 0) return;
    const float radii[3] = {std::max(r0, 0.0f), std::max(r1, 0.0f), r2};
    const int first = static_cast<int>(mesh_.vertices.size());
    for (int i = 0; i < kSegments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kSegments;
        // The shimmer: the band's edge breathes a few pixels and its light comes and goes around it.
        const float shift = wobble * (0.6f * std::sin(9 * a + phase) + 0.4f * std::sin(17 * a - 1.3f * phase));
        // The factors of a are whole numbers here and in the shift, so each wave meets itself
        // where the circle closes.
        const float light = 0.78f + 0.22f * std::sin(7 * a - 0.8f * phase);
        const Vector2 direction{std::cos(a), std::sin(a)};
        for (int k = 0; k < 3; ++k) {
            const float r = std::max(radii[k] + shift, 0.0f);
            mesh_.vertices.push_back({center.x + direction.x * r, center.y + direction.y * r,
                                      color.WithAlpha(k == 1 ? color.a * light : 0)});
        }
    }
    // Two strips per segment, inner to middle and middle to outer, joining this spoke's three
    // vertices to the next spoke's.
    for (int i = 0; i < kSegments; ++i) {
        const int here = first + 3 * i, next = first + 3 * ((i + 1) % kSegments);
        for (int k = 0; k < 2; ++k)
            mesh_.indices.insert(mesh_.indices.end(),
                                 {here + k, here + k + 1, next + k, next + k, here + k + 1, next + k + 1});
    }
}

} // namespace vf

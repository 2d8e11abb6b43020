#include "platform/graphics/Keyframe.h"

#include <algorithm>
#include <cstddef>

namespace vf {
namespace {

struct Segment {
    std::size_t index; // the key the stretch starts at
    float u;           // 0..1 along the stretch
    bool outside;      // before the first key or after the last: index holds the value
};

template <class T>
Segment Locate(std::span<const Keyframe<T>> keys, float time) {
    if (time <= keys.front().time) return {0, 0, true};
    if (time >= keys.back().time) return {keys.size() - 1, 0, true};
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<T>& k) { return t < k.time; });
    std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (time - keys[i].time) / span : 1.0f, false};
}

// Hermite curve through p1 and p2 with Catmull-Rom tangents from the neighbours, which may be
// unevenly spaced in time (t0..t3).
float CubicValue(float p0, float p1, float p2, float p3, float t0, float t1, float t2, float t3, float u) {
    float span = t2 - t1;
    float m1 = t2 > t0 ? (p2 - p0) / (t2 - t0) * span : 0.0f;
    float m2 = t3 > t1 ? (p3 - p1) / (t3 - t1) * span : 0.0f;
    float u2 = u * u, u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * p1 + (u3 - 2 * u2 + u) * m1 + (-2 * u3 + 3 * u2) * p2 + (u3 - u2) * m2;
}

float Shape(KeyInterpolation mode, float u) {
    switch (mode) {
    case KeyInterpolation::Step: return 0;
    case KeyInterpolation::EaseInOut: return u * u * (3 - 2 * u);
    default: return u;
    }
}

// One scalar channel of T (picked by get) at the located point.
template <class T, class Get>
float Channel(std::span<const Keyframe<T>> keys, const Segment& s, Get get) {
    const Keyframe<T>& a = keys[s.index];
    if (s.outside) return get(a.value);
    const Keyframe<T>& b = keys[s.index + 1];
    if (a.interpolation != KeyInterpolation::Cubic) {
        float w = Shape(a.interpolation, s.u);
        return get(a.value) + (get(b.value) - get(a.value)) * w;
    }
    // At the ends the missing neighbour is the end key itself: a one-sided slope there.
    const Keyframe<T>& before = s.index > 0 ? keys[s.index - 1] : a;
    const Keyframe<T>& after = s.index + 2 < keys.size() ? keys[s.index + 2] : b;
    return CubicValue(get(before.value), get(a.value), get(b.value), get(after.value), before.time, a.time, b.time,
                      after.time, s.u);
}

} // namespace

float Evaluate(std::span<const FloatKey> keys, float time) {
    if (keys.empty()) return 0;
    Segment s = Locate(keys, time);
    return Channel(keys, s, [](float v) { return v; });
}

Color Evaluate(std::span<const ColorKey> keys, float time) {
    if (keys.empty()) return {};
    Segment s = Locate(keys, time);
    // A cubic may overshoot; colours stay in range.
    return {Mathf::Clamp01(Channel(keys, s, [](const Color& c) { return c.r; })),
            Mathf::Clamp01(Channel(keys, s, [](const Color& c) { return c.g; })),
            Mathf::Clamp01(Channel(keys, s, [](const Color& c) { return c.b; })),
            Mathf::Clamp01(Channel(keys, s, [](const Color& c) { return c.a; }))};
}

} // namespace vf

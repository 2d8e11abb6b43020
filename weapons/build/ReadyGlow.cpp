#include "weapons/build/ReadyGlow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"

namespace vf {
namespace {

// Greys have equal channels; the ready colours have at least one channel full and one empty.
constexpr float kMinSaturation = 0.5f;

} // namespace

bool ReadyGlow::IsReadyColor(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    return color.a > 0.5f && high - low >= kMinSaturation;
}

void ReadyGlow::LateUpdate() {
    if (!lamp || !halo) return;
    const bool ready = lamp->isActiveAndEnabled() && IsReadyColor(lamp->color);
    halo->SetEnabled(ready);
    if (!ready) return;
    const float breath = 0.5f + 0.5f * std::sin(Time::unscaledTime() * kBreathsPerSecond * 2 * kPi);
    halo->color = lamp->color.WithAlpha(kLowAlpha + (kHighAlpha - kLowAlpha) * breath);
    halo->SetCircle(lamp->radius * kSizeOfLamp * (0.85f + 0.15f * breath));
}

} // namespace vf

/*
 * Maps a touched surface and a strength to a clip, volume and pitch, plus a second clip for heavy
 * hits on the head or weak point. It plays nothing and draws no random number, so equal inputs
 * give equal sounds.
 */
#include "core/hits/HitSound.h"

#include <algorithm>
#include <cmath>

#include "core/hits/HitImpact.h"
#include "platform/core/Math.h"

namespace vf {
namespace {

struct PitchRange {
    float light, heavy;
};

PitchRange PitchOf(HitSound::Surface surface) {
    switch (surface) {
    case HitSound::Surface::Weapon: return {1.08f, 0.92f};
    case HitSound::Surface::Head: return {1.12f, 0.98f};
    case HitSound::Surface::WeakPoint: return {0.94f, 0.80f};
    case HitSound::Surface::Limb: return {1.04f, 0.90f};
    }
    // Reached only by a value outside the enum; it leaves the pitch unchanged.
    return {1, 1};
}

} // namespace

// At strength 0.5 the volume is 0.55 + 0.45 x 0.5 = 0.775, and with four contacts it is halved to
// about 0.39. A contact count below 1 counts as 1.
HitSound HitSound::Choose(const HitSoundClips& clips, Surface surface, float strength, int variant, int contacts) {
    // Clamping does not reliably remove a NaN, so it is turned into the lightest hit first.
    const float s = std::isnan(strength) ? 0.0f : Mathf::Clamp01(strength);
    const int pick = std::clamp(variant, 0, 2);
    HitSound sound;
    sound.clip = surface == Surface::Weapon ? clips.clash[pick] : clips.body[pick];
    // Points of one touch sound at once; their sum should be about as loud as one.
    sound.volume = (kLightest + (1 - kLightest) * s) / std::sqrt(static_cast<float>(std::max(contacts, 1)));
    const PitchRange range = PitchOf(surface);
    // A head hit at strength 0.5 gives 1.12 - 0.14 x 0.5 = 1.05.
    sound.pitch = range.light + (range.heavy - range.light) * s;
    if (s >= HitImpact::kHeavy) {
        sound.layer = surface == Surface::Head ? clips.crack : surface == Surface::WeakPoint ? clips.thump : nullptr;
        if (sound.layer) sound.layerVolume = sound.volume * kLayerVolume;
    }
    return sound;
}

} // namespace vf

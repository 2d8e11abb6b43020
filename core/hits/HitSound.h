// The sound of one weapon contact, chosen by what was touched and how hard (the strength of
// HitImpact, 0 to 1):
//
//   touched        clip                    pitch, light -> heavy    layer on a heavy hit (HitImpact)
//   other weapon   clash 1..3              1.08 -> 0.92             none
//   head           body hit 1..3           1.12 -> 0.98             the crack
//   weak point     body hit 1..3           0.94 -> 0.80             the thump
//   limb           body hit 1..3           1.04 -> 0.90             none
//
// Heavier sounds deeper; the volume grows from kLightest to 1 with the strength and is shared out
// between the contact points of one touch, which sound together. The variant (0 to 2) is the
// game's random pick among the three clips, made by the caller. Presentation only.
#pragma once

#include "platform/audio/AudioClip.h"

namespace vf {

struct HitSoundClips {
    const AudioClip* clash[3] = {};
    const AudioClip* body[3] = {};
    const AudioClip* crack = nullptr;
    const AudioClip* thump = nullptr;
};

struct HitSound {
    enum class Surface { Weapon, Head, WeakPoint, Limb };
    static constexpr float kLightest = 0.55f;
    static constexpr float kLayerVolume = 0.8f;

    const AudioClip* clip = nullptr;
    float volume = 0;
    float pitch = 1;
    const AudioClip* layer = nullptr; // played with the clip, or none
    float layerVolume = 0;

    static HitSound Choose(const HitSoundClips& clips, Surface surface, float strength, int variant, int contacts);
};

} // namespace vf

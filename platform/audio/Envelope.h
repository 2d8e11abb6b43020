// Evaluates the attack-decay-sustain-release envelope of a layer over time. The Synth asks for the
// level of every sample; `gate` is how long the key is held (effects: attack + decay + hold).
#pragma once

#include "platform/audio/SoundRecipe.h"

namespace vf {

class EnvelopeShaper {
public:
    EnvelopeShaper(const Envelope& envelope, float gate);

    // Level in [0, 1] at t seconds after the start.
    float LevelAt(float t) const;
    float Gate() const { return gate_; }
    // Time after which the level stays 0.
    float Length() const;

    // The key-held time an effect layer uses when no note sets it.
    static float DefaultGate(const Envelope& envelope) { return envelope.attack + envelope.decay + envelope.hold; }

private:
    float HeldLevel(float t) const;
    float Fall(float x) const;

    Envelope envelope_;
    float gate_;
    float releaseFrom_;
};

} // namespace vf

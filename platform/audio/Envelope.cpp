#include "platform/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace vf {

EnvelopeShaper::EnvelopeShaper(const Envelope& envelope, float gate)
    : envelope_(envelope), gate_(std::max(gate, 0.0f)), releaseFrom_(HeldLevel(gate_)) {}

float EnvelopeShaper::Fall(float x) const {
    // 1 at x = 0 down to 0 at x = 1.
    float rest = 1.0f - std::clamp(x, 0.0f, 1.0f);
    if (envelope_.curve == 1.0f) return rest;
    if (envelope_.curve == 2.0f) return rest * rest;
    return std::pow(rest, envelope_.curve);
}

float EnvelopeShaper::HeldLevel(float t) const {
    const Envelope& e = envelope_;
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return e.sustain + (1.0f - e.sustain) * Fall(t / e.decay);
    return e.sustain;
}

float EnvelopeShaper::Length() const {
    // A percussive shape (no sustain) is silent once it has decayed, however long the key is held.
    float decayed = envelope_.attack + envelope_.decay;
    if (envelope_.sustain <= 0.0f && gate_ >= decayed) return decayed;
    return gate_ + envelope_.release;
}

float EnvelopeShaper::LevelAt(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < gate_) return HeldLevel(t);
    if (envelope_.release <= 0.0f) return 0.0f;
    return releaseFrom_ * Fall((t - gate_) / envelope_.release);
}

} // namespace vf

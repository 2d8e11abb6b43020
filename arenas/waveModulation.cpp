/*
 * Lets the x scale drift randomly, with Grow keeping its direction until a bound is passed.
 */
#include "arenas/waveModulation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace vf {

void waveModulation::Start() { Mod = transform()->localScale().x; }

void waveModulation::FixedUpdate() {
    if (Mod > 0.06f) Grow = false;
    if (Mod < 0.02f) Grow = true;
    // At most 0.0001 per step, so crossing from 0.02 to 0.06 takes at least 400 steps.
    Mod += Grow ? Random::Range(0.0f, 0.0001f) : Random::Range(-0.0001f, 0.0f);
    Vector3 scale = transform()->localScale();
    scale.x = Mod;
    transform()->SetLocalScale(scale);
}

} // namespace vf

// The critically damped smoothing step: moves a value toward a target over one time step so that,
// step after step, it arrives in about `smoothTime` seconds without overshooting. The slow motion
// eases the game's speed with it and the flying coins their overlay.
//
//   w = 2 / smoothTime, x = w dt, e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3)
//   c = current - target, t = (velocity + w c) dt
//   velocity' = (velocity - w t) e, result = target + (c + t) e
//   a result past the target is the target, with velocity 0
//
// There is no speed limit. A smoothTime of 0 or less counts as 0.0001 s, so the step stays finite.
#pragma once

namespace vf {

// Returns the new value; velocity is the smoothing state, carried from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace vf

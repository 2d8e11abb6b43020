#include "services/SmoothDamp.h"

#include <algorithm>

namespace vf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestTime = 0.0001f;
    const float omega = 2 / std::max(kShortestTime, smoothTime);
    const float x = omega * deltaTime;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Coming from below, a result above the target has passed it (and the other way round).
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace vf

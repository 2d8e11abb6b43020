// Game time of the current runtime. Inside a FixedUpdate hook, deltaTime() is the fixed step.
#pragma once

#include <cstdint>

namespace vf {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();          // scaled seconds since the runtime started
    static float unscaledTime();
    static float fixedTime();     // scaled seconds of the physics steps run so far
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static int64_t fixedStepCount();
    static bool inFixedTimeStep();
};

} // namespace vf

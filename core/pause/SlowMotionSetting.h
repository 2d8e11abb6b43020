// How the fight slows down while nobody touches a stick: the speed it eases to, how fast it eases
// in and back out, and whether the screen darkens on the way down.
#pragma once

namespace vf {

struct SlowMotionSetting {
    bool UsingSlowmtion = true;
    // Game speed while no stick is touched (1 is full speed).
    float slowMotionScale = 0.3f;
    // Smoothing times, in seconds: into slow motion, and back to full speed.
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.1f;
    bool UsingBlackScreen = true;
};

} // namespace vf

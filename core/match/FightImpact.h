// The fight's answer to heavy hits and to the knock-out, on top of the hits' own sparks: a camera
// shake and a hit-stop on heavy hits, and the knock-out beat (a flash over the fight, a few slowed
// frames, a sting and a shake) that the result waits for; then confetti over the winner.
//
// Presentation and real-time pacing only. The hit-stop and the slowed frames pace the runtime's
// frames (Runtime::PaceFrames) and only while someone watches them drawn: an unwatched run, as
// the simulator's, goes on frame for frame as before. Nothing here draws from the simulation's
// random source or touches a body.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace vf {

class Image;
struct HitImpact;

class FightImpact final : public Component {
public:
    static inline thread_local FightImpact* Instance = nullptr;

    // The result waits this long (real time) after the knock-out.
    static constexpr float kKnockOutBeatSeconds = 0.55f;
    static constexpr int kKnockOutSlowFrames = 8;
    static constexpr float kKnockOutPace = 0.3f;
    static constexpr float kFlashFadeSeconds = 0.3f;

    // A full-screen image over the fight, under the interface's texts; white, clear until a flash.
    Ref<Image> flash;
    const AudioClip* sting = nullptr;

    // Frames a hit holds the picture: none below a heavy hit, then 3 to 5 with the strength.
    static int HitStopFrames(float strength);
    // The flash's opacity at its start, full or calmed by the setting.
    static float FlashAlpha(bool knockOut, bool calm);
    // Whether frames are being drawn for someone (a device to draw on): pacing is for them only.
    static bool Watched();

    void OnHit(const HitImpact& hit);
    void KnockOut();
    // A burst of confetti over a point of the arena, in the winner's colour with gold and white.
    static void Celebrate(Vector2 at, Color side);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Flash(float alpha);

    int hitSubscription_ = 0;
    float flashAlpha_ = 0;
    float flashTime_ = 0;
};

} // namespace vf

// The rocket launcher, free to turn in the hand. While the stick is held it fires a small rocket
// every 60 steps with a kick back along the tube; its special, once ready (a rocket shows at the
// mouth), fires one slow heavy rocket that blows up where it lands. The recoil kicks the launcher
// back for five steps, or, aimed steeply down, lifts it and its fighter for ten: a rocket jump.
// The runtime drives it once per physics step.
#pragma once

#include "weapons/firearms/Firearm.h"

namespace vf {

class HingeJoint2D;

class Bazouka final : public Firearm {
public:
    static constexpr int kShotEvery = 60;
    static constexpr int kSpecialReload = 220;
    static constexpr int kFreedAt = 170;         // the launcher turns freely again
    static constexpr int kKickUntil = 215;       // the back kick lasts while Cooldown is above this
    static constexpr int kJumpUntil = 210;       // the rocket jump while Cooldown is above this
    static constexpr float kSteepDown = -0.7f;   // Power.y below this: the rocket jump
    static constexpr float kKick = 20, kJump = 35;
    static constexpr float kShotDamage = 0.15f;
    static constexpr float kRocketDamage = 0.04f, kBlastDamage = 0.08f; // the special's rocket and its blast
    static constexpr float kShotScale = 1.3f;

    std::vector<Ref<GameObject>> arrow; // the small rockets
    Ref<GameObject> SuperBullet;
    Ref<GameObject> SuperBlast; // where the special's rocket goes off
    Ref<GameObject> SuperShootParticle; // the back blast of the special
    Ref<HingeJoint2D> mainHing;         // the launcher's joint to the hand
    float SpeedBull = 0;
    float PowerRecul = 0;
    const AudioClip* PowerAbilityBigShot = nullptr;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace vf

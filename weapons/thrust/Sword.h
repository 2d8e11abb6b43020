// The sword's charged thrust: a full gauge (the line along the blade) and a released push send
// the blade lunging along the last push, flame at the hilt, until the gauge runs out; the gauge
// then refills a step at a time (recupstate, every 0.4 s). During a thrust the fighter's legs
// stride along with it. The runtime drives it once per physics step.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "core/match/SkillSource.h"
#include "platform/core/Ref.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class GameObject;
class Jambe;
class LineRenderer;
class Rigidbody2D;

class Sword final : public Component, public WeaponInput, public SkillSource {
public:
    static constexpr float SWORD_POWER_RANGE = -3.73f; // a full gauge
    static constexpr float INCREMENT_POWER = 0.35f;    // one refill
    static constexpr float kDrainPerStep = 0.07f;
    static constexpr int kThrustSteps = 100;
    static constexpr int kStickIgnoredFrom = 30; // RecupHit at or above this: the thrust steers itself
    static constexpr float kSpentHoldsUntil = -3.1f; // a spent gauge keeps the blade still above this

    bool IsPlayer2 = false;
    Ref<Rigidbody2D> rbSword;
    float speed2 = 20;         // the blade moves by Powerhit x speed2 units per second (10 on a full push)
    float Propulsion = 0;      // the gauge: SWORD_POWER_RANGE full, 0 empty
    Color Base;                // the gauge line's start colour when full
    Ref<GameObject> Gaz; // the thrust flame
    Ref<LineRenderer> SwordCharge;
    Ref<GameObject> Jambe1;
    Ref<GameObject> Jambe2;
    const AudioClip* PowerAbility = nullptr;
    Vector2 Powerhit; // twice the last non-zero raw input: the thrust
    int RecupHit = 0; // steps of thrust left
    bool zeroAtteintGaz = false; // the gauge ran out and has not been full since
    Ref<Jambe> Jambecode1;
    Ref<Jambe> Jambecode2;

    void Start() override;
    void FixedUpdate() override;
    void recupstate();
    // Ready on a full gauge after the warm-up, as a release would find it.
    SkillLook Skill() const override;

private:
    void ShowGauge();
};

} // namespace vf

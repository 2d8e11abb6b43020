// The hammer: steered by a force along the stick (maniment) rather than by the hand alone, and a
// charged swing: a full gauge (the line along the handle) and a released push spin the head
// round, flame at the butt and a shock area (KnockBack) around the head that throws the opponent
// off, until the gauge runs out. The gauge starts empty and refills a step at a time
// (recupstate, every 0.4 s). The runtime drives it once per physics step.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "core/match/SkillSource.h"
#include "platform/core/Ref.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class CircleCollider2D;
class GameObject;
class Jambe;
class LineRenderer;
class Rigidbody2D;

class Hammer final : public Component, public WeaponInput, public SkillSource {
public:
    static constexpr float kFullGauge = -3.4f;
    static constexpr float kRefill = 0.35f;
    static constexpr float kDrainPerStep = 0.07f;
    static constexpr int kThrustSteps = 100;
    static constexpr int kStickIgnoredFrom = 30;
    static constexpr float kKnockBackForce = 1035; // newtons, away from the head
    static constexpr float kKnockBackRadius = 1.1f;

    bool PlayerOneOrTwo = false; // true on fighter 2's
    Ref<Rigidbody2D> rbSword;
    // Forces are these times the fixed step (200 N each): a swing spins the head round about one
    // and a half turns with the fighter still on its feet; the steering keeps the head within about
    // 25 degrees of the stick.
    float speed2 = 10000;
    float maniment = 10000;
    float Propulsion = 0;  // the gauge: kFullGauge full, 0 empty
    Color Base;
    Ref<GameObject> Gaz;
    Ref<LineRenderer> SwordCharge;
    Ref<GameObject> Jambe1;
    Ref<GameObject> Jambe2;
    const AudioClip* PowerAbility = nullptr;
    Vector2 Powerhit;
    int RecupHit = 0;
    bool zeroAtteintGaz = false;
    Ref<Jambe> Jambecode1;
    Ref<Jambe> Jambecode2;
    Ref<GameObject> KnockBack; // the shock area, shown during a swing only
    Ref<CircleCollider2D> KnockBackTaille;

    void Start() override;
    void FixedUpdate() override;
    void recupstate();
    // Ready on a full gauge after the warm-up, as a release would find it.
    SkillLook Skill() const override;

private:
    void ShowGauge();
    void EndThrust();
};

} // namespace vf

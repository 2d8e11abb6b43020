// A two-player practice sword: steered straight by its side's stick (left for fighter 1, right
// for fighter 2) with the sword's charged thrust, and a contact reaction of its own that shoves
// whatever it strikes by the struck part's tag, sparking on hard hits; a clash with another
// weapon also takes the steering away for a while (choctime). It only works while `active` is
// set, except the contact reaction, which always shoves. No catalogue weapon carries it.
#pragma once

#include "platform/core/Component.h"
#include "core/match/SkillSource.h"
#include "platform/core/Ref.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class GameObject;
class LineRenderer;
class Rigidbody2D;

class EpeDoublePlayer final : public Component, public WeaponInput, public SkillSource {
public:
    static constexpr float kFullGauge = -3.4f;
    static constexpr float kRefill = 0.3f;
    static constexpr float kThrustFrom = -3.1f; // a thrust starts on a gauge at or below this
    static constexpr float kDrainPerStep = 0.07f;
    static constexpr int kThrustSteps = 100;
    static constexpr int kStickIgnoredFrom = 30;
    static constexpr int kMaxChocTime = 70;

    Vector2 Powerhit;
    float speed = 14;  // steering, units per second
    float speed2 = 8;  // thrust: Powerhit x speed2 units per second
    Ref<Rigidbody2D> rb;
    Ref<Rigidbody2D> rbautre; // the body struck last
    float chocpower = 150; // scales every shove: a 1 kg limb met at 12 units/s rebounds about 10 faster
    int choctime = 0;  // steps without steering left after a clash
    float Propulsion = 0;
    bool active = false;
    int RecupHit = 0;
    Ref<LineRenderer> SwordCharge;
    Ref<GameObject> collision; // hit sparks
    Ref<GameObject> Gaz;
    Color Base;
    bool zeroAtteintGaz = false;
    bool PlayerOneOrTwo = false;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& hit) override;
    void recupstate();
    // Ready while active, on a gauge a thrust can start from, after the warm-up.
    SkillLook Skill() const override;

private:
    void ShowGauge();
    void ReplaySparks(Vector2 at);
    void Shove(Vector2 force);
};

} // namespace vf

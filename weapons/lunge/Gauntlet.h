// The rocket gloves, on the glove of the weapon hand: both hands follow the stick while the
// fighter is on the ground (the other hand, AutreMain, led along). The skill fires both fists
// forward on jets for 29 steps, dragging the fighter along, then the gloves vanish and two punch
// projectiles fly off from them along the aim with a blast at the launch (KnockBack); the gloves
// are back 39 steps later and cannot hit meanwhile. The glove sprites are the ready sign: black
// while the fists reload, their own colours once ready again. The runtime drives it once per
// physics step.
#pragma once

#include "core/match/SkillSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class CircleCollider2D;
class GameObject;
class HingeJoint2D;
class PlayerDirection;
class Rigidbody2D;
class SpriteRenderer;

class Gauntlet final : public Component, public WeaponInput, public SkillSource {
public:
    static constexpr int kReload = 239;     // ready again when the counter is down to 1
    static constexpr int kSkillSteps = 150;
    static constexpr int kRocketUntil = 120; // the fists rocket while UltTime is above this
    static constexpr int kFistsFlyAt = 119, kGlovesBackAt = 80;
    static constexpr float kPunchImpulse = 25;
    static constexpr float kKnockBackForce = 1060; // newtons, away from the launch
    static constexpr float kKnockBackRadius = 1.1f;

    bool PlayerOneOrTwo = false;
    Vector2 power;      // the last push
    Ref<Rigidbody2D> rb; // this glove's body
    float speed = 18;     // units a second the fists rocket at (this glove a sixth slower)
    float speedMain = 6;  // the other hand follows the stick at this / 1.7 units a second
    int Cooldown = 0;
    Ref<PlayerDirection> Directionplayer;
    Ref<Rigidbody2D> AutreMain;  // the other hand
    Ref<GameObject> AutreGloves; // the other glove, on the other hand
    Ref<SpriteRenderer> imageGant, autreImageGant;
    int UltTime = 0;
    Ref<GameObject> Propulse1, Propulse2; // the jets
    Ref<GameObject> PunchJet1, PunchJet2; // the flying fists
    Ref<HingeJoint2D> BoomGrab;
    Ref<GameObject> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    const AudioClip* PowerAbility = nullptr;

    // Ready once the counter is down to 1 and past the warm-up, as the arming finds it; no gauge.
    SkillLook Skill() const override;

    void Start() override;
    void FixedUpdate() override;

private:
    void Gloves(Color color);
    void ShowGloves(bool shown);
    void Launch(GameObject* fist, Vector2 from);
    void AimJets();
    GameObject* thisGlove() const;
};

} // namespace vf

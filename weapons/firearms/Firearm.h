// What the guns and launchers share: the aim read every physics step (the weapon input rule) with
// the last aim kept in Power, the force that swings the weapon toward it, the counters of the
// special shot (Cooldown) and of the ordinary shots (CoolDownShoot), and the moves that place a
// pooled shot at the muzzle and launch it. Each weapon runs its own step order on top.
//
// Once the fight starts the weapon turns freely in the hand (the grip's limits are let go) and the
// aim pulls at the muzzle, so the barrel points along the stick. The weapon's frame for shots and
// recoil is its Muzzle: the point shots leave from, turned so
// that each weapon's launch vector (in the shot's own frame) points out of the barrel.
#pragma once

#include <vector>

#include "core/match/SkillSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;

class Firearm : public Component, public WeaponInput, public SkillSource {
public:
    bool PlayerOneOrTwo = false; // true on fighter 2's
    Ref<Rigidbody2D> rb;
    Vector2 Power;           // the last non-zero aim
    float maniment = 0;      // newton seconds per step of aim: the swing toward the stick
    float speed = 0;         // length factor of the recoil moves
    int Cooldown = 0;        // the special is available at 0 or less
    int CoolDownShoot = 0;   // steps since the last ordinary shot
    Ref<SpriteRenderer> gunsprite; // its tint is the ready sign
    Vector2 BulletSpeed;     // launch impulse in the shot's own frame
    float Speed = 0;
    Ref<Transform> Muzzle;
    const AudioClip* PowerAbility = nullptr;

    void Start() override;
    // Ready once the special has reloaded and the warm-up is over; a firearm has no gauge.
    SkillLook Skill() const override;

    // Steps from the start in which nothing is armed or fired.
    static constexpr int kWarmUpSteps = WeaponInput::kWarmUpSteps;

protected:
    // Whether the special's reload is over (Cooldown at 0 or less; the bow counts its own).
    virtual bool SpecialReloaded() const { return Cooldown <= 0; }
    // Reads the aim into direction (normalised) and keeps it in Power when it is not zero.
    void ReadAim();
    // The swing toward the aim: direction x maniment x the fixed step, at the muzzle.
    void AimForce();
    // Moves rb to its position + delta x the fixed step by the end of the step.
    void KinMove(Vector2 delta);
    void FreezeRotation();
    void ClearConstraints();
    void Tint(Color color);
    // Fighter 1's colour or fighter 2's.
    Color Side(Color one, Color two) const { return PlayerOneOrTwo ? two : one; }
    // Puts the shot at the muzzle, turned by `turn` degrees, shown and at rest.
    void Place(GameObject* shot, float turn = 0);
    // An impulse on the shot's body in the shot's own frame, or in the world.
    static void Launch(GameObject* shot, Vector2 localImpulse);
    static void LaunchWorld(GameObject* shot, Vector2 impulse);
    // The damage the shot's hit rule takes off (a share of it by the part touched).
    static void SetDamage(GameObject* shot, float damage);
    // A vector of the weapon's frame (the muzzle's) in the world.
    Vector2 FrameVector(Vector2 local) const;
};

} // namespace vf

// The boot weapon's kicking part, on the boot's own collider: its skill kicks the boot straight up
// and makes the kick live (GoOn): the boot's next contact with anything sets off a blast on the
// boot, turned as it is (ExplosionYoyo: flash, debris, sound and a shove of the other side,
// KnockBack). The kick stays live until that contact or until the reload ends. The boot's trail
// shows the side colour while the skill is ready and white while it reloads; the wielder's legs
// swing fast. No handling force.
// The aim is stored only once the counter is below 150 (YoyoPower).
// Killing surfaces treat the boot as a body part of its side (see WeaponBodyPart): it sits on its
// side's skill layer, 18 for fighter 1 and 19 for fighter 2. The runtime drives it once per
// physics step and tells it of its contacts.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "core/hits/WeaponBodyPart.h"
#include "core/match/SkillSource.h"
#include "weapons/skill/WeaponInput.h"

namespace vf {

class CircleCollider2D;
class GameObject;
class Jambe;
class ParticleSystem;
class Rigidbody2D;

class Boot final : public WeaponBodyPart, public WeaponInput, public SkillSource {
public:
    static constexpr int kReload = 200;
    static constexpr int kStoresAimBelow = 150;
    static constexpr int kSkillCounter = 30;
    static constexpr float kKickImpulse = 75;
    static constexpr float kLegSwing = 2000; // degrees a second
    static constexpr float kKnockBackForce = 1045; // newtons, away from the blast
    static constexpr float kKnockBackRadius = 1.61f;
    static constexpr Color kCyan{0, 1, 1}, kYellow{1, 1, 0};

    bool PlayerOneOrTwo = false;
    bool IsBlue = true;
    Ref<Rigidbody2D> rb; // the boot's body
    Ref<Jambe> vite, vite2;
    Ref<GameObject> YOYO; // carries the trail
    Ref<ParticleSystem> TrailYOYO;
    Ref<GameObject> ExplosionYoyo;
    bool GoOn = false; // the kick is live
    Ref<GameObject> KnockBack;
    Ref<CircleCollider2D> KnockBackTaille;
    const AudioClip* PowerAbility = nullptr;
    const AudioClip* PowerAbilityExplosion = nullptr;
    Vector2 YoyoPower;
    int yoyoPower = 0;
    int Cooldown = 0;

    // Ready once reloaded and past the warm-up; no gauge.
    SkillLook Skill() const override;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void TrailColor(Color color);
    void Kick();
};

} // namespace vf

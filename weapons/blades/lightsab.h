// The plasma sabre: every release switches it between one blade and a double blade (a second blade
// out of the back of the hilt) that hits and pushes harder than the sabre's own tuning, spins
// freely in the hand and is driven round by the stick; releases are at least 10 steps apart. Once a second (PowerRandom) a main sabre may
// charge a force power, shown at the hilt: lightning (a bolt that hurts along the aim for nine
// steps) or a force punch (a gust that throws the opponent along the aim); the next release lets
// it go. The sabre has no ready sign. The runtime drives it once per physics step (ReloadWeapon).
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"
#include "weapons/skill/ReloadWeapon.h"

namespace vf {

class CapsuleCollider2D;
class Collider2D;
class CollisionWeapon;
class GameObject;
class HingeJoint2D;

class lightsab final : public ReloadWeapon {
public:
    static constexpr int kReload = 10;
    static constexpr int kLightning = 3, kForcePunch = 5; // the rolls that charge a power
    static constexpr int kPowerRolls = 15;
    static constexpr float kDoubleDrive = 15; // impulse x the fixed step along the stick, double blade
    // The double blade hits and pushes harder than the one blade (the sabre's own tuning) in these
    // proportions: damage 0.03 to 0.068, pushes on a limb 15 to 20, a weak point 20 to 25, a weapon
    // 5 to 7.
    static constexpr float kDoubleDamage = 0.068f / 0.03f;
    static constexpr float kDoubleLimbPush = 20.0f / 15, kDoubleWeakPointPush = 25.0f / 20, kDoubleWeaponPush = 7.0f / 5;
    static constexpr float kDoubleLimit = 180; // degrees either way in the hand

    // A blade form: the blade's collider and how far the sabre turns in the hand.
    struct Form {
        Vector2 offset, size;
        JointAngleLimits2D limits;
    };

    bool MainSabre = true; // owns the switch and the powers; a copy that is not main only reloads
    bool DoubleActive = false;
    Ref<GameObject> AutreSabre;     // the one-blade glow
    Ref<GameObject> doubleSabreApp; // the double blade's look
    Ref<CapsuleCollider2D> blade;   // the blade's collider, resized by the form
    Form oneBlade, doubleBlade;     // doubleBlade.limits is set when the sabre starts
    Ref<CollisionWeapon> saberStat;
    Ref<HingeJoint2D> mainHing;
    Ref<GameObject> forceEclair, forceEclairPower; // lightning: charge sign and bolt
    Ref<GameObject> forcePunch, forcePunchPower;   // force punch: charge sign and gust
    int power = 0;
    bool powerAcitavtion = false; // a power is charged
    const AudioClip* PowerAbilityElectric = nullptr;
    const AudioClip* PowerAbilityForcePunch = nullptr;

    lightsab() : ReloadWeapon(kReload) { maniment = 400; }

    void Start() override;
    void FixedUpdate() override;
    // Once a second: may charge a power when none is.
    void PowerRandom();

protected:
    void FireSkill() override;

private:
    void TakeForm(bool twoBlades);
    void ReleasePower();
    static void Place(GameObject* power, Vector2 at, float angle);

    float damage_ = 0, limbPush_ = 0, weakPointPush_ = 0, weaponPush_ = 0; // the one blade's
};

} // namespace vf

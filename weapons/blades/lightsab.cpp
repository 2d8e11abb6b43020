/*
 * Keeps two tunings of one sabre; a main sabre swaps them when it fires and lets a charged force
 * power go in the same call. Start must run first, since it records the joint limits and hit
 * values that TakeForm later applies or scales. PowerRandom sets power and powerAcitavtion on its
 * own timer, FireSkill consumes them, and FixedUpdate switches the bolt's collider off later in
 * the reload.
 */
#include "weapons/blades/lightsab.h"

#include <cmath>

#include "core/hits/CollisionWeapon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

Collider2D* PowerCollider(GameObject* power) { return power ? power->GetComponent<Collider2D>() : nullptr; }

} // namespace

void lightsab::Start() {
    ReloadWeapon::Start();
    if (!mainHing) mainHing = GetComponent<HingeJoint2D>();
    if (!saberStat) saberStat = gameObject()->GetComponentInChildren<CollisionWeapon>(true);
    if (mainHing) oneBlade.limits = mainHing->limits();
    doubleBlade.limits = {-kDoubleLimit, kDoubleLimit};
    // These stay the one blade's values: TakeForm scales from them and not from the current
    // fields, so repeated switching doesn't compound the factors.
    if (saberStat) {
        damage_ = saberStat->DAMAGE;
        limbPush_ = saberStat->chocpowerMember;
        weakPointPush_ = saberStat->chocpowerSmallMember;
        weaponPush_ = saberStat->chocpowerWeapon;
    }
    if (MainSabre) InvokeRepeating([this] { PowerRandom(); }, 1, 1);
}

void lightsab::FixedUpdate() {
    // The double blade is driven round by the stick, at the sabre's own origin.
    if (DoubleActive && rb) rb->AddForceAtPosition(direction * kDoubleDrive * Time::fixedDeltaTime(), rb->position(), ForceMode2D::Impulse);
    CountDown();
    Handle(rb, maniment);
    ReadAim();
    TriggerWhenReloaded();
    // The bolt hurts until the next reload is nearly done.
    if (MainSabre && Cooldown == 1)
        if (Collider2D* bolt = PowerCollider(forceEclairPower)) bolt->SetEnabled(false);
    FireWhenReleased();
}

void lightsab::FireSkill() {
    if (!MainSabre) return;
    TakeForm(!DoubleActive);
    // The flag is cleared before the power is placed, so PowerRandom can charge a new one on its
    // next call even if the power's object is unset.
    if (powerAcitavtion) {
        powerAcitavtion = false;
        ReleasePower();
    }
}

void lightsab::TakeForm(bool twoBlades) {
    DoubleActive = twoBlades;
    const Form& form = twoBlades ? doubleBlade : oneBlade;
    if (blade) {
        blade->SetOffset(form.offset);
        blade->SetSize(form.size);
    }
    if (AutreSabre) {
        // The glow is brought to the sabre's position before it is shown, so it doesn't appear
        // where it was last left.
        if (!twoBlades) AutreSabre->transform()->SetPosition(transform()->position());
        AutreSabre->SetActive(!twoBlades);
    }
    if (doubleSabreApp) doubleSabreApp->SetActive(twoBlades);
    if (saberStat) {
        saberStat->DAMAGE = damage_ * (twoBlades ? kDoubleDamage : 1);
        saberStat->chocpowerMember = limbPush_ * (twoBlades ? kDoubleLimbPush : 1);
        saberStat->chocpowerSmallMember = weakPointPush_ * (twoBlades ? kDoubleWeakPointPush : 1);
        saberStat->chocpowerWeapon = weaponPush_ * (twoBlades ? kDoubleWeaponPush : 1);
    }
    if (mainHing) mainHing->SetLimits(form.limits);
}

void lightsab::Place(GameObject* power, Vector2 at, float angle) {
    power->transform()->SetPosition({at.x, at.y, power->transform()->position().z});
    power->transform()->SetEulerZ(angle);
}

// An aim of (0, 1) gives 90 degrees and (-1, 0) gives 180; a zero aim gives 0, along +x.
void lightsab::ReleasePower() {
    // Both powers lie along their own +x, turned to the aim.
    const float angle = std::atan2(Power.y, Power.x) * kRad2Deg;
    const Vector2 at = rb ? rb->position() : transform()->position().xy();
    if (power == kLightning && forceEclairPower) {
        if (forceEclair) forceEclair->SetActive(false);
        Place(forceEclairPower, at, angle);
        // Hiding and showing again restarts whatever the bolt begins in OnEnable, even if the last
        // bolt is still visible; the collider is enabled in between, so it goes live together with
        // the object.
        forceEclairPower->SetActive(false);
        if (Collider2D* bolt = PowerCollider(forceEclairPower)) bolt->SetEnabled(true);
        forceEclairPower->SetActive(true);
        SoundManager::PlayOneShot(PowerAbilityElectric, 0.7f);
    } else if (power == kForcePunch && forcePunchPower) {
        if (forcePunch) forcePunch->SetActive(false);
        Place(forcePunchPower, at, angle);
        if (Collider2D* gust = PowerCollider(forcePunchPower)) gust->SetEnabled(true);
        forcePunchPower->SetActive(true);
        SoundManager::PlayOneShot(PowerAbilityForcePunch, 0.8f);
    }
}

void lightsab::PowerRandom() {
    // A charged power is kept until it is released; rolling again would overwrite power while the
    // old sign is still lit.
    if (powerAcitavtion) return;
    power = Random::Range(0, kPowerRolls);
    if (power == kLightning) {
        if (forceEclair) forceEclair->SetActive(true);
        powerAcitavtion = true;
        SoundManager::PlayOneShot(PowerAbilityElectric, 0.2f);
    } else if (power == kForcePunch) {
        if (forcePunch) forcePunch->SetActive(true);
        powerAcitavtion = true;
        SoundManager::PlayOneShot(PowerAbilityForcePunch, 0.6f);
    }
}

} // namespace vf

#include "weapons/thrust/Sword.h"

#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/rig/Jambe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Sword::ShowGauge() {
    if (SwordCharge) SwordCharge->SetPosition(1, {0, Propulsion, 0});
}

SkillLook Sword::Skill() const {
    return {Propulsion <= SWORD_POWER_RANGE && timeFirsAtt > kWarmUpSteps, SkillLook::Share(Propulsion, SWORD_POWER_RANGE)};
}

void Sword::Start() {
    Propulsion = SWORD_POWER_RANGE;
    InvokeRepeating([this] { recupstate(); }, 0.7f, 0.4f);
    if (SwordCharge) Base = SwordCharge->startColor;
    if (Jambe1) Jambecode1 = Jambe1->GetComponent<Jambe>();
    if (Jambe2) Jambecode2 = Jambe2->GetComponent<Jambe>();
    if (IsPlayer2 && GameBegin::Instance && GameBegin::Instance->Character2)
        DirPlayer = GameBegin::Instance->Character2->playerDirection;
}

void Sword::recupstate() {
    if (Propulsion > SWORD_POWER_RANGE) Propulsion -= INCREMENT_POWER;
    else Propulsion = SWORD_POWER_RANGE;
    ShowGauge();
}

void Sword::FixedUpdate() {
    // The legs stride along the thrust of the previous step.
    if (Jambecode1) Jambecode1->WeaponMoove = Powerhit;
    if (Jambecode2) Jambecode2->WeaponMoove = Powerhit;

    // Input: a young thrust keeps its own course.
    if (RecupHit >= kStickIgnoredFrom) direction = Powerhit / 2;
    else ReadInput(IsPlayer2);
    if (direction.Magnitude() != 0) Powerhit = direction * 2;
    direction = direction.Normalized();

    // Arm and release.
    ReleaseTrigger();
    ++timeFirsAtt;

    // A spent gauge keeps the blade still until it has filled again.
    if (Propulsion <= SWORD_POWER_RANGE && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        if (SwordCharge) SwordCharge->startColor = Base;
    }
    if (zeroAtteintGaz && Propulsion > kSpentHoldsUntil) Powerhit = {};

    // A thrust burns the gauge while it drives the blade; between thrusts the gauge only fills.
    if (RecupHit > 0) {
        --RecupHit;
        if (Propulsion <= 0) {
            Propulsion += kDrainPerStep;
            ShowGauge();
            if (rbSword) rbSword->MovePosition(rbSword->position() + Powerhit * speed2 * Time::fixedDeltaTime());
        } else {
            Powerhit = {};
            Propulsion = 0;
            if (Gaz) Gaz->SetActive(false);
            zeroAtteintGaz = true;
        }
    }

    // A release on a full gauge starts a thrust.
    if (directionChosen) {
        ShowGauge();
        if (Propulsion <= SWORD_POWER_RANGE && timeFirsAtt > kWarmUpSteps) {
            RecupHit = kThrustSteps;
            if (Gaz) Gaz->SetActive(true);
            if (SwordCharge) SwordCharge->startColor = Color::Black();
            SkillFired(PowerAbility, IsPlayer2);
        }
        directionChosen = false;
    }
}

} // namespace vf

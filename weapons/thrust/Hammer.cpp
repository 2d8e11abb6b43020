#include "weapons/thrust/Hammer.h"

#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/rig/Jambe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Hammer::ShowGauge() {
    if (SwordCharge) SwordCharge->SetPosition(1, {0, Propulsion, 0});
}

void Hammer::Start() {
    InvokeRepeating([this] { recupstate(); }, 0.7f, 0.4f);
    if (SwordCharge) Base = SwordCharge->startColor;
    if (Jambe1) Jambecode1 = Jambe1->GetComponent<Jambe>();
    if (Jambe2) Jambecode2 = Jambe2->GetComponent<Jambe>();
    if (PlayerOneOrTwo && GameBegin::Instance && GameBegin::Instance->Character2)
        DirPlayer = GameBegin::Instance->Character2->playerDirection;
    if (KnockBack)
        if (auto* effector = KnockBack->GetComponent<PointEffector2D>()) effector->forceMagnitude = kKnockBackForce;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockBackRadius);
}

void Hammer::recupstate() {
    if (Propulsion > kFullGauge) Propulsion -= kRefill;
    else Propulsion = kFullGauge;
    ShowGauge();
}

void Hammer::EndThrust() {
    Powerhit = {};
    Propulsion = 0;
    if (Gaz) Gaz->SetActive(false);
    if (KnockBack) KnockBack->SetActive(false);
    zeroAtteintGaz = true;
}

SkillLook Hammer::Skill() const {
    return {Propulsion <= kFullGauge && timeFirsAtt > kWarmUpSteps, SkillLook::Share(Propulsion, kFullGauge)};
}

void Hammer::FixedUpdate() {
    // The legs stride along the swing of the previous step.
    if (Jambecode1) Jambecode1->WeaponMoove = Powerhit;
    if (Jambecode2) Jambecode2->WeaponMoove = Powerhit;

    // Input: a young swing keeps its own course.
    if (RecupHit >= kStickIgnoredFrom) direction = Powerhit / 2;
    else ReadInput(PlayerOneOrTwo);
    if (direction.Magnitude() != 0) Powerhit = direction * 2;
    direction = direction.Normalized();

    // Arm and release.
    ReleaseTrigger();
    ++timeFirsAtt;

    // A spent gauge holds the swing until it is full again.
    if (Propulsion > kFullGauge && zeroAtteintGaz) Powerhit = {};
    if (Propulsion <= kFullGauge && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        if (SwordCharge) SwordCharge->startColor = Base;
    }

    // Steering between swings; a swing burns the gauge and spins the head round.
    const float dt = Time::fixedDeltaTime();
    if (RecupHit <= 0) {
        if (rbSword) rbSword->AddForce(direction * maniment * dt);
    } else {
        --RecupHit;
        if (Propulsion <= 0) {
            Propulsion += kDrainPerStep;
            ShowGauge();
            if (rbSword && Powerhit.x < 0) rbSword->AddRelativeForce(Vector2{0, speed2} * dt);
            if (rbSword && Powerhit.x > 0) rbSword->AddRelativeForce(Vector2{0, -speed2} * dt);
        } else {
            EndThrust();
        }
    }

    // A release on a full gauge starts a swing.
    if (directionChosen) {
        ShowGauge();
        if (Propulsion <= kFullGauge && timeFirsAtt > kWarmUpSteps) {
            RecupHit = kThrustSteps;
            if (Gaz) {
                // The jet blows against the way the head is driven round.
                Gaz->transform()->SetLocalEulerZ(Powerhit.x < 0 ? -90.0f : 90.0f);
                Gaz->SetActive(true);
            }
            if (KnockBack) KnockBack->SetActive(true);
            if (SwordCharge) SwordCharge->startColor = Color::Black();
            SkillFired(PowerAbility, PlayerOneOrTwo);
        }
        directionChosen = false;
    }
}

} // namespace vf

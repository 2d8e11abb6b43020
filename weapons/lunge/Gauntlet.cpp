/*
 * Runs the gloves on two counters: Cooldown decides when a punch may be armed, and UltTime steps
 * through the punch itself. FixedUpdate arms on a pushed stick, fires once the stick is back at
 * zero, then moves the gloves, swaps them for the flying fists and brings them back as UltTime
 * falls. The last stick direction that was not zero stays in power, which aims the gloves, jets
 * and fists after the stick is let go.
 */
#include "weapons/lunge/Gauntlet.h"

#include <cmath>

#include "core/control/PlayerDirection.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

void Move(Rigidbody2D* body, Vector2 by) {
    if (body) body->MovePosition(body->position() + by);
}

} // namespace

void Gauntlet::Start() {
    if (KnockBack)
        if (auto* effector = KnockBack->GetComponent<PointEffector2D>()) effector->forceMagnitude = kKnockBackForce;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockBackRadius);
    if (BoomGrab) BoomGrab->SetEnabled(true);
    rb = GetComponent<Rigidbody2D>();
    if (PlayerOneOrTwo && GameBegin::Instance && GameBegin::Instance->Character2)
        DirPlayer = GameBegin::Instance->Character2->playerDirection;
}

SkillLook Gauntlet::Skill() const { return {Cooldown <= 1 && timeFirsAtt > kWarmUpSteps}; }

GameObject* Gauntlet::thisGlove() const { return imageGant ? imageGant->gameObject() : nullptr; }

void Gauntlet::Gloves(Color color) {
    for (SpriteRenderer* glove : {imageGant.Get(), autreImageGant.Get()})
        if (glove) glove->color = color;
}

// A hidden glove neither shows nor hits.
void Gauntlet::ShowGloves(bool shown) {
    for (SpriteRenderer* glove : {imageGant.Get(), autreImageGant.Get()})
        if (glove) glove->SetEnabled(shown);
    // This hand's glove object is reached through its sprite, so without imageGant its collider is
    // left as it is.
    for (GameObject* glove : {thisGlove(), AutreGloves.Get()})
        if (auto* collider = glove ? glove->GetComponent<Collider2D>() : nullptr) collider->SetEnabled(shown);
}

void Gauntlet::Launch(GameObject* fist, Vector2 from) {
    if (!fist) return;
    fist->transform()->SetPosition({from.x, from.y, 0});
    // An aim of (0, 1) turns the fist to 90 degrees, its own x pointing along the flight.
    fist->transform()->SetEulerZ(std::atan2(power.y, power.x) * kRad2Deg);
    fist->SetActive(true);
    if (auto* body = fist->GetComponent<Rigidbody2D>()) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->AddForce(power * kPunchImpulse, ForceMode2D::Impulse);
    }
}

// The jets blow against the way the fists go.
void Gauntlet::AimJets() {
    // An aim of (0, 1) gives -90 degrees, straight down.
    const float back = std::atan2(-power.y, -power.x) * kRad2Deg;
    for (GameObject* jet : {Propulse1.Get(), Propulse2.Get()}) {
        if (!jet) continue;
        jet->SetActive(true);
        jet->transform()->SetEulerZ(back);
    }
}

void Gauntlet::FixedUpdate() {
    ++timeFirsAtt;
    const float dt = Time::fixedDeltaTime();
    // Comes before ReadInput, so the hand is led by the direction left from the step before.
    if (Directionplayer && Directionplayer->ColTime > 0) Move(AutreMain, direction * (speedMain / 1.7f) * dt);

    ReadInput(PlayerOneOrTwo);
    direction = direction.Normalized();
    if (direction.SqrMagnitude() != 0) power = direction;
    const float length = direction.Magnitude();
    if (length > kArmLength && timeFirsAtt > kWarmUpSteps && Cooldown <= 1) PowerhitReady = true;
    if (length == 0 && PowerhitReady && !JoystickOnZero) {
        directionChosen = true;
        PowerhitReady = false;
        Gloves(Color::Black());
    }

    if (directionChosen) {
        SkillFired(PowerAbility, PlayerOneOrTwo);
        directionChosen = false;
        UltTime = kSkillSteps;
        Cooldown = kReload;
    } else if (Cooldown > 0) {
        // The firing step sets 239 without counting, so the gloves turn white 238 steps later, at
        // 1, which the arming test above accepts from the next step on.
        --Cooldown;
        if (Cooldown == 1) Gloves(Color::White());
    }

    if (UltTime <= 0) return;
    // The firing step already counts down to 149, so the rocket part covers 149 to 121, which is
    // 29 steps. Nothing happens at 120, and the fists leave at 119.
    --UltTime;
    if (UltTime > kRocketUntil) {
        Move(AutreGloves ? AutreGloves->GetComponent<Rigidbody2D>() : nullptr, power * speed * dt);
        Move(rb, power * (speed / 1.2f) * dt);
        AimJets();
    }
    if (UltTime == kFistsFlyAt) {
        ShowGloves(false);
        // The punch fists are hidden too, so that Launch switches them on afresh even if one is
        // still out from the last punch.
        for (GameObject* hidden : {Propulse1.Get(), Propulse2.Get(), PunchJet1.Get(), PunchJet2.Get()})
            if (hidden) hidden->SetActive(false);
        Launch(PunchJet1, transform()->position().xy());
        // Without another glove both fists start from this one.
        Launch(PunchJet2, (AutreGloves ? AutreGloves->transform() : transform())->position().xy());
        if (KnockBack) {
            // Switched off and on again so that a blast still active from before starts anew.
            KnockBack->SetActive(false);
            KnockBack->SetActive(true);
        }
    }
    if (UltTime == kGlovesBackAt) ShowGloves(true);
}

} // namespace vf

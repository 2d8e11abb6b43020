/*
 * Turns one stick into blade movement and a charged thrust, and shoves struck bodies from the
 * physics callback. Propulsion ties the parts together: it runs from 0 when empty down to
 * kFullGauge, so refilling subtracts and a thrust adds. Each active step reads the input, updates
 * the trigger, burns a running thrust, steers, and only then looks at a release. Collisions feed
 * back into this through choctime, which holds off the steering.
 */
#include "weapons/thrust/EpeDoublePlayer.h"

#include <algorithm>

#include "core/hits/Tags.h"
#include "core/match/MatchStats.h"
#include "core/sticks/DualJoystickTouchContoller.h"
#include "core/sticks/LeftJoystick.h"
#include "core/sticks/RightJoystick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void EpeDoublePlayer::ShowGauge() {
    if (SwordCharge) SwordCharge->SetPosition(1, {0, Propulsion, 0});
}

void EpeDoublePlayer::Start() {
    InvokeRepeating([this] { recupstate(); }, 0.7f, 0.4f);
    if (SwordCharge) Base = SwordCharge->startColor;
}

void EpeDoublePlayer::recupstate() {
    // The repeat set up in Start runs on regardless, so the gauge simply holds its value while
    // inactive.
    if (!active) return;
    // From empty, eleven refills reach -3.3, already enough for a thrust; the twelfth overshoots
    // to -3.6 and the next call sets -3.4.
    if (Propulsion <= kFullGauge) Propulsion = kFullGauge;
    else Propulsion -= kRefill;
    ShowGauge();
}

SkillLook EpeDoublePlayer::Skill() const {
    return {active && Propulsion <= kThrustFrom && timeFirsAtt > kWarmUpSteps, SkillLook::Share(Propulsion, kFullGauge)};
}

void EpeDoublePlayer::FixedUpdate() {
    if (!active) return;

    // Input: this side's stick straight, or the thrust's own course while it is young.
    if (RecupHit >= kStickIgnoredFrom) {
        // Half of Powerhit, because the doubling below then gives back the same Powerhit and the
        // course holds.
        direction = Powerhit / 2;
    } else {
        DualJoystickTouchContoller* sticks = DualJoystickTouchContoller::Instance;
        JoystickBase* stick = !sticks ? nullptr
                              : PlayerOneOrTwo ? static_cast<JoystickBase*>(sticks->rightJoystick)
                                               : static_cast<JoystickBase*>(sticks->leftJoystick);
        direction = stick ? stick->inputVector.xy() : Vector2{};
    }
    if (direction.Magnitude() != 0) Powerhit = direction * 2;
    // Powerhit has already taken the push's strength; steering keeps only the heading.
    direction = direction.Normalized();

    // Arm and release; there is no touch test (JoystickOnZero stays false).
    ReleaseTrigger();
    ++timeFirsAtt;

    // A refilled gauge clears the spent mark.
    if (Propulsion <= kFullGauge && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        if (SwordCharge) SwordCharge->startColor = Base;
    }

    // A thrust burns the gauge while it drives the blade, as the sword's does.
    const float dt = Time::fixedDeltaTime();
    if (RecupHit > 0) {
        --RecupHit;
        if (Propulsion <= 0) {
            // Leaving refills aside, a full gauge passes zero after 49 steps (3.4 / 0.07 is about
            // 48.6), and the following step ends the thrust.
            Propulsion += kDrainPerStep;
            ShowGauge();
            if (rb) rb->MovePosition(rb->position() + Powerhit * speed2 * dt);
        } else {
            Powerhit = {};
            Propulsion = 0;
            if (Gaz) Gaz->SetActive(false);
            zeroAtteintGaz = true;
        }
    }

    // Steering, unless a clash took it away.
    if (choctime < 1) {
        if (RecupHit < kStickIgnoredFrom + 1 && rb) rb->MovePosition(rb->position() + direction * speed * dt);
    } else {
        --choctime;
    }

    // A release on a full enough gauge starts a thrust.
    if (directionChosen) {
        ShowGauge();
        if (Propulsion <= kThrustFrom && timeFirsAtt > kWarmUpSteps) {
            // The burn above has already run, so the blade first lunges on the next step.
            RecupHit = kThrustSteps;
            if (Gaz) Gaz->SetActive(true);
            if (SwordCharge) SwordCharge->startColor = Color::Black();
            MatchStats::SkillFired(PlayerOneOrTwo);
        }
        // Cleared even when no thrust began, so a release on too low a gauge is dropped, not saved
        // up.
        directionChosen = false;
    }
}

void EpeDoublePlayer::ReplaySparks(Vector2 at) {
    if (!collision) return;
    // Moves the sparks in the plane but keeps their own depth.
    collision->transform()->SetPosition({at.x, at.y, collision->transform()->position().z});
    collision->SetActive(false);
    collision->SetActive(true);
}

void EpeDoublePlayer::Shove(Vector2 force) {
    if (rbautre) rbautre->AddForce(force);
}

void EpeDoublePlayer::OnCollisionEnter2D(const Collision2D& hit) {
    if (!hit.gameObject) return;
    const float v = hit.relativeVelocity.Magnitude();
    const Vector2 at = transform()->position().xy();
    auto sparksShowing = [this] { return collision && collision->activeSelf(); };

    if (hit.gameObject->CompareTag(Tags::arme)) {
        // A clash at 12 units/s costs 8 steps of steering, and the cap is met from 105; a new
        // clash replaces what was left of the last.
        choctime = std::min(Mathf::RoundToInt(v / 1.5f), kMaxChocTime);
        for (const ContactPoint2D& contact : hit.contacts) {
            if (v > 15 && !sparksShowing()) ReplaySparks(contact.point);
            rbautre = hit.rigidbody;
            // Normalized, so the distance to the contact does not matter here; in the other
            // branches a contact farther from the weapon's origin shoves harder.
            Shove((contact.point - at).Normalized() * (v + chocpower));
        }
    } else if (hit.gameObject->CompareTag(Tags::pointfaible)) {
        for (const ContactPoint2D& contact : hit.contacts) {
            if (v / 7 > 5 && !sparksShowing()) ReplaySparks(contact.point);
            rbautre = hit.rigidbody;
            Shove((contact.point - at) * ((v / 7) * chocpower));
        }
    } else if (hit.gameObject->CompareTag(Tags::membre) || hit.gameObject->CompareTag(Tags::tete)) {
        const bool head = hit.gameObject->CompareTag(Tags::tete);
        for (const ContactPoint2D& contact : hit.contacts) {
            float f = head ? v / 10 + 6.5f : v / 15 + 5.5f;
            // A limb met at 12 units/s gives 6.3, a head 7.7. The first contact lights the sparks,
            // so further contacts of the same hit count half.
            if (sparksShowing()) f /= 2;
            else ReplaySparks(contact.point);
            rbautre = hit.rigidbody;
            Shove((contact.point - at) * (f * chocpower));
        }
        if (head) choctime = std::min(choctime, kMaxChocTime);
    }
}

} // namespace vf

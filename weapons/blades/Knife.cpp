/*
 * Runs a series of slashes: each throws the copy, shoves with KnockBack and starts a trace, with a
 * short gap between slashes and the full reload after the last. FixedUpdate counts Cooldown down,
 * lets the trigger go only when it has run out, fires, and then moves the trace, so a new slash's
 * trace is already followed in its first step.
 */
#include "weapons/blades/Knife.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Knife::Start() {
    ReloadWeapon::Start();
    if (KnockBack)
        if (auto* effector = KnockBack->GetComponent<PointEffector2D>()) effector->forceMagnitude = kKnockBackForce;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockBackRadius);
}

void Knife::FixedUpdate() {
    ++timeFirsAtt;
    --Cooldown;
    ReadAimStoredBelow(YoyoPower, kStoresAimBelow);
    if (Cooldown <= 0) ReleaseTrigger();
    if (directionChosen) {
        // Cleared before firing, so one choice gives one slash.
        directionChosen = false;
        SkillFired(PowerAbility, PlayerOneOrTwo);
        FireSkill();
    }
    FollowTrace();
    if (Cooldown <= 0) ShowSign(SideColor());
}

// Where the trace meets the knife, in the trace's own units.
Vector3 Knife::TracePoint() const {
    Vector3 at = transform()->position();
    return TraceKnife->transform()->InverseTransformPoint({at.x, at.y, 0});
}

void Knife::Throw() {
    // One copy serves all slashes: while it is still flying, the slash goes on without a throw.
    if (!SliceKnife || SliceKnife->activeSelf()) return;
    SliceKnife->transform()->SetPosition(transform()->position());
    SliceKnife->transform()->SetEulerZ(transform()->eulerZ());
    SliceKnife->SetActive(true);
    if (auto* body = SliceKnife->GetComponent<Rigidbody2D>()) {
        // Clears what the last flight left, so the impulse alone sets the speed: impulse divided
        // by mass.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->AddForce(YoyoPower * kThrowImpulse, ForceMode2D::Impulse);
    }
}

void Knife::FireSkill() {
    Throw();
    ++numberOfUlt;
    Cooldown = kSlashGap;
    if (KnockBack) {
        // Off first, as activating an object that is still on would not start a new shove.
        KnockBack->SetActive(false);
        KnockBack->SetActive(true);
    }
    if (TraceKnife) {
        TraceKnife->gameObject()->SetActive(true);
        TraceKnife->SetPosition(0, TracePoint());
        // Both ends start at the knife; FollowTrace then moves only point 1, stretching the line
        // from where the slash began.
        TraceKnife->SetPosition(1, TracePoint());
        TraceKnife->startWidth = 1;
        TraceKnife->endWidth = 1;
        timeSlach = kTraceFollows;
    }
    if (numberOfUlt >= kSlashes) {
        ShowSign(Color::White());
        // Replaces the gap set above, so the order of the two matters.
        Cooldown = Reload();
        numberOfUlt = 0;
    }
}

void Knife::FollowTrace() {
    if (!TraceKnife) return;
    if (timeSlach > 0) {
        --timeSlach;
        TraceKnife->SetPosition(1, TracePoint());
    }
    if (TraceKnife->endWidth > 0) {
        TraceKnife->endWidth -= 0.05f;
        // The start thins slightly faster: after 18 steps it is 1 - 0.918 = 0.082, below 0.1, and
        // the trace is hidden.
        TraceKnife->startWidth -= 0.051f;
        if (TraceKnife->startWidth < 0.1f) TraceKnife->gameObject()->SetActive(false);
    }
}

} // namespace vf

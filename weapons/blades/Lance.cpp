/*
 * Each physics step advances the counters, steers the body and reads the aim, then may start the
 * skill and move the head, with Cooldown deciding which phase the weapon is in. A release sets
 * Cooldown to the full reload before the stroke test, so the first stroke step falls on the
 * release step itself. With a reload of 200, Stroke runs while the counter goes from 200 down to
 * 131.
 */
#include "weapons/blades/Lance.h"

#include "core/match/MatchStats.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {

void Lance::Start() {
    ReloadWeapon::Start();
    SetAnchor(kRestAnchor);
}

void Lance::SetAnchor(float y) {
    anchor_ = y;
    if (JointManche) JointManche->SetLocalPosition({(y - kRestAnchor) * headFacing, 0, 0});
}

void Lance::FixedUpdate() {
    ++timeFirsAtt;
    --yoyoPower;
    --Cooldown;
    Handle(rb, speed);
    ReadAimStoredBelow(YoyoPower, kStoresAimBelow);
    if (Cooldown <= 0) {
        ReleaseTrigger();
        ShowSign(SideColor());
    }
    if (directionChosen) {
        directionChosen = false;
        MatchStats::SkillFired(PlayerOneOrTwo); // the strokes sound, not the release
        FireSkill();
    }
    if (Cooldown > kStrokesUntil) Stroke();
    if (Cooldown == kStrokesUntil) {
        SetAnchor(kRestAnchor);
        AvantArriere = false;
        if (rb) rb->SetConstraints(RigidbodyConstraints2D::None);
    }
}

void Lance::FireSkill() {
    yoyoPower = kSkillCounter;
    Cooldown = Reload();
    ShowSign(Color::White());
    if (rb) rb->SetConstraints(rb->constraints() | RigidbodyConstraints2D::FreezeRotation);
}

// The limits are tested after the move, so the head may pass either one by part of a step before
// it turns; AvantArriere then carries the new direction into the next step.
void Lance::Stroke() {
    if (AvantArriere) {
        SetAnchor(anchor_ - NewAnchorSpeed / 1.5f);
        avant = false;
    } else {
        SetAnchor(anchor_ + NewAnchorSpeed);
        if (rb) rb->AddForce(YoyoPower * kStrokePush * speed * Time::fixedDeltaTime());
        if (!avant) {
            SoundManager::PlayOneShot(PowerAbility, 1);
            avant = true;
        }
    }
    if (anchor_ > kOutAnchor) AvantArriere = true;
    if (anchor_ < kRestAnchor) AvantArriere = false;
}

} // namespace vf

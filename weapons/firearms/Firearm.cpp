/*
 * Supplies the steps the weapons build on: ReadAim must run before AimForce, which uses the
 * direction it leaves, and Place before Launch, which pushes the shot in the frame Place has
 * turned. Shots are reused, so Place also wipes the motion of their last flight. The helpers skip
 * a missing body, sprite or shot, and a missing Muzzle falls back to the weapon's own transform or
 * body.
 */
#include "weapons/firearms/Firearm.h"

#include "core/hits/CollisionWeapon.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Firearm::Start() {
    rb = GetComponent<Rigidbody2D>();
    // Held loosely once the fight is on: the aim, pulling at the muzzle, points the barrel where
    // the stick points whatever the forearm's angle.
    if (auto* grip = GetComponent<HingeJoint2D>()) grip->SetUseLimits(false);
    // Only fighter 2's weapon looks its direction up here; fighter 1's keeps the one it was given
    // when attached.
    if (PlayerOneOrTwo && GameBegin::Instance && GameBegin::Instance->Character2)
        DirPlayer = GameBegin::Instance->Character2->playerDirection;
}

SkillLook Firearm::Skill() const { return {SpecialReloaded() && timeFirsAtt > kWarmUpSteps}; }

void Firearm::ReadAim() {
    ReadInput(PlayerOneOrTwo);
    direction = direction.Normalized();
    if (direction.Magnitude() != 0) Power = direction;
}

void Firearm::AimForce() {
    if (!rb) return;
    Vector2 at = Muzzle ? Muzzle->position().xy() : rb->position();
    // Let go, the loose grip still keeps the barrel where it last aimed.
    Vector2 pull = direction.Magnitude() != 0 ? direction : Power;
    // Applied away from the body's centre, the pull turns the weapon as well as moving it.
    rb->AddForceAtPosition(pull * maniment * Time::fixedDeltaTime(), at);
}

void Firearm::KinMove(Vector2 delta) {
    if (rb) rb->MovePosition(rb->position() + delta * Time::fixedDeltaTime());
}

void Firearm::FreezeRotation() {
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

void Firearm::ClearConstraints() {
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::None);
}

void Firearm::Tint(Color color) {
    if (gunsprite) gunsprite->color = color;
}

void Firearm::Place(GameObject* shot, float turn) {
    if (!shot) return;
    Transform* from = Muzzle ? Muzzle.Get() : transform();
    Vector3 at = from->position();
    // The shot keeps its own z, so its depth does not follow the muzzle's.
    shot->transform()->SetPosition({at.x, at.y, shot->transform()->position().z});
    shot->transform()->SetEulerZ(from->eulerZ() + turn);
    shot->SetActive(true);
    if (auto* body = shot->GetComponent<Rigidbody2D>()) {
        // Launch adds an impulse to whatever motion is there, so a reused shot must start from
        // zero to leave at the same speed each time.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

void Firearm::Launch(GameObject* shot, Vector2 localImpulse) {
    if (auto* body = shot ? shot->GetComponent<Rigidbody2D>() : nullptr)
        body->AddRelativeForce(localImpulse, ForceMode2D::Impulse);
}

void Firearm::LaunchWorld(GameObject* shot, Vector2 impulse) {
    if (auto* body = shot ? shot->GetComponent<Rigidbody2D>() : nullptr) body->AddForce(impulse, ForceMode2D::Impulse);
}

void Firearm::SetDamage(GameObject* shot, float damage) {
    if (auto* hit = shot ? shot->GetComponent<CollisionWeapon>() : nullptr) hit->DAMAGE = damage;
}

Vector2 Firearm::FrameVector(Vector2 local) const {
    return (Muzzle ? Muzzle.Get() : transform())->TransformDirection(local);
}

} // namespace vf

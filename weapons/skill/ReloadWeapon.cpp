/*
 * Turns a held and released stick into one skill shot per reload. The steps pass their results on
 * through direction, Cooldown and directionChosen, which the trigger sets and FireWhenReleased
 * clears. Derived weapons supply the shot and may hook in timers and phases.
 */
#include "weapons/skill/ReloadWeapon.h"

#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void ReloadWeapon::Start() {
    if (!rb) rb = GetComponent<Rigidbody2D>();
    ShowSign(ReadyColor());
    if (PlayerOneOrTwo && GameBegin::Instance && GameBegin::Instance->Character2)
        DirPlayer = GameBegin::Instance->Character2->playerDirection;
}

void ReloadWeapon::TakeSide(const WeaponMount& mount) {
    PlayerOneOrTwo = mount.playerTwo;
    isBlue = !mount.playerTwo;
    if (mount.character) DirPlayer = mount.character->playerDirection;
}

void ReloadWeapon::FixedUpdate() {
    CountDown();
    Handle(HandledBody(), maniment);
    ReadAim();
    TriggerWhenReloaded();
    Timers();
    FireWhenReleased();
    Phases();
}

Rigidbody2D* ReloadWeapon::HandledBody() const { return rb; }

SkillLook ReloadWeapon::Skill() const { return {Cooldown <= 0 && timeFirsAtt > kWarmUpSteps}; }

void ReloadWeapon::CountDown() {
    ++timeFirsAtt;
    --Cooldown;
}

void ReloadWeapon::Handle(Rigidbody2D* body, float factor) {
    if (body) body->AddForce(direction * factor * Time::fixedDeltaTime());
}

void ReloadWeapon::ReadAim() {
    ReadInput(PlayerOneOrTwo);
    // Any real push becomes length 1, so the computer's aim / 4 steers as hard as a full stick.
    direction = direction.Normalized();
    if (direction.SqrMagnitude() != 0) Power = direction;
}

void ReloadWeapon::ReadAimStoredBelow(Vector2& stored, int storesBelow) {
    ReadInput(PlayerOneOrTwo);
    direction = direction.Normalized();
    // With storesBelow 50, a count of 50 keeps the old aim and 49 takes the new one.
    if (direction.SqrMagnitude() != 0 && Cooldown < storesBelow) stored = direction;
}

void ReloadWeapon::TriggerWhenReloaded() {
    if (Cooldown > 0) return;
    ReleaseTrigger();
    ShowSign(ReadyColor());
}

void ReloadWeapon::FireWhenReleased() {
    if (!directionChosen) return;
    SkillFired(ReleaseSound(), PlayerOneOrTwo);
    directionChosen = false;
    // Set before the skill runs, so FireSkill can still change it. With a reload of 270, Phases
    // sees 270 this step and 269 the next.
    Cooldown = reload_;
    FireSkill();
}

void ReloadWeapon::ShowSign(Color color) {
    if (symboleUlt) symboleUlt->color = color;
}

} // namespace vf

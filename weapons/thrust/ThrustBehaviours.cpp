// The thrust weapons' skills: the sword and the hammer with their gauges and flames.
#include "weapons/build/WeaponFamilies.h"

#include "core/rig/Character.h"
#include "core/rig/WeaponMount.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/build/SkillArt.h"
#include "weapons/thrust/Hammer.h"
#include "weapons/thrust/Sword.h"

namespace vf {
namespace {

// Over the blade or handle art of the weapon (its pieces draw at mount.sortingOrder, those that
// cover the hand three orders above).
constexpr int kOverWeaponOrder = 5;

// The sword: a gauge along the blade's fuller, the flame out of the pommel.
Component* AttachSword(GameObject* root, const WeaponMount& mount) {
    auto* sword = root->AddComponent<Sword>();
    sword->IsPlayer2 = mount.playerTwo;
    sword->rbSword = root->GetComponent<Rigidbody2D>();
    sword->DirPlayer = mount.character->playerDirection;
    sword->Jambe1 = mount.character->Cuisse1;
    sword->Jambe2 = mount.character->Cuisse2;
    sword->PowerAbility = AudioSystem::Named("thrust");
    SkillArt::GaugeLook gauge;
    gauge.from = {0.34f, 0};
    gauge.length = 1.08f;
    gauge.fullGauge = Sword::SWORD_POWER_RANGE;
    gauge.width = 0.075f;
    gauge.fill = {0.15f, 0.8f, 1.0f, 1};
    gauge.tip = {0.85f, 1.0f, 1.0f, 1};
    gauge.sortingLayerOrder = mount.sortingLayerOrder;
    gauge.sortingOrder = mount.sortingOrder + kOverWeaponOrder;
    sword->SwordCharge = SkillArt::AddGauge(root, mount, gauge);
    sword->Gaz = SkillArt::AddThrustFlame(root, mount, {-0.56f, 0}, 180);
    return sword;
}

// The hammer: a gauge along the handle drawn over both fighters, the jet and the shock area at
// the head.
Component* AttachHammer(GameObject* root, const WeaponMount& mount) {
    auto* hammer = root->AddComponent<Hammer>();
    hammer->PlayerOneOrTwo = mount.playerTwo;
    hammer->rbSword = root->GetComponent<Rigidbody2D>();
    hammer->DirPlayer = mount.character->playerDirection;
    hammer->Jambe1 = mount.character->Cuisse1;
    hammer->Jambe2 = mount.character->Cuisse2;
    hammer->PowerAbility = AudioSystem::Named("swing");
    SkillArt::GaugeLook gauge;
    gauge.from = {0.26f, 0};
    gauge.length = 1.0f;
    gauge.fullGauge = Hammer::kFullGauge;
    gauge.width = 0.07f;
    gauge.fill = {1.0f, 0.55f, 0.1f, 1};
    gauge.tip = {1.0f, 0.95f, 0.55f, 1};
    gauge.sortingLayerOrder = SkillArt::kForegroundLayer;
    gauge.sortingOrder = 0;
    hammer->SwordCharge = SkillArt::AddGauge(root, mount, gauge);
    hammer->Gaz = SkillArt::AddThrustFlame(root, mount, {1.52f, 0}, 90);
    hammer->KnockBack = SkillArt::AddKnockBack(root, mount, {1.52f, 0}, Hammer::kKnockBackRadius);
    hammer->KnockBackTaille = hammer->KnockBack->GetComponent<CircleCollider2D>();
    return hammer;
}

} // namespace

const std::vector<WeaponBehaviour>& WeaponFamilies::ThrustWeapons() {
    static const std::vector<WeaponBehaviour> weapons = {{"sword", AttachSword}, {"hammer", AttachHammer}};
    return weapons;
}

} // namespace vf

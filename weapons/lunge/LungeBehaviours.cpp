// The lunge and leap weapons' skills: the axe's leap and rock, the shield's bash or shock wave, the
// boot's exploding kick and the gloves' rocket fists.
#include "weapons/build/WeaponFamilies.h"

#include "core/control/DestroyInTime.h"
#include "core/rig/Character.h"
#include "core/rig/Jambe.h"
#include "core/rig/WeaponMount.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/build/ReadySign.h"
#include "weapons/build/SkillArt.h"
#include "weapons/build/SkillObject.h"
#include "weapons/lunge/Boot.h"
#include "weapons/lunge/Bouclier.h"
#include "weapons/lunge/Gauntlet.h"
#include "weapons/lunge/Hache.h"
#include "weapons/lunge/LungeArt.h"

namespace vf {
namespace {

// A part the weapon's data must have; logged when it does not.
GameObject* Part(GameObject* root, const char* name) {
    // Find gives null when the child is missing; the name is then logged with the weapon's own,
    // and the caller gets null to deal with.
    Transform* t = root->transform()->Find(name);
    if (!t) Log::Error(std::string("WeaponBehaviours: ") + root->name() + " has no part '" + name + "'");
    return t ? t->gameObject() : nullptr;
}

// A missing part gives a null body instead of a crash, so the rig parts passed in below may be
// unset.
Rigidbody2D* BodyOf(GameObject* part) { return part ? part->GetComponent<Rigidbody2D>() : nullptr; }

Component* AttachAxe(GameObject* root, const WeaponMount& mount) {
    // With shots at 0, 5.4 and 10.8 s, the first rock is gone at 8 s and the second stands until
    // 13.4 s, so the third shot still finds a free one.
    constexpr int kRocks = 3;        // a rock stands 8 s and the axe reloads in 5.4 s: two at most
    constexpr int kRockLifeSteps = 400;
    auto* axe = root->AddComponent<Hache>();
    axe->TakeSide(mount);
    axe->PowerAbility = AudioSystem::Named("rock_rise");
    axe->Bras = BodyOf(mount.character->Bras2);
    axe->Corps = mount.character->rib;
    // The three signs sit in a row 0.25 apart, at 0.2, 0.45 and 0.7 along the weapon's x.
    axe->symboleUlt = ReadySign::Add(root, mount, {0.2f, 0}, 0.075f);
    axe->symboleUlt1 = ReadySign::Add(root, mount, {0.45f, 0}, 0.075f);
    axe->symboleUlt2 = ReadySign::Add(root, mount, {0.7f, 0}, 0.075f);
    axe->head = LungeArt::AddHeadTrigger(root, mount, {1.18f, -0.3f}, 0.4f);
    // The rocks are built once, here, and start inactive, so the list holds kRocks entries from
    // the moment the axe is attached.
    for (int i = 0; i < kRocks; ++i) axe->Montagne.push_back(LungeArt::AddRock(root, mount, kRockLifeSteps));
    return axe;
}

Component* AttachShield(GameObject* root, const WeaponMount& mount) {
    auto* shield = root->AddComponent<Bouclier>();
    shield->TakeSide(mount);
    shield->PowerAbility = AudioSystem::Named("shield_bash");
    // ShockWave is the sound and Shockwave, set further down, is the object that flies; the two
    // names differ only in the case of one letter.
    shield->ShockWave = AudioSystem::Named("shock_wave");
    shield->Bras = BodyOf(mount.character->Bras2);
    shield->avantBras = BodyOf(mount.character->main2);
    shield->Corps = mount.character->rib;
    // The sign of x for this side: 1 for fighter 1, -1 for fighter 2, whose weapon is mirrored.
    shield->facing = mount.playerTwo ? -1.0f : 1.0f;
    shield->Shockwave = LungeArt::AddShockWave(root, mount);
    shield->symboleUlt = ReadySign::Add(root, mount, {0.12f, 0}, 0.17f);
    return shield;
}

// The boot's kicking part carries the behaviour, on its side's skill layer.
Component* AttachBoot(GameObject* root, const WeaponMount& mount) {
    GameObject* part = Part(root, "boot");
    // Without its part the boot gets no behaviour at all, and the caller receives null. Nothing
    // has been added to the weapon by then.
    if (!part) return nullptr;
    part->SetLayer(SkillObject::Layer(mount));
    auto* boot = part->AddComponent<Boot>();
    // Boot has its side fields filled one by one here, where the axe and shield use TakeSide;
    // IsBlue must stay the opposite of PlayerOneOrTwo.
    boot->PlayerOneOrTwo = mount.playerTwo;
    boot->IsBlue = !mount.playerTwo;
    boot->DirPlayer = mount.character->playerDirection;
    // The body comes from the root, while the behaviour itself sits on the part below it.
    boot->rb = BodyOf(root);
    // Either thigh may be absent from the rig; its field is then null.
    boot->vite = mount.character->Cuisse1 ? mount.character->Cuisse1->GetComponent<Jambe>() : nullptr;
    boot->vite2 = mount.character->Cuisse2 ? mount.character->Cuisse2->GetComponent<Jambe>() : nullptr;
    boot->PowerAbility = AudioSystem::Named("boot_kick");
    boot->PowerAbilityExplosion = AudioSystem::Named("boot_blast");
    boot->YOYO = LungeArt::AddTrail(root, mount, {0.45f, -0.6f});
    boot->TrailYOYO = boot->YOYO->GetComponent<ParticleSystem>();
    // The blast is built with the radius Boot itself declares, so the two cannot drift apart.
    boot->ExplosionYoyo = LungeArt::AddBlast(root, mount, Boot::kKnockBackRadius);
    // The shove is looked up by the child name AddBlast uses. If that name changes, both KnockBack
    // fields stay unset and nothing is logged.
    if (Transform* shove = boot->ExplosionYoyo->transform()->Find("KnockBack")) {
        boot->KnockBack = shove->gameObject();
        boot->KnockBackTaille = shove->gameObject()->GetComponent<CircleCollider2D>();
    }
    return boot;
}

Component* AttachGloves(GameObject* root, const WeaponMount& mount) {
    // At the rate that makes the axe's 400 steps last 8 s, 50 steps are 1 s and the 5 below are
    // 0.1 s.
    constexpr int kFistLifeSteps = 50;
    constexpr int kLaunchBlastSteps = 5;
    auto* gloves = root->AddComponent<Gauntlet>();
    gloves->PlayerOneOrTwo = mount.playerTwo;
    gloves->DirPlayer = mount.character->playerDirection;
    // Both fields get the same steering object, so a change to one belongs in the other too.
    gloves->Directionplayer = mount.character->playerDirection;
    gloves->PowerAbility = AudioSystem::Named("rocket_fists");
    gloves->PunchJet1 = LungeArt::AddFist(root, mount, kFistLifeSteps);
    gloves->PunchJet2 = LungeArt::AddFist(root, mount, kFistLifeSteps);
    Rigidbody2D* otherHand = BodyOf(mount.character->main1);
    gloves->AutreMain = otherHand;
    // The second glove must exist before its sprite and its flame are set up below, as both are
    // reached through AutreGloves.
    gloves->AutreGloves = LungeArt::AddOtherGlove(root, mount, otherHand);
    // Unlike the boot, the gloves still get their behaviour when this part is missing; only
    // imageGant stays unset.
    if (GameObject* glove = Part(root, "glove")) gloves->imageGant = glove->GetComponent<SpriteRenderer>();
    gloves->autreImageGant = gloves->AutreGloves->GetComponentInChildren<SpriteRenderer>(true);
    gloves->Propulse1 = SkillArt::AddThrustFlame(root, mount, {-0.2f, 0}, 180);
    gloves->Propulse2 = SkillArt::AddThrustFlame(gloves->AutreGloves, mount, {-0.2f, 0}, 180);
    // This is the hinge on the weapon's own root, not the one on the copied glove.
    gloves->BoomGrab = root->GetComponent<HingeJoint2D>();
    gloves->KnockBack = SkillArt::AddKnockBack(root, mount, {0.06f, -0.02f}, Gauntlet::kKnockBackRadius);
    gloves->KnockBack->AddComponent<DestroyInTime>()->timeToDesactive = kLaunchBlastSteps;
    gloves->KnockBackTaille = gloves->KnockBack->GetComponent<CircleCollider2D>();
    return gloves;
}

} // namespace

// Pairs each weapon name with the function that fits its behaviour; a new lunge weapon needs a row
// here. The table is built on the first call and lives as long as the program, so the returned
// reference stays valid. The boot's function can return null.
const std::vector<WeaponBehaviour>& WeaponFamilies::LungeWeapons() {
    static const std::vector<WeaponBehaviour> weapons = {
        {"axe", AttachAxe}, {"shield", AttachShield}, {"boot", AttachBoot}, {"gloves", AttachGloves}};
    return weapons;
}

} // namespace vf

#include "core/hits/CombatSetup.h"

#include "core/control/DestroyInTime.h"
#include "core/control/PlayerDirection.h"
#include "core/hits/CollisionWeapon.h"
#include "core/hits/CombatTuning.h"
#include "core/hits/ShotPool.h"
#include "core/hits/Tags.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

// A short burst of sparks, replayed at every hit; it switches itself off when done.
GameObject* BuildSparks(Transform* parent) {
    GameObject* go = GameObject::Create("HitSparks", parent);
    auto* sparks = go->AddComponent<ParticleSystem>();
    sparks->loop = false;
    sparks->playOnAwake = true;
    sparks->duration = 0.3f;
    sparks->emissionRate = 0;
    sparks->bursts.push_back({0, 14});
    sparks->startLifetime = {0.18f, 0.4f};
    sparks->startSpeed = {4, 11};
    sparks->startSize = {0.08f, 0.16f};
    sparks->endSizeFactor = 0.2f;
    sparks->startColor = {1.0f, 0.93f, 0.55f, 1};
    sparks->endColor = {1.0f, 0.45f, 0.12f, 0};
    sparks->gravityModifier = 0.6f;
    sparks->shape.type = EmitterShape::Circle;
    sparks->shape.radius = 0.05f;
    sparks->look = ParticleLook::Streak;
    sparks->streakSeconds = 0.04f;
    sparks->sortingLayerOrder = 20;
    sparks->sortingOrder = 5;
    go->AddComponent<DestroyInTime>()->timeToDesactive = 25;
    go->SetActive(false);
    return go;
}

void CollectArme(Transform* t, std::vector<GameObject*>& out) {
    if (t->gameObject()->CompareTag(Tags::arme)) out.push_back(t->gameObject());
    for (Transform* child : t->children()) CollectArme(child, out);
}

} // namespace

void CombatSetup::ArmWeapons(Character* fighter, Character* opponent, barre* opponentHealth, const CombatTuning& tuning) {
    // Called while the scene is built: the fighter's links of its own are not looked up yet.
    auto* weapons = fighter ? fighter->GetComponent<CharacterWeapon>() : nullptr;
    if (!weapons || !weapons->weaponHolder) return;
    bool playerTwo = fighter->playerDirection && fighter->playerDirection->PlayerOneOrTwo;
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    for (Transform* weapon : weapons->weaponHolder->children()) {
        std::vector<GameObject*> parts;
        CollectArme(weapon, parts);
        // What the weapon fires hurts with the weapon's power.
        for (ShotPool* pool : fighter->gameObject()->GetComponentsInChildren<ShotPool>(true))
            if (pool->weapon.Get() == weapon->gameObject()) CollectArme(pool->transform(), parts);
        if (parts.empty()) continue;
        const WeaponPower& power = tuning.For(weapon->gameObject()->name());
        GameObject* sparks = BuildSparks(fighter->transform());
        for (GameObject* part : parts) {
            auto* hit = part->AddComponent<CollisionWeapon>();
            hit->AttackOnlyEnnemy = true;
            hit->BlueObject = !playerTwo;
            hit->RedObject = playerTwo;
            hit->collision = sparks;
            hit->DAMAGE = power.damage;
            hit->chocpowerWeapon = power.pushWeapon;
            hit->chocpowerTete = power.pushHead;
            hit->chocpowerMember = power.pushLimb;
            hit->chocpowerSmallMember = power.pushWeakPoint;
            hit->DirPlayer = fighter->playerDirection;
            hit->AutreJoueur = opponentHealth;
            if (opponent) {
                hit->PlayerBout = opponent->main2;
                hit->CorpsDeAutreStick = opponent->rib;
            }
            hit->CoupArme = audio.Clip("clash1");
            hit->CoupArme2 = audio.Clip("clash2");
            hit->CoupArme3 = audio.Clip("clash3");
            hit->CoupStickman1 = audio.Clip("hit1");
            hit->CoupStickman2 = audio.Clip("hit2");
            hit->CoupStickman3 = audio.Clip("hit3");
        }
    }
}

} // namespace vf

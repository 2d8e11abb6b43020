/*
 * Walks the fighter's weapons, gathers the tagged parts of each one and of its shots, and gives
 * every such part a CollisionWeapon filled from the tuning and from the opponent. It has to run
 * after weapons and shot pools are filled, because only parts that exist at the call are armed. It
 * adds components without looking for earlier ones, so one call per fighter is expected.
 */
#include "core/hits/CombatSetup.h"

#include "core/control/PlayerDirection.h"
#include "core/hits/CollisionWeapon.h"
#include "core/hits/CombatTuning.h"
#include "core/hits/HitSparks.h"
#include "core/hits/ShotPool.h"
#include "core/hits/Tags.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {

// Depth first, with t itself included. Active state is not checked, so hidden weapons and pooled
// shots are found as well.
void CollectArme(Transform* t, std::vector<GameObject*>& out) {
    if (t->gameObject()->CompareTag(Tags::arme)) out.push_back(t->gameObject());
    for (Transform* child : t->children()) CollectArme(child, out);
}

} // namespace

void CombatSetup::ArmWeapons(Character* fighter, Character* opponent, barre* opponentHealth, const CombatTuning& tuning) {
    // Called while the scene is built: the fighter's links of its own are not looked up yet.
    auto* weapons = fighter ? fighter->GetComponent<CharacterWeapon>() : nullptr;
    // A fighter without a weapon holder is left unarmed, with no message.
    if (!weapons || !weapons->weaponHolder) return;
    // A fighter with no playerDirection counts as player one.
    bool playerTwo = fighter->playerDirection && fighter->playerDirection->PlayerOneOrTwo;
    AudioSystem& audio = AudioSystem::Of(Runtime::Current());
    HitSoundClips sounds;
    sounds.clash[0] = audio.Clip("clash1");
    sounds.clash[1] = audio.Clip("clash2");
    sounds.clash[2] = audio.Clip("clash3");
    sounds.body[0] = audio.Clip("hit1");
    sounds.body[1] = audio.Clip("hit2");
    sounds.body[2] = audio.Clip("hit3");
    sounds.crack = audio.Clip("hit_crack");
    sounds.thump = audio.Clip("hit_thump");
    for (Transform* weapon : weapons->weaponHolder->children()) {
        std::vector<GameObject*> parts;
        CollectArme(weapon, parts);
        // What the weapon fires hurts with the weapon's power.
        for (ShotPool* pool : fighter->gameObject()->GetComponentsInChildren<ShotPool>(true))
            if (pool->weapon.Get() == weapon->gameObject()) CollectArme(pool->transform(), parts);
        // Leaving here, before the sparks are built, spares a weapon with no damaging part an
        // effect that nothing would show.
        if (parts.empty()) continue;
        // The weapon object's name is the key into the tuning; a name not listed there gets the
        // defaults.
        const WeaponPower& power = tuning.For(weapon->gameObject()->name());
        // One effect is shared by all parts and shots of this weapon. While it plays, a contact by
        // another part does not move or restart it.
        GameObject* sparks = HitSparks::Build(fighter->transform());
        for (GameObject* part : parts) {
            auto* hit = part->AddComponent<CollisionWeapon>();
            hit->AttackOnlyEnnemy = true;
            // Player one's parts look for layer 11 and player two's for layer 8, as
            // CollisionWeapon tests them.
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
                // main2 is where a weapon clash looks for the PlayerDirection to stun, and rib
                // takes the extra push of a limb hit. With no opponent both stay empty and those
                // two effects are skipped.
                hit->PlayerBout = opponent->main2;
                hit->CorpsDeAutreStick = opponent->rib;
            }
            hit->sounds = sounds;
        }
    }
}

} // namespace vf

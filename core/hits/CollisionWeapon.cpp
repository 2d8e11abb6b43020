#include "core/hits/CollisionWeapon.h"

#include <algorithm>

#include "core/control/PlayerDirection.h"
#include "core/hits/HitImpact.h"
#include "core/hits/HitSparks.h"
#include "core/hits/Tags.h"
#include "core/match/MatchStats.h"
#include "core/match/barre.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "progression/GameManager.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

bool TwoPlayerSurvival() {
    GameManager* session = GameManager::Instance();
    return session && session->Survival() && session->TwoPlayerSurvival;
}

} // namespace

void CollisionWeapon::Awake() { Membre = gameObject()->GetComponentInParent<Rigidbody2D>(); }

void CollisionWeapon::OnEnable() {
    Membre = gameObject()->GetComponentInParent<Rigidbody2D>();
    TimeReCollision = -1;
    TimeCollision = -1;
}

void CollisionWeapon::FixedUpdate() {
    TimeReCollision -= 1;
    TimeCollision -= 1;
}

void CollisionWeapon::ReplaySparks(Vector2 at, float strength) {
    if (!collision || collision->activeSelf()) return; // still playing: it stays where it is
    collision->SetActive(false);
    collision->transform()->SetPosition({at.x, at.y, collision->transform()->position().z});
    HitSparks::Scale(collision, strength);
    collision->SetActive(true);
    HitImpact::Landed().Raise(HitImpact{at, strength});
}

void CollisionWeapon::PlayHitSound(HitSound::Surface surface, float strength, int contacts) const {
    // The pick among the three clips comes from the game's random source, one draw per sound as
    // always, so a seed repeats its match whatever the sound.
    const int variant = Random::Range(0, 3);
    const HitSound sound = HitSound::Choose(sounds, surface, strength, variant, contacts);
    SoundManager::PlayOneShot(sound.clip, sound.volume, sound.pitch);
    if (sound.layer) SoundManager::PlayOneShot(sound.layer, sound.layerVolume, sound.pitch);
}

void CollisionWeapon::OnCollisionEnter2D(const Collision2D& hit) {
    GameObject* other = hit.gameObject;
    if (!other) return;
    // Only the other side's parts count.
    if (AttackOnlyEnnemy && !((BlueObject && other->layer() == 11) || (RedObject && other->layer() == 8))) return;

    // Damage by the part touched; speed does not matter.
    float speed = Membre ? Membre->velocity().Magnitude() : 0;
    float dealt = 0;
    if (TimeCollision < 0 && AutreJoueur) {
        float damage = 0;
        if (other->CompareTag(Tags::pointfaible)) damage = DAMAGE / 1.5f;
        else if (other->CompareTag(Tags::membre)) damage = DAMAGE * 0.5f;
        else if (other->CompareTag(Tags::tete)) damage = DAMAGE / 1.2f;
        if (damage > 0) {
            AutreJoueur->Hp -= damage;
            MatchStats::Hit(BlueObject ? 0 : 1, damage);
            dealt = damage;
        }
    }

    // Still cooling down from a full hit: damage only.
    if (TimeReCollision >= 0) return;

    // Push and sound for each contact point, the impact carried from one point to the next.
    float impact = std::min(speed * 10, 200.0f);
    Vector2 here = transform()->position().xy();
    Rigidbody2D* body = hit.rigidbody;
    const float strength = HitImpact::StrengthOf(dealt, speed);
    const int contacts = static_cast<int>(hit.contacts.size());
    for (const ContactPoint2D& contact : hit.contacts) {
        Vector2 offset = contact.point - here;
        if (other->CompareTag(Tags::arme)) {
            PlayHitSound(HitSound::Surface::Weapon, strength, contacts);
            if (PlayerBout)
                if (auto* arm = PlayerBout->GetComponent<PlayerDirection>()) arm->stunBras = impact * 0.5f;
            impact = std::min(impact + 30, 80.0f);
            if (body) body->AddForce(offset.Normalized() * impact * chocpowerWeapon);
        } else if (other->CompareTag(Tags::pointfaible)) {
            PlayHitSound(HitSound::Surface::WeakPoint, strength, contacts);
            impact = (impact + 125) / 3;
            if (body) body->AddForce(offset * impact * chocpowerSmallMember);
        } else if (other->CompareTag(Tags::membre)) {
            PlayHitSound(HitSound::Surface::Limb, strength, contacts);
            impact = std::min((impact + 30) / 3, 40.0f);
            if (body) body->AddForce(offset * impact * chocpowerMember);
            if (CorpsDeAutreStick && !TwoPlayerSurvival())
                CorpsDeAutreStick->AddForce(offset * impact * chocpowerMember * 1.5f);
        } else if (other->CompareTag(Tags::tete)) {
            PlayHitSound(HitSound::Surface::Head, strength, contacts);
            impact = (impact + 150) / 3;
            if (body) body->AddForce(offset * impact * chocpowerTete);
        } else {
            continue;
        }
        rbAutreCollider = body;
        ReplaySparks(contact.point, strength);
    }

    // Both cool-downs restart, also for a touch of the ground or a wall.
    TimeReCollision = 10;
    TimeCollision = 5;
}

} // namespace vf

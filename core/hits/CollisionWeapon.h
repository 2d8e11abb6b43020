// A weapon part that hurts: when it touches a body part of the opponent it takes a share of DAMAGE
// off the opponent's health by the part's tag, pushes the part away, plays a hit sound (HitSound:
// by the part and the strength of the hit) and replays the hit sparks; against the other weapon it pushes it and stuns an arm. Cool-downs: after a full
// hit the next 5 steps deal no damage, steps 6 to 10 deal damage without pushing, from step 11 on a
// contact counts in full.
#pragma once

#include "core/hits/HitSound.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class GameObject;
class PlayerDirection;
class Rigidbody2D;
class barre;

class CollisionWeapon final : public Component {
public:
    bool AttackOnlyEnnemy = true;
    bool BlueObject = false;
    bool RedObject = false;
    Ref<GameObject> collision;
    Ref<Rigidbody2D> rbAutreCollider;
    Ref<Rigidbody2D> Membre;
    float chocpowerWeapon = 1;
    float chocpowerTete = 1;
    float chocpowerMember = 1;
    float chocpowerSmallMember = 1;
    float TimeReCollision = 30;
    Ref<PlayerDirection> DirPlayer;
    Ref<GameObject> PlayerBout;
    Ref<Rigidbody2D> CorpsDeAutreStick;
    float attenuation = 0;
    Ref<barre> AutreJoueur;
    float DAMAGE = 0.1f;
    int TimeCollision = -1;
    HitSoundClips sounds;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void ReplaySparks(Vector2 at, float strength);
    void PlayHitSound(HitSound::Surface surface, float strength, int contacts) const;
};

} // namespace vf

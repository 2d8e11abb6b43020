// Builds a pooled blast: an inactive object under any parent that, each time it is shown where
// something went off, flashes, throws fire and smoke, grows a ball that shoves and hurts what it
// meets first (explosion) and pushes bodies around it away for a few steps. Made with its owner,
// never during a fight: show it again to reuse it (it runs its course and hides itself).
//
//   GameObject* blast = Blast::Build(pool, BlastLook{});   // once, when the owner is built
//   ...
//   blast->SetActive(false);
//   blast->transform()->SetPosition(where);
//   blast->SetActive(true);                                // flash, fire, bang, push
//
// Who it hurts: its ball is tagged "arme" on look.layer. Under a fighter's ShotPool, CombatSetup
// arms it against the opponent with the weapon's power. A blast of the arena (a mine, a time bomb)
// sits on a layer both fighters meet and is armed with Blast::Arm.
//   Blast                  explsionActiveKnockBack, two BombEffectors (ball, fire), DestroyInTime
//     Ball                 explosion, CircleCollider2D, the flash and bang (BlastFlash); hurts
//     KnockBack            PointEffector2D on a trigger circle, for pushSteps
//     Fire                 fire and smoke particles, left in the world
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace vf {

struct AudioClip;
class GameObject;
class Transform;
class barre;

namespace Blast {

// The sound recipe of a bang.
inline constexpr const char* kSound = "explosion";

struct BlastLook {
    int layer = 0;
    float ballRadius = 0.14f;   // at scale 1; the ball grows by this every step
    int growSteps = 12;         // steps the ball lives: its final radius is about ballRadius x (growSteps + 1)
    float pushForce = 900;      // newtons on every body inside the push circle, away from the centre
    float pushRadius = 2.2f;
    int pushSteps = 5;
    uint32_t pushMask = 0xFFFFFFFFu; // layers the push acts on
    float size = 1;             // scales the fire, smoke and flash
    const AudioClip* sound = nullptr; // the bang as it goes off; none when its owner plays one
    Color hot{1.0f, 0.95f, 0.7f, 1};
    Color fire{1.0f, 0.55f, 0.12f, 1};
    int sortingLayerOrder = 14;
    int sortingOrder = 0;
};

GameObject* Build(Transform* parent, const BlastLook& look);
// How much the ball takes off, by the part touched, whoever armed it.
void SetDamage(GameObject* blast, float damage);
// Makes the ball hurt fighter 1 (what it meets on layer 8) and fighter 2 (layer 11) with `damage`
// each, by the part touched; a null bar spares that fighter.
void Arm(GameObject* blast, barre* fighter1Health, barre* fighter2Health, float damage);

} // namespace Blast
} // namespace vf

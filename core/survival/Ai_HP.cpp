/*
 * Runs an opponent through a life that can repeat: enabling it restores its steering and open
 * eyes, a collision ends it through Die, and a countdown then switches the object off. HasTouch
 * separates the two states, so one life is scored or paid for only once. The repeating fixeJoueur
 * turns the body while it lives and counts time down after the touch, and FixedUpdate acts on the
 * result.
 */
#include "core/survival/Ai_HP.h"

#include <cmath>

#include "core/control/PlayerDirection.h"
#include "core/hits/Tags.h"
#include "core/match/barre.h"
#include "core/rig/FighterPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Ai_HP::Start() {
    rb = GetComponent<Rigidbody2D>();
    InvokeRepeating([this] { fixeJoueur(); }, 0.7f, 0.4f);
}

void Ai_HP::OnEnable() {
    if (MouvementAi) {
        MouvementAi->SetEnabled(true);
        // The test comes before the step, so 7.0 still rises to 7.5 and then stays there.
        if (MouvementAi->speed < kMaxSpeed) MouvementAi->speed += kSpeedUp;
    }
    HasTouch = false;
    if (yeuxMort) yeuxMort->SetActive(false);
    if (yeuxNormal) yeuxNormal->SetActive(true);
}

void Ai_HP::OnDisable() {
    time = 3;
    HasTouch = false;
}

void Ai_HP::Die() {
    HasTouch = true;
    if (MouvementAi) MouvementAi->SetEnabled(false);
    time = 3;
    if (yeuxMort) yeuxMort->SetActive(true);
    if (yeuxNormal) yeuxNormal->SetActive(false);
}

void Ai_HP::OnCollisionEnter2D(const Collision2D& collision) {
    Log::Info("AI collision");
    GameObject* other = collision.gameObject;
    if (!other) return;
    // The body is the opponent's foot too: touching ground lets it climb again, as a fighter's feet do.
    if (MouvementAi && (other->CompareTag(Tags::sol) || other->CompareTag(Tags::rebond))) MouvementAi->ColTime = 100;
    // Die sets HasTouch, so an object that is both a weapon and on the player's layer scores
    // without also hurting the player.
    if (other->CompareTag(Tags::arme) && !HasTouch) {
        Die();
        // A knock-out no longer scores once the player's health is gone.
        if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1;
    }
    if (other->layer() == FighterPrefab::kSideLayer1 && !HasTouch) {
        if (JoueurVIe) JoueurVIe->Hp -= kContactDamage;
        Die();
    }
}

void Ai_HP::fixeJoueur() {
    if (HasTouch) {
        // Counts 3, 2, 1, 0, -1; FixedUpdate removes the opponent only below zero, hence four
        // turns.
        --time;
        return;
    }
    if (!MouvementAi) return;
    const Vector2 d = MouvementAi->direction;
    // Direction (0, 1) gives 90 degrees, less angleRot; (1, 0) gives 0, so an unturned body faces
    // right.
    transform()->SetEulerZ(std::atan2(d.y, d.x) * kRad2Deg - angleRot);
}

void Ai_HP::FixedUpdate() {
    if (time < 0) gameObject()->SetActive(false);
}

} // namespace vf

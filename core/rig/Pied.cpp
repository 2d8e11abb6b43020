/*
 * Landing on ground or a bouncy surface starts a lift that moves the linked body each physics
 * step, until the foot leaves something or the count runs out. Both contact events also refresh
 * the arm controller's ColTime.
 */
#include "core/rig/Pied.h"

#include "core/control/PlayerDirection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {

void Pied::Awake() { rgPied = GetComponent<Rigidbody2D>(); }

void Pied::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    bool ground = other->CompareTag("sol");
    bool bouncy = other->CompareTag("rebond");
    if (!ground && !bouncy) return;
    // With puissanceJump at 2, ground lifts at 7.5 units per second; a bouncy surface gives 25
    // regardless.
    jump.y = ground ? puissanceJump + 5.5f : 25;
    TimeControll = 0;
    haut = true;
    if (DirectionJoueur) DirectionJoueur->ColTime = 100;
}

void Pied::OnCollisionExit2D(const Collision2D& collision) {
    // Leaving any object ends the lift, whatever its tag.
    haut = false;
    GameObject* other = collision.gameObject;
    if (other && (other->CompareTag("sol") || other->CompareTag("rebond")) && DirectionJoueur) DirectionJoueur->ColTime = 100;
}

void Pied::FixedUpdate() {
    if (haut && rg) rg->MovePosition(rg->position() + jump * Time::fixedDeltaTime());
    ++TimeControll;
    // Counted from 0 at landing, the lift lasts at most 101 steps.
    if (TimeControll > 100) haut = false;
}

} // namespace vf

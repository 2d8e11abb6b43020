/*
 * Ends the match when a fighter part touches a surface. Collisions and triggers both go through
 * Touched, which picks the loser mainly by layer and calls EndGame; that freezes both bodies,
 * switches off the listed surfaces and reports the winner. The match's STOP flag guards the path,
 * and surfaces enter the shared list on enable and leave it on disable.
 */
#include "core/match/endgame.h"

#include <algorithm>

#include "core/hits/WeaponBodyPart.h"
#include "core/match/GameBegin.h"
#include "core/rig/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vf {
namespace {
constexpr const char* kTeleportSlice = "Slice Teleportation";
} // namespace

void endgame::OnEnable() {
    if (std::find(EndGameList.begin(), EndGameList.end(), this) == EndGameList.end()) EndGameList.push_back(this);
}

void endgame::OnDisable() { std::erase(EndGameList, this); }

void endgame::Start() {
    RightJoy = GameObject::Find("Right Joystick");
    LeftJoy = GameObject::Find("Left Joystick");
    if (GameBegin* match = GameBegin::Instance) {
        if (match->Character1) rbjoueur1 = match->Character1->rib;
        if (match->Character2) rbjoueur2 = match->Character2->rib;
    }
}

void endgame::OnCollisionEnter2D(const Collision2D& collision) { Touched(collision.gameObject, false); }

void endgame::OnTriggerEnter2D(Collider2D* other) {
    if (other) Touched(other->gameObject(), true);
}

void endgame::Touched(GameObject* other, bool trigger) {
    GameBegin* match = GameBegin::Instance;
    if (!other || !match || match->STOP) return;
    // A boot counts as its side's body: fighter 1's kicks on layer 18, fighter 2's on 19.
    const bool boot = other->GetComponent<WeaponBodyPart>() != nullptr;
    const bool slice = other->name() == kTeleportSlice;
    // The argument tells whether fighter 1 wins. A part on layer 11 loses for fighter 2, as does a
    // boot on 19; a boot on 18 fails this test and loses for fighter 1 in the next.
    if ((other->layer() == 11 && !slice) || (boot && other->layer() != 18)) EndGame(true);
    // Checked again so that a match ends only once, even for a part that meets both rules.
    if (!match->STOP && ((other->layer() == 8 && !slice) || (boot && other->layer() != 19))) EndGame(false);
    // Here the side comes from the name of the part's parent, not its layer; a parent with another
    // name ends nothing.
    if (trigger && !match->STOP && other->layer() == 20 && Bomb) {
        Transform* parent = other->transform()->parent();
        if (parent && parent->gameObject()->name() == "Perso") EndGame(false);
        else if (parent && parent->gameObject()->name() == "Perso 2") EndGame(true);
    }
}

void endgame::SetColliders(bool enabled) {
    // Loops over a copy, so a surface joining or leaving the list meanwhile cannot invalidate the
    // iteration.
    for (endgame* surface : std::vector<endgame*>(EndGameList))
        for (Collider2D* c : surface->gameObject()->GetComponents<Collider2D>()) c->SetEnabled(enabled);
}

void endgame::EndGame(bool IsPlayer1Win) {
    Log::Info("EndGame");
    GameBegin* match = GameBegin::Instance;
    // Set first, so contacts reported while the match is ending return early in Touched.
    if (match) match->STOP = true;
    for (Rigidbody2D* body : {rbjoueur1, rbjoueur2})
        if (body) body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    SetColliders(false);
    if (!match) return;
    match->OnGameEnd(IsPlayer1Win);
    Log::Info("End Game Map Index: " + std::to_string(match->MapIndex()));
}

void endgame::EnableCollider() {
    Log::Info("Map car: EnableCollider");
    SetColliders(true);
}

} // namespace vf

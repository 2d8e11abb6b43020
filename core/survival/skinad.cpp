/*
 * Turns the collisions of one body part into stun, damage, knock-outs and blows, and undoes their
 * effects over time. Collisions only raise counters and switch parts off; FixedUpdate runs the
 * counters down, restoring the layer or hiding the body when one reaches zero. Whether
 * FollowPlayer1 is enabled serves as the knocked-out state, so no separate flag is kept. OnEnable
 * and OnDisable form a pair for opponents: the height noted by the first is used by the second to
 * reset the part.
 */
#include "core/survival/skinad.h"

#include "core/control/PlayerDirection.h"
#include "core/hits/Tags.h"
#include "core/match/GameBegin.h"
#include "core/match/barre.h"
#include "core/rig/Character.h"
#include "core/rig/Equilibre.h"
#include "core/rig/FighterPrefab.h"
#include "core/rig/Jambe.h"
#include "core/rig/Pied.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PointEffector2D.h"
#include "progression/GameManager.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

// Stun adds up over repeated hits; a missing torso or balance component is skipped.
void Stun(GameObject* torso, float amount) {
    if (!torso) return;
    if (auto* balance = torso->GetComponent<Equilibre>()) balance->stun += amount;
}

template <class T>
void Enable(T* component, bool on) {
    if (component) component->SetEnabled(on);
}

} // namespace

bool skinad::Controlled() const { return FollowPlayer1 && FollowPlayer1->enabled(); }

void skinad::Start() {
    // Kept so that FixedUpdate can restore it after the pass-through time.
    layer = gameObject()->layer();
    GameBegin* match = GameBegin::Instance;
    Character* side = match ? (Player1 ? match->Character2.Get() : match->Character1.Get()) : nullptr;
    // With no match or fighter to ask, the torso pieces already assigned stay in use.
    if (!side) return;
    Corps1 = side->Corps1;
    Corps2 = side->Corps2;
}

void skinad::OnEnable() {
    if (!AiPart) return;
    hauteur = transform()->localPosition().y;
    if (AIParent)
        for (Transform* t : AIParent->GetComponentsInChildren<Transform>(true))
            t->gameObject()->SetLayer(FighterPrefab::kSideLayer2);
}

// Switching FollowPlayer1 also changes what Controlled reports, so after a knock-out the part
// neither hurts the player nor scores a second time.
void skinad::SetControls(bool on) {
    Enable(FollowPlayer1.Get(), on);
    Enable(corpsCode1.Get(), on);
    Enable(corpsCode2.Get(), on);
    Enable(PiedCode1.Get(), on);
    Enable(PiedCode2.Get(), on);
    Enable(JambeCode1.Get(), on);
    Enable(JambeCode2.Get(), on);
}

void skinad::KnockOut() {
    SetControls(false);
    Desactive = kRemoveAfterSteps;
    // A knock-out counts only while the player still has health.
    if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += 1 + BonusScore;
}

void skinad::Blow(Vector2 point) {
    if (KnockBackBlast) {
        // Shown again from the start wherever the blow lands, even while the last one still runs.
        KnockBackBlast->SetActive(false);
        KnockBackBlast->transform()->SetPosition({point.x, point.y, 0});
        if (Transform* push = KnockBackBlast->transform()->Find("KnockBack"))
            if (auto* effector = push->gameObject()->GetComponent<PointEffector2D>())
                effector->forceMagnitude = kKnockBackForce;
        KnockBackBlast->SetActive(true);
    }
    const AudioClip* clips[3] = {CoupStickman1, CoupStickman2, CoupStickman3};
    SoundManager::PlayOneShot(clips[Random::Range(0, 3)], 1);
}

void skinad::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    const int otherLayer = other->layer();
    if (otherLayer == FighterPrefab::kSideLayer1 || otherLayer == FighterPrefab::kSideLayer2) {
        // The counter rests at -1 and loses 1 a step, so four touches in quick succession reach
        // 79, past 70, while widely spaced ones fade away.
        invincib += kTouchCount;
        if (invincib >= kPassThroughAt) gameObject()->SetLayer(FighterPrefab::kPassThroughLayer);
    }
    if (other->CompareTag(Tags::arme)) {
        const float v = collision.relativeVelocity.Magnitude();
        // A weapon at relative speed 12 adds 12 * 3 + 100 = 136 stun to each piece and, being
        // above the default limit of 10, also knocks the opponent out.
        Stun(Corps1, v * 3 + 100);
        Stun(Corps2, v * 3 + 100);
        if (AiPart && Controlled() && v > ImpactPower) KnockOut();
    }
    if (otherLayer == FighterPrefab::kSideLayer1 && other->name() != "Slice Teleportation" && AiPart && Controlled()) {
        Transform* parent = other->transform()->parent();
        const std::string owner = parent ? parent->gameObject()->name() : "";
        if (owner == "Perso" && JoueurVIe) JoueurVIe->Hp -= kContactDamage;
        if (owner == "Perso 2" && JoueurVIe2) JoueurVIe2->Hp -= kContactDamage;
        randomFrappe = Random::Range(0, kBlowDraws);
        // There is one blast object, so with several contact points it ends up at the last one.
        if (randomFrappe == kBlowDraw)
            for (const ContactPoint2D& contact : collision.contacts) Blow(contact.point);
    }
}

void skinad::FixedUpdate() {
    if (invincib >= 0) {
        --invincib;
        // Tested for exactly 0, so the layer is restored once per countdown and not on each
        // resting step.
        if (invincib == 0) {
            GameManager* session = GameManager::Instance();
            const bool two = session && session->TwoPlayerSurvival;
            gameObject()->SetLayer(AiPart || !two ? layer : FighterPrefab::kSideLayer1);
        }
    }
    if (Desactive >= 1) --Desactive;
    // The value -5 means no removal is pending; OnDisable sets it again, otherwise a body shown
    // anew would be hidden at once.
    if (Desactive == 0 && AIAllBody) AIAllBody->SetActive(false);
}

void skinad::OnDisable() {
    if (!AiPart) return;
    Desactive = -5;
    SetControls(true);
    transform()->SetLocalPosition({0, hauteur, 0});
    transform()->SetLocalEulerZ(0);
    if (BoutAi) {
        BoutAi->transform()->SetLocalPosition({0, 1.5f, 0});
        BoutAi->transform()->SetLocalEulerZ(0);
    }
}

} // namespace vf

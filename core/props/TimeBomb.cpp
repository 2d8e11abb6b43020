/*
 * Counts down on a one-second timer begun in Start, updating the label and beeping on each tick,
 * then sets off the blast and strips the bomb of its picture, fuse and colliders.
 */
#include "core/props/TimeBomb.h"

#include <string>

#include "core/match/GameBegin.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

namespace vf {

void TimeBomb::Start() {
    timeToActivate = Random::Range(25, 30);
    rb = GetComponent<Rigidbody2D>();
    InvokeRepeating([this] { Bommbedelay(); }, kFirstTickSeconds, 1);
}

void TimeBomb::Bommbedelay() {
    TextMesh* count = TimeBombe ? TimeBombe->GetComponent<TextMesh>() : nullptr;
    if (timeToActivate != 0) {
        if (TimeBombe) TimeBombe->SetActive(true);
        timeToActivate -= 1;
        // The label shows the value after the decrement: a start of 25 shows 24 first and 0 one
        // tick before the blast.
        if (count) count->text = std::to_string(timeToActivate);
        SoundManager::PlayOneShot(boomBeep, 0.7f);
        return;
    }
    GameBegin* match = GameBegin::Instance;
    // Once the match is over the bomb still vanishes, but with no blast or bang.
    if (!(match && match->STOP)) {
        if (Explosion) Explosion->SetActive(true);
        SoundManager::PlayOneShot(PowerAbility, 1);
    }
    // With its colliders off the bomb would fall through the ground and carry the blast, its
    // child, along.
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    if (count) count->text.clear();
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    if (Fuse) Fuse->SetActive(false);
    // Nothing of the bomb is left to bump into, only the blasts.
    for (Collider2D* shape : gameObject()->GetComponents<Collider2D>()) shape->SetEnabled(false);
}

} // namespace vf

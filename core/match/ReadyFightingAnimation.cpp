/*
 * Plays one animation and turns its callbacks into sounds and a shared completion event. Start
 * subscribes before it sets the animation going, later enables replay it, and OnDestroy drops the
 * subscriptions.
 */
#include "core/match/ReadyFightingAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/SkeletonAnimation.h"
#include "platform/ui/Graphic.h"
#include "progression/GameManager.h"
#include "services/SoundManager.h"

namespace vf {
namespace {

bool InSurvival() {
    GameManager* session = GameManager::Instance();
    return session && session->Survival();
}

} // namespace

Event<>& ReadyFightingAnimation::OnAnimationComplete() {
    // Created on first use and separate for each thread, so listeners must subscribe on the thread
    // that raises it.
    thread_local Event<> event;
    return event;
}

void ReadyFightingAnimation::Awake() {
    if (!InSurvival()) return;
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->SetEnabled(false);
}

void ReadyFightingAnimation::Start() {
    if (!ske) return;
    eventSubscription_ = ske->onEvent.Subscribe([this](const std::string& name) {
        if (InSurvival()) return;
        if (name == readyEvent) SoundManager::PlayOneShot(readyClip, 1);
        else if (name == fightingEvent) SoundManager::PlayOneShot(fightingClip, 1);
    });
    completeSubscription_ = ske->onComplete.Subscribe([](const std::string&) { OnAnimationComplete().Raise(); });
    // Set only once the callbacks are attached, so an enable that comes before Start does not play
    // the animation with nobody listening.
    started_ = true;
    ske->SetAnimation(0, animationName, false);
}

void ReadyFightingAnimation::OnEnable() {
    if (started_ && ske) ske->SetAnimation(0, animationName, false);
}

void ReadyFightingAnimation::OnDestroy() {
    if (!ske) return;
    if (eventSubscription_) ske->onEvent.Unsubscribe(eventSubscription_);
    if (completeSubscription_) ske->onComplete.Unsubscribe(completeSubscription_);
}

} // namespace vf

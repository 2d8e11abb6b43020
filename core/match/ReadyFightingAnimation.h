// The "ready... fight!" beat before a match: a figure's animation whose two events are voiced, and
// whose end releases the fighters (through OnAnimationComplete). In Survival it runs unseen and
// silent, and still releases them.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace vf {

class SkeletonAnimation;

class ReadyFightingAnimation final : public Component {
public:
    static Event<>& OnAnimationComplete();

    std::string readyEvent = "ready";
    std::string fightingEvent = "fight";
    const AudioClip* readyClip = nullptr;
    const AudioClip* fightingClip = nullptr;
    Ref<SkeletonAnimation> ske;
    std::string animationName = "ready_fight";

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int eventSubscription_ = 0;
    int completeSubscription_ = 0;
    bool started_ = false;
};

} // namespace vf

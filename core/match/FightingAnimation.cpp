#include "core/match/FightingAnimation.h"

#include "platform/core/GameObject.h"

namespace vf {

void FightingAnimation::Start() { StartCoroutine(Stage()); }

Routine FightingAnimation::Stage() {
    co_await WaitForSeconds(delay);
    for (GameObject* text : texts) {
        if (text) text->SetActive(true);
        co_await WaitForSeconds(rate);
    }
}

} // namespace vf

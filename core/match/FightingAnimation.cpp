/*
 * Start launches one coroutine that walks the list once, so the last text stays on screen; a null
 * entry still uses up its rate of waiting.
 */
#include "core/match/FightingAnimation.h"

#include "platform/core/GameObject.h"

namespace vf {

void FightingAnimation::Start() { StartCoroutine(Stage()); }

Routine FightingAnimation::Stage() {
    co_await WaitForSeconds(delay);
    GameObject* shown = nullptr;
    for (GameObject* text : texts) {
        if (replace && shown) shown->SetActive(false);
        if (text) text->SetActive(true);
        shown = text;
        co_await WaitForSeconds(rate);
    }
}

} // namespace vf

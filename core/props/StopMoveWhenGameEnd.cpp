/*
 * Polls the match every frame until STOP is set, then disables the mover cached in Awake and
 * latches, so later frames return at once.
 */
#include "core/props/StopMoveWhenGameEnd.h"

#include "arenas/props/MovibleObject.h"
#include "core/match/GameBegin.h"
#include "platform/core/GameObject.h"

namespace vf {

void StopMoveWhenGameEnd::Awake() { moveObject = GetComponent<MovibleObject>(); }

void StopMoveWhenGameEnd::Update() {
    if (end) return;
    GameBegin* match = GameBegin::Instance;
    if (!match || !match->STOP) return;
    if (moveObject) moveObject->SetEnabled(false);
    end = true;
}

} // namespace vf

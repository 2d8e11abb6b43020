/*
 * Reads the session's mode once on waking to show one label group and hide the other; no session
 * counts as not Versus.
 */
#include "core/match/PlayerTextDisplay.h"

#include "platform/core/GameObject.h"
#include "progression/GameManager.h"

namespace vf {

void PlayerTextDisplay::Awake() {
    GameManager* session = GameManager::Instance();
    bool versus = session && session->GameMode == GameMode::Versus;
    if (player1) player1->SetActive(versus);
    if (player) player->SetActive(!versus);
}

} // namespace vf

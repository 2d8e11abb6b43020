#include "app/DialogsPrefab.h"

#include "core/match/GameBegin.h"
#include "core/pause/GamePlayMenu.h"
#include "core/pause/PauseDialogPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/GameSceneManager.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// Above the screens, the fight's interface and the loading cover's fade-in.
constexpr int kDialogCanvasOrder = 300;

void AssignTemplates(DialogManager& manager) { manager.pauseDialog = PauseDialogPrefab::Build; }

void AssignBackActions(DialogManager& manager) {
    manager.SetBackAction(GameSceneManager::SELECT_SCENE,
                          [] { GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE); });
    // In a fight the back key pauses, until the match is over.
    manager.SetBackAction(GameSceneManager::GAMEPLAY_SCENE, [] {
        const GameBegin* match = GameBegin::Instance;
        if (GamePlayMenu* menu = GamePlayMenu::Instance; menu && !(match && match->STOP)) menu->OnPauseButtonClicked();
    });
}

} // namespace

void DialogsPrefab::Build(GameObject* servicesRoot) {
    RectTransform* canvas = Widgets::MakeCanvas("Dialogs", kDialogCanvasOrder);
    canvas->transform()->SetParent(servicesRoot->transform(), false);
    auto* manager = servicesRoot->AddComponent<DialogManager>();
    manager->dialogParent = canvas->transform();
    AssignTemplates(*manager);
    AssignBackActions(*manager);
}

} // namespace vf

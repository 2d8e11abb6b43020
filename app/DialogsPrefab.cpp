#include "app/DialogsPrefab.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/GameSceneManager.h"
#include "ui/ColorPickerDialog.h"
#include "ui/FacePickerDialog.h"
#include "ui/WeaponPickerDialog.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogManager.h"

namespace vf {
namespace {

// Above the screens, the fight's interface and the loading cover's fade-in.
constexpr int kDialogCanvasOrder = 300;

void AssignTemplates(DialogManager& manager) {
    manager.colorPickerDialog = [](Transform* parent) -> Dialog* { return ColorPickerDialog::Build(parent); };
    manager.facePickerDialog = [](Transform* parent) -> Dialog* { return FacePickerDialog::Build(parent); };
    manager.weaponPickerDialog = [](Transform* parent) -> Dialog* { return WeaponPickerDialog::Build(parent); };
}

void AssignBackActions(DialogManager& manager) {
    manager.SetBackAction(GameSceneManager::SELECT_SCENE,
                          [] { GameSceneManager::LoadScene(GameSceneManager::HOME_SCENE); });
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

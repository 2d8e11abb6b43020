/*
 * Puts together a whole minimal scene in code: a tagged main camera, a canvas with the scene's
 * name and number, and a button that moves on. The component on the canvas only remembers the
 * scene index, which Start uses to decide about the music.
 */
#include "ui/PlaceholderScreen.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/GameSceneManager.h"
#include "services/SceneMusic.h"
#include "ui/Widgets.h"
#include "ui/dialogs/SettingDialog.h"

namespace vf {

GameObject* PlaceholderScreen::Build(int sceneIndex, const std::string& title) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Palette::Night;

    RectTransform* canvas = Widgets::MakeCanvas("Screen", 0);
    auto* screen = canvas->gameObject()->AddComponent<PlaceholderScreen>();
    screen->sceneIndex = sceneIndex;

    RectTransform* band = Widgets::MakeRect(canvas, "Band", {0.5f, 0.5f}, {0, 40}, {1280, 260});
    Widgets::AddImage(band, Palette::Dusk.WithAlpha(0.7f))->raycastTarget = false;
    RectTransform* name = Widgets::MakeRect(canvas, "SceneTitle", {0.5f, 0.5f}, {0, 60}, {1100, 140});
    Widgets::AddTitle(name, title, 110);
    RectTransform* note = Widgets::MakeRect(canvas, "SceneNote", {0.5f, 0.5f}, {0, -40}, {1100, 40});
    Widgets::AddText(note, "Scene " + std::to_string(sceneIndex), 26, Palette::Muted);

    Button* next = Widgets::MakeButton(canvas, "ContinueButton", "Continue", {0.5f, 0}, {0, 90}, {300, 84});
    // Wraps round after the last scene: from 3, (3 + 1) % 4 leads back to 0. The index is captured
    // by value because the handler outlives this call.
    next->onClick.Subscribe([sceneIndex] { GameSceneManager::LoadScene((sceneIndex + 1) % 4); });
    if (sceneIndex == GameSceneManager::HOME_SCENE) {
        Button* settings =
            Widgets::MakeButton(canvas, "settingButton", "Settings", {0, 1}, {24, -24}, {220, 72}, Palette::Panel);
        settings->onClick.Subscribe([] {
            // Looked up at the press, not when the screen is built, so the dialog may be created
            // later; with none, the press does nothing.
            if (SettingDialog* dialog = SettingDialog::Instance()) dialog->Show();
        });
    }
    return canvas->gameObject();
}

void PlaceholderScreen::Start() {
    // Gameplay and later scenes leave the music alone.
    if (sceneIndex < GameSceneManager::GAMEPLAY_SCENE && SceneMusic::Instance) SceneMusic::Instance->UpdateMusic();
}

} // namespace vf

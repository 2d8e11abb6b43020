/*
 * Keeps the first music object alive across scene loads, lets later copies destroy themselves, and
 * switches the source by scene index when the active scene's handle changes.
 */
#include "services/SceneMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "progression/SaveGameData.h"
#include "services/GameSceneManager.h"

namespace vf {

void SceneMusic::Awake() {
    if (!Instance) {
        SceneManager::DontDestroyOnLoad(gameObject());
        sceneHandle_ = Runtime::Current().scenes().activeSceneHandle();
        if (source) {
            source->SetMute(!SaveGameData::Sound().Value());
            UpdateMusic();
        }
        soundSubscription_ = SaveGameData::Sound().OnValueChange.Subscribe([this](bool on) {
            if (source) source->SetMute(!on);
        });
        Instance = this;
    } else if (Instance != this) {
        Runtime::Current().Destroy(gameObject());
    }
}

void SceneMusic::Update() {
    if (Instance != this) return;
    const int handle = Runtime::Current().scenes().activeSceneHandle();
    // The stored handle limits UpdateMusic to scene changes; without it Play would be called every
    // frame in the menus.
    if (handle == sceneHandle_) return;
    sceneHandle_ = handle;
    UpdateMusic();
}

void SceneMusic::OnDestroy() {
    // A copy that lost in Awake never subscribed, so its subscription is still 0, and it must
    // leave the surviving Instance in place.
    if (soundSubscription_) SaveGameData::Sound().OnValueChange.Unsubscribe(soundSubscription_);
    if (Instance == this) Instance = nullptr;
}

void SceneMusic::UpdateMusic() {
    if (!source) return;
    if (GameSceneManager::GetCurrentSceneIndex() >= GameSceneManager::GAMEPLAY_SCENE) {
        source->SetEnabled(false);
        return;
    }
    // Playing what already plays carries on; after the fight it starts again.
    source->SetEnabled(true);
    source->Play();
}

} // namespace vf

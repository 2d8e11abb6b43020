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
        if (source) {
            source->SetEnabled(GameSceneManager::GetCurrentSceneIndex() < GameSceneManager::GAMEPLAY_SCENE);
            source->SetMute(!SaveGameData::Sound().Value());
        }
        soundSubscription_ = SaveGameData::Sound().OnValueChange.Subscribe([this](bool on) {
            if (source) source->SetMute(!on);
        });
        Instance = this;
    } else if (Instance != this) {
        Runtime::Current().Destroy(gameObject());
    }
}

void SceneMusic::OnDestroy() {
    if (soundSubscription_) SaveGameData::Sound().OnValueChange.Unsubscribe(soundSubscription_);
    if (Instance == this) Instance = nullptr;
}

void SceneMusic::UpdateMusic() {
    if (source) source->SetEnabled(GameSceneManager::GetCurrentSceneIndex() < GameSceneManager::GAMEPLAY_SCENE);
}

} // namespace vf

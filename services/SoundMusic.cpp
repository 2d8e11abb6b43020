/*
 * Mutes the source by the saved switch on waking, then follows its changes.
 */
#include "services/SoundMusic.h"

#include "platform/audio/AudioSource.h"
#include "progression/SaveGameData.h"

namespace vf {

void SoundMusic::Awake() {
    if (source) source->SetMute(!SaveGameData::Sound().Value());
    // The callback captures this object, so OnDestroy must unsubscribe it.
    soundSubscription_ = SaveGameData::Sound().OnValueChange.Subscribe([this](bool on) {
        if (source) source->SetMute(!on);
    });
}

void SoundMusic::OnDestroy() {
    if (soundSubscription_) SaveGameData::Sound().OnValueChange.Unsubscribe(soundSubscription_);
}

} // namespace vf

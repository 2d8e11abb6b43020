/*
 * Keeps the device's ambience voice in step with the sound setting and with whether the component
 * is enabled. Enabling, disabling and each change of the setting all end in Follow, which starts
 * or stops the loop. A per-thread pointer shared by the instances records which one started the
 * loop last, and only that one may stop it.
 */
#include "arenas/ArenaAmbience.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"
#include "progression/SaveGameData.h"

namespace vf {
namespace {

AudioDevice& Device() { return AudioSystem::Of(Runtime::Current()).device(); }

} // namespace

const char* ArenaAmbience::ClipName(AmbienceKind kind) {
    switch (kind) {
    case AmbienceKind::None: return "";
    case AmbienceKind::Wind: return "ambience_wind";
    case AmbienceKind::Water: return "ambience_water";
    case AmbienceKind::Lava: return "ambience_lava";
    case AmbienceKind::City: return "ambience_city";
    }
    return "";
}

void ArenaAmbience::OnEnable() {
    soundSubscription_ = SaveGameData::Sound().OnValueChange.Subscribe([this](bool on) { Follow(on); });
    // The current value is applied directly, so the loop starts without waiting for the setting to
    // change.
    Follow(SaveGameData::Sound().Value());
}

void ArenaAmbience::OnDisable() {
    if (soundSubscription_) SaveGameData::Sound().OnValueChange.Unsubscribe(soundSubscription_);
    // 0 stands for no subscription, so a repeated disable does not unsubscribe twice.
    soundSubscription_ = 0;
    Follow(false);
}

void ArenaAmbience::Follow(bool soundOn) {
    // With no clip set, sound on takes the same path as sound off.
    if (soundOn && clip) {
        Device().PlayAmbience(*clip, kVolume);
        playing_ = this;
    } else if (playing_ == this) {
        Device().StopAmbience();
        playing_ = nullptr;
    }
}

} // namespace vf

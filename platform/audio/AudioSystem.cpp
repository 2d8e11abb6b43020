/*
 * Ties a device and a sound bank to one runtime, making a silent pair when audio is first asked
 * for.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Runtime.h"

namespace vf {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, std::unique_ptr<SoundBank> bank)
    : device_(std::move(device)), bank_(std::move(bank)) {}

AudioSystem::~AudioSystem() {
    // Members are destroyed in reverse order, the bank before the device, so the device must let
    // go of its clips here.
    if (device_) device_->ForgetClips();
}

const AudioClip* AudioSystem::Named(std::string_view name) { return Of(Runtime::Current()).Clip(name); }

AudioSystem& AudioSystem::Of(Runtime& runtime) {
    if (auto* existing = runtime.Get<AudioSystem>()) return *existing;
    return runtime.Add(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), std::make_unique<SoundBank>()));
}

} // namespace vf

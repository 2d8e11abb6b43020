// The audio of one game: its device (the sound card, or the silent recording device when
// headless) and the bank of synthesised clips, reached by the sound components through Of().
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Subsystem.h"

namespace vf {

class Runtime;

class AudioSystem final : public Subsystem {
public:
    AudioSystem(std::unique_ptr<AudioDevice> device, std::unique_ptr<SoundBank> bank);
    ~AudioSystem() override;

    // The runtime's audio, added on first use with a silent device and an empty bank.
    static AudioSystem& Of(Runtime& runtime);

    AudioDevice& device() { return *device_; }
    SoundBank& bank() { return *bank_; }
    // A clip of the bank by name; null (with one warning) for an unknown name.
    const AudioClip* Clip(std::string_view name) const { return bank_->Get(name); }
    // The same, in the audio of the runtime being stepped (what content built in a scene uses).
    static const AudioClip* Named(std::string_view name);

private:
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<SoundBank> bank_;
};

} // namespace vf

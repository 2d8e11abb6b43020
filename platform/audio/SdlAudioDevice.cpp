#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/audio/VoiceMixer.h"
#include "platform/core/Log.h"

namespace vf {
namespace {

constexpr int kBufferFrames = 1024;

// SDL_mixer's music hook is the first to write into each device buffer; no SDL_mixer channel ever
// plays, so what the hook writes is what is heard.
void FillBuffer(void* data, Uint8* stream, int bytes) {
    auto* mixer = static_cast<VoiceMixer*>(data);
    mixer->Render(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)) / mixer->Channels());
}

} // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    // Signed 16-bit is kept (SDL converts if the card wants something else); rate and channel
    // count are the card's, which the mixer follows.
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                     "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    mixer_ = std::make_unique<VoiceMixer>(frequency, channels);
    Mix_HookMusic(FillBuffer, mixer_.get());
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!mixer_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::IsOpen() const { return mixer_ != nullptr; }

int SdlAudioDevice::ActiveChannels() const {
    return mixer_ ? mixer_->ActiveVoices() : 0;
}

void SdlAudioDevice::StartOneShot(const AudioClip& clip, float volume, float pitch) {
    if (!mixer_) return;
    mixer_->PlayOneShot(clip, volume, pitch);
}

void SdlAudioDevice::StartMusic(const AudioClip& clip, float volume) {
    if (!mixer_) return;
    mixer_->PlayLoop(VoiceMixer::kMusicVoice, clip, volume);
}

void SdlAudioDevice::HaltMusic() {
    if (!mixer_) return;
    mixer_->Stop(VoiceMixer::kMusicVoice);
}

void SdlAudioDevice::ApplyMusicVolume(float volume) {
    if (!mixer_) return;
    mixer_->SetVolume(VoiceMixer::kMusicVoice, volume);
}

void SdlAudioDevice::StartAmbience(const AudioClip& clip, float volume) {
    if (!mixer_) return;
    mixer_->PlayLoop(VoiceMixer::kAmbienceVoice, clip, volume);
}

void SdlAudioDevice::HaltAmbience() {
    if (!mixer_) return;
    mixer_->Stop(VoiceMixer::kAmbienceVoice);
}

void SdlAudioDevice::DropClips() {
    if (!mixer_) return;
    mixer_->StopAll();
}

} // namespace vf

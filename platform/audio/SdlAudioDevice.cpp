#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace vf {
namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;
constexpr int kEffectsGroup = 1;
constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

// A clip in the device's own format. Mix_QuickLoad_RAW does not copy, so the bytes live here as
// long as the chunk.
struct ConvertedClip {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
};

struct SdlAudioDevice::Mixer {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::unordered_map<const AudioClip*, ConvertedClip> cache;

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        auto it = cache.find(&clip);
        if (it != cache.end()) return it->second.chunk;
        // A clip made on first use is made here, before its rate is read.
        const std::vector<int16_t>& samples = clip.Samples();
        ConvertedClip converted;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format, static_cast<Uint8>(channels), frequency) <
            0) {
            Log::Warning("audio: cannot convert sound \"" + clip.name + "\": " + SDL_GetError());
            return nullptr;
        }
        size_t sourceBytes = samples.size() * sizeof(int16_t);
        cvt.len = static_cast<int>(sourceBytes);
        converted.bytes.resize(sourceBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(converted.bytes.data(), samples.data(), sourceBytes);
        if (cvt.needed) {
            cvt.buf = converted.bytes.data();
            if (SDL_ConvertAudio(&cvt) < 0) {
                Log::Warning("audio: cannot convert sound \"" + clip.name + "\": " + SDL_GetError());
                return nullptr;
            }
            converted.bytes.resize(static_cast<size_t>(cvt.len_cvt));
        }
        converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
        if (!converted.chunk) {
            Log::Warning("audio: cannot prepare sound \"" + clip.name + "\": " + Mix_GetError());
            return nullptr;
        }
        return cache.emplace(&clip, std::move(converted)).first->second.chunk;
    }

    void FreeChunks() {
        Mix_HaltChannel(-1);
        for (auto& [clip, converted] : cache) Mix_FreeChunk(converted.chunk);
        cache.clear();
    }
};

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing without sound");
        return;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                     "); playing without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    auto mixer = std::make_unique<Mixer>();
    Mix_QuerySpec(&mixer->frequency, &mixer->format, &mixer->channels);
    Mix_AllocateChannels(kChannels);
    // The music channel is reserved so one-shots never take it over.
    Mix_ReserveChannels(1);
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsGroup);
    mixer_ = std::move(mixer);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!mixer_) return;
    mixer_->FreeChunks();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::IsOpen() const { return mixer_ != nullptr; }

size_t SdlAudioDevice::CachedClipCount() const { return mixer_ ? mixer_->cache.size() : 0; }

int SdlAudioDevice::ActiveChannels() const { return mixer_ ? Mix_Playing(-1) : 0; }

void SdlAudioDevice::StartOneShot(const AudioClip& clip, float volume) {
    if (!mixer_) return;
    Mix_Chunk* chunk = mixer_->ChunkFor(clip);
    if (!chunk) return;
    // With every channel busy the oldest sound gives way; the volume is set before the sound starts
    // so its first samples are already at the right level.
    int channel = Mix_GroupAvailable(kEffectsGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectsGroup);
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::StartMusic(const AudioClip& clip, float volume) {
    if (!mixer_) return;
    Mix_Chunk* chunk = mixer_->ChunkFor(clip);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlAudioDevice::HaltMusic() {
    if (mixer_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudioDevice::ApplyMusicVolume(float volume) {
    if (mixer_) Mix_Volume(kMusicChannel, MixerVolume(volume));
}

void SdlAudioDevice::DropClips() {
    if (mixer_) mixer_->FreeChunks();
}

} // namespace vf

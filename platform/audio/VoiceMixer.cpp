/*
 * Mixes clips into interleaved 16-bit output through voices that hold pointers to clip samples.
 * Control calls fill, change or clear voice slots under lock_, and Render advances them under the
 * same lock, so a change takes effect at the next block. A null samples pointer marks a free slot.
 * framesMixed_ is the shared clock: Render advances it, and one-shots use it to merge
 * near-simultaneous starts and to find the oldest voice. A clip must outlive any voice still
 * playing it.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace vf {
namespace {

constexpr int kFirstEffectVoice = VoiceMixer::kAmbienceVoice + 1;

} // namespace

// limiter_ is built from the clamped members, which works because they are declared before it. The
// minimum of 1 also keeps the division by sampleRate_ in Start valid.
VoiceMixer::VoiceMixer(int sampleRate, int channels)
    : sampleRate_(std::max(sampleRate, 1)), channels_(std::max(channels, 1)), limiter_(sampleRate_, channels_) {
    // Room for the usual device buffers, so the audio thread does not allocate.
    scratch_.reserve(static_cast<size_t>(8192 * channels_));
}

// Call with lock_ held. The slot is cleared first, so an empty clip or a pitch that is zero,
// negative or NaN leaves it free.
void VoiceMixer::Start(Voice& voice, const AudioClip& clip, float volume, float pitch, bool loop) {
    const std::vector<int16_t>& samples = clip.Samples();
    voice = Voice{};
    if (samples.empty() || !(pitch > 0.0f)) return;
    voice.samples = &samples;
    // Clip samples to advance per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz device
    // gives a step of 1.
    voice.step = static_cast<double>(pitch) * clip.sampleRate / sampleRate_;
    voice.volume = volume;
    voice.loop = loop;
    voice.startedAt = framesMixed_;
}

void VoiceMixer::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    // A clip made on first use is made here, before the lock, so the audio thread never waits
    // for the synthesiser.
    const std::vector<int16_t>& samples = clip.Samples();
    std::lock_guard hold(lock_);
    const auto mergeFrames = static_cast<uint64_t>(kMergeSeconds * static_cast<float>(sampleRate_));
    Voice* free = nullptr;
    Voice* oldest = nullptr;
    // Scans on after finding a free slot, since a voice to merge with may sit in a later one.
    for (int i = kFirstEffectVoice; i < kVoices; ++i) {
        Voice& v = voices_[i];
        if (!v.samples) {
            if (!free) free = &v;
            continue;
        }
        // Both clip and step must match, so the same sound at another pitch gets its own voice. At
        // 48000 Hz the merge window is 1440 frames.
        if (v.samples == &samples && std::fabs(v.step - static_cast<double>(pitch) * clip.sampleRate / sampleRate_) < 1e-6 &&
            framesMixed_ - v.startedAt <= mergeFrames) {
            v.volume = std::max(v.volume, volume);
            return;
        }
        if (!oldest || v.startedAt < oldest->startedAt) oldest = &v;
    }
    // Without a free slot, each effect voice was busy and compared, so oldest is set.
    Start(free ? *free : *oldest, clip, volume, pitch, false);
}

void VoiceMixer::PlayLoop(int voice, const AudioClip& clip, float volume) {
    if (voice != kMusicVoice && voice != kAmbienceVoice) return;
    // Called for its side effect: the samples are made before the lock is taken, so Render is not
    // held up by synthesis.
    clip.Samples();
    std::lock_guard hold(lock_);
    Start(voices_[voice], clip, volume, 1.0f, true);
}

void VoiceMixer::SetVolume(int voice, float volume) {
    std::lock_guard hold(lock_);
    // Starting a clip resets the whole slot, so a volume set beforehand is lost.
    if (voice >= 0 && voice < kVoices) voices_[voice].volume = volume;
}

void VoiceMixer::Stop(int voice) {
    std::lock_guard hold(lock_);
    if (voice >= 0 && voice < kVoices) voices_[voice] = Voice{};
}

void VoiceMixer::StopAll() {
    std::lock_guard hold(lock_);
    for (Voice& v : voices_) v = Voice{};
}

// out must have room for frames times channels_ values.
void VoiceMixer::Render(int16_t* out, int frames) {
    std::lock_guard hold(lock_);
    scratch_.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels_), 0.0f);
    for (Voice& v : voices_) {
        if (!v.samples) continue;
        const std::vector<int16_t>& s = *v.samples;
        const double length = static_cast<double>(s.size());
        const float gain = v.volume / 32768.0f;
        for (int f = 0; f < frames; ++f) {
            // Checked before reading, which keeps the index below the clip's size.
            if (v.position >= length) {
                if (!v.loop) {
                    v = Voice{};
                    break;
                }
                // Keeps the overshoot so the loop holds its pitch: position 101.5 in a clip of 100
                // samples becomes 1.5.
                v.position = std::fmod(v.position, length);
            }
            // Linear interpolation between neighbours; a loop's last sample leads into its first.
            const auto i = static_cast<size_t>(v.position);
            // Position 2.25 blends 75% of sample 2 with 25% of sample 3; a one-shot's last sample
            // blends with itself.
            const float t = static_cast<float>(v.position - static_cast<double>(i));
            const size_t next = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
            const float value = (static_cast<float>(s[i]) * (1.0f - t) + static_cast<float>(s[next]) * t) * gain;
            float* frame = scratch_.data() + static_cast<size_t>(f) * static_cast<size_t>(channels_);
            for (int c = 0; c < channels_; ++c) frame[c] += value;
            v.position += v.step;
        }
    }
    limiter_.Process(scratch_.data(), frames);
    for (size_t i = 0; i < scratch_.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
    // Advanced last, so voices started between two calls share one start frame.
    framesMixed_ += static_cast<uint64_t>(frames);
}

int VoiceMixer::ActiveVoices() const {
    // A finished one-shot still counts until a Render call finds it past its end.
    std::lock_guard hold(lock_);
    return static_cast<int>(std::count_if(std::begin(voices_), std::end(voices_), [](const Voice& v) { return v.samples; }));
}

} // namespace vf

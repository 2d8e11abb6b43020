/*
 * Expands a 64-bit seed into generator state and maps its 32-bit draws onto ranges. The static
 * Random calls reach a source through a thread-local pointer, with a per-thread default behind it.
 */
#include "platform/core/Random.h"

namespace vf {
namespace {

uint64_t SplitMix(uint64_t& x) {
    // Advances the caller's x, so successive calls give different words.
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 31, as shifting by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

thread_local RandomSource t_default{0};
thread_local RandomSource* t_current = nullptr;

} // namespace

void RandomSource::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomSource::NextUInt() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved now because s_[1] changes before t is used.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range consumes no draw, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span of two ints can overflow int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without a modulo's bias toward low values.
    uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    // For Range(0, 10), a draw of 2^31 picks 5.
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float RandomSource::Value() {
    // Dividing by 2^32 - 1 makes both 0 and 1 reachable, as the inclusive rule asks.
    return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    double t = static_cast<double>(NextUInt()) / 4294967295.0;
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

RandomSource& Random::Current() { return t_current ? *t_current : t_default; }
// Not owned: the source must outlive its use here, and null restores the default.
void Random::SetCurrent(RandomSource* source) { t_current = source; }

} // namespace vf

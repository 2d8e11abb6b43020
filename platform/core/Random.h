// The one seedable source of randomness. Each runtime owns a RandomSource and makes it current
// for its thread, so a headless run with a seed repeats exactly, and matches run in parallel
// threads do not disturb each other. Draws follow the game's rules:
//   Range(int a, int b)     whole number in [a, b)  (b excluded; a when b <= a)
//   Range(float a, float b) real number in [a, b]   (both bounds included)
//   Value()                 real number in [0, 1]
#pragma once

#include <cstdint>

namespace vf {

// xoshiro128** with a splitmix64 seeding: small, fast, and identical on every compiler.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t InitialSeed() const { return seed_; }
    uint32_t NextUInt();

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();

private:
    uint32_t s_[4];
    uint64_t seed_ = 0;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive) { return Current().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Current().Range(minInclusive, maxInclusive); }
    static float Value() { return Current().Value(); }

    // The source used by this thread: the current runtime's, or a per-thread default seeded 0.
    static RandomSource& Current();
    static void SetCurrent(RandomSource* source);
};

} // namespace vf

// Seedable randomness: the shared source and per-owner generators.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A small fast generator (xoshiro256**) with unbiased bounded draws.
class Rng {
public:
    // Generator seeded with `seed`.
    explicit Rng(uint64_t seed = 0);
    // Integer in [a, b); b <= a gives a.
    int rangeExcl(int a, int b);
    // Integer in [a, b], both ends possible; b < a gives a.
    int rangeIncl(int a, int b);
    // Integer in [0, n); n <= 0 gives 0.
    int index(int n) { return rangeExcl(0, n); }
    // Float in [a, b], both ends possible.
    float rangeFloat(float a, float b);
    // Float in [0, 1].
    float value() { return rangeFloat(0, 1); }
    // Raw 64 random bits.
    uint64_t next();
    // Reseed the generator.
    void seed(uint64_t seed);

private:
    uint64_t below(uint64_t n);
    uint64_t s_[4];
};

// The engine's randomness: one shared source and generators made from one seed.
class Random {
public:
    // The engine's shared source.
    static Rng& shared();
    // A new generator for an owner (a game controller's own `ran`). Seeded from the clock in production;
    // after `seed`, seeded from a sequence derived from that seed, in creation order.
    static Rng make();
    // Seed the shared source and the sequence of `make`, so every shuffle is reproducible.
    static void seed(uint64_t seed);
    // Seed everything from the clock (what production does at start).
    static void seedFromClock();
};

// Shuffle by swapping each element with one drawn over the whole range (the games' habit; not uniform).
template <class T> void swapShuffle(std::vector<T>& v, Rng& rng) {
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
        int j = rng.index(static_cast<int>(v.size()));
        std::swap(v[i], v[j]);
    }
}

} // namespace engine

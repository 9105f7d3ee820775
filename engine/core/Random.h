// Seedable randomness: the shared source and per-owner generators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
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

// The swap shuffle: for i from n - 1 down to 1, j drawn uniformly from [0, n), swap elements i and j
// (every draw over the whole range, so the orders are not equally likely; the games rely on this one).
template <class T> void swapShuffle(std::vector<T>& v, Rng& rng) {
    const int n = static_cast<int>(v.size());
    for (int i = n - 1; i >= 1; --i) {
        const int j = rng.index(n);
        std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
    }
}

} // namespace engine

/*
 * Random numbers from one process-wide state: a shared generator, and a sequence that gives each
 * generator from make its own seed. splitmix spreads a 64-bit seed over a generator's four words,
 * next steps them, and the bounded draws go through below. Equal seeds repeat the results only if
 * the calls also come in the same order.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {
namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct State {
    Rng shared{1};
    uint64_t sequence = 1;
};
State& state() {
    static State s;
    return s;
}
} // namespace

Rng::Rng(uint64_t s) {
    seed(s);
}

void Rng::seed(uint64_t s) {
    uint64_t x = s;
    for (auto& w : s_)
        w = splitmix(x);
}

uint64_t Rng::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

// n must not be zero; rangeExcl and rangeIncl return early for empty ranges.
uint64_t Rng::below(uint64_t n) {
    // Rejection keeps the draw unbiased.
    uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    // limit is a multiple of n, so each remainder comes from equally many accepted values.
    uint64_t r;
    do
        r = next();
    while (r >= limit);
    return r % n;
}

int Rng::rangeExcl(int a, int b) {
    // No draw is made here, so the generator does not advance.
    if (b <= a) return a;
    return a + static_cast<int>(below(static_cast<uint64_t>(static_cast<int64_t>(b) - a)));
}

int Rng::rangeIncl(int a, int b) {
    if (b < a) return a;
    return a + static_cast<int>(below(static_cast<uint64_t>(static_cast<int64_t>(b) - a + 1)));
}

float Rng::rangeFloat(float a, float b) {
    // 24 bits over [0, 2^24] inclusive so both ends are reachable.
    double u = static_cast<double>(below((1ull << 24) + 1)) / static_cast<double>(1ull << 24);
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

Rng& Random::shared() {
    return state().shared;
}

Rng Random::make() {
    return Rng(splitmix(state().sequence));
}

void Random::seed(uint64_t seed) {
    state().shared.seed(seed);
    // Without the xor, the first generator from make would be seeded with the shared one's first
    // state word.
    state().sequence = seed ^ 0xA5A5A5A5DEADBEEFull;
}

void Random::seedFromClock() {
    seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

} // namespace engine

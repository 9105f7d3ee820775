/*
 * Maps progress to eased progress through a table of plain functions indexed by the ease's enum
 * value. easeValue settles the ends and bad enum values first, so the curves run just for t
 * strictly between 0 and 1 and need not be exact at the ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;

// Four parabolas joined at height 1. As n equals d squared, the first reaches 1 at t = 1/d. The
// later ones are centred on 1.5/d, 2.25/d and 2.625/d and dip to 0.75, 0.9375 and 0.984375.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float linear(float t) {
    return t;
}
float inSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float outSine(float t) {
    return std::sin(t * kPi / 2);
}
float inOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float inQuad(float t) {
    return t * t;
}
float outQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float inOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}
float inCubic(float t) {
    return t * t * t;
}
float outCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
float outQuart(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u;
}
float outBack(float t) {
    float u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}
// At t = 0 this formula gives about -0.0005, not 0, so it relies on easeValue to handle the ends.
float inElastic(float t) {
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticPeriod);
}
float outElastic(float t) {
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
}
float inOutBounce(float t) {
    return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
}
// Stands in for a flash curve with default parameters: any monotone curve from 0 to 1 will do.
float flash(float t) {
    return t;
}

using Curve = float (*)(float);

// Indexed by Ease; the order must follow the enum.
constexpr Curve kCurves[] = {
    linear,   inSine,   outSine, inOutSine, inQuad,     outQuad,   inOutQuad,   inCubic,
    outCubic, outQuart, outBack, inElastic, outElastic, outBounce, inOutBounce, flash,
};
// This checks the count, not the order. kEaseCount is derived from Flash, so Flash has to stay the
// last enumerator.
static_assert(sizeof(kCurves) / sizeof(kCurves[0]) == kEaseCount, "one curve per ease");

} // namespace

float easeValue(Ease ease, float t) {
    // Exact ends keep every curve's f(0) = 0 and f(1) = 1 free of rounding.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    int i = static_cast<int>(ease);
    // An out-of-range value cast to Ease uses the default curve instead of reading past the table.
    if (i < 0 || i >= kEaseCount) i = static_cast<int>(kDefaultEase);
    return kCurves[i](t);
}

} // namespace engine

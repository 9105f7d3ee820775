/*
 * Draws the pace of a float and runs it as a routine that starts one y tween at a time and waits
 * out its duration before starting the next.
 */
#include "framework/games/FloatBob.h"

#include "engine/tween/Tween.h"

namespace kibo {
namespace {
// How far the float goes above and below the start, and the draw of its pace.
constexpr float kFloatHeight = 0.1f;
constexpr int kFewestHundredths = 300;
constexpr int kMostHundredths = 499;
constexpr double kHundredthsPerSecond = 300.0;
} // namespace

// Both bounds can be drawn: 300 gives 1 second and 499 about 1.66. The double divisor keeps the
// fraction.
double floatRiseSeconds(engine::Rng& ran) {
    return ran.rangeIncl(kFewestHundredths, kMostHundredths) / kHundredthsPerSecond;
}

engine::Routine floatUpAndDown(engine::Ref<engine::GameObject> obj, double riseSeconds) {
    if (!obj) co_return;
    // Read once, so every swing aims at the same two heights and the float cannot drift.
    const float startY = obj->transform().position().y;
    const auto rise = static_cast<float>(riseSeconds);
    engine::tween::moveY(obj, startY + kFloatHeight, rise).ease(engine::Ease::InOutSine);
    co_await engine::wait(riseSeconds);
    while (obj) {
        // A swing covers 0.2, twice the first rise, so doubling the time keeps the average speed.
        engine::tween::moveY(obj, startY - kFloatHeight, 2 * rise).ease(engine::Ease::InOutSine);
        co_await engine::wait(2 * riseSeconds);
        // The object may have gone during the wait, so it is tested again before the next tween.
        if (!obj) co_return;
        engine::tween::moveY(obj, startY + kFloatHeight, 2 * rise).ease(engine::Ease::InOutSine);
        co_await engine::wait(2 * riseSeconds);
    }
}

} // namespace kibo

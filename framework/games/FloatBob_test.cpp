#include "framework/games/FloatBob.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/TestWorld.h"

namespace kibo {
namespace {

class Host : public engine::Cloneable<Host> {};

TEST(FloatBob, RisesThenSwingsBetweenTheTwoBoundsForEverAtTwiceThePace) {
    engine::testing::TestWorld w;
    engine::GameObject* obj = w.createObject("eat");
    obj->transform().setPosition({2, 1, -0.6f});
    auto* host = obj->addComponent<Host>();
    constexpr double kRise = 1.5;
    host->startRoutine(floatUpAndDown(obj, kRise));
    // Where y stands after each stretch: the rise's end, the middle of the fall (the sine is symmetric), the
    // fall's end, the next rise's end and the following fall's end.
    const struct {
        double until;
        float y;
    } marks[] = {{kRise, 1.1f}, {2 * kRise, 1.0f}, {3 * kRise, 0.9f}, {5 * kRise, 1.1f}, {7 * kRise, 0.9f}};
    for (const auto& m : marks) {
        w.advance(m.until - w.time());
        EXPECT_NEAR(obj->transform().position().y, m.y, 2e-3) << "at " << m.until;
        EXPECT_FLOAT_EQ(obj->transform().position().x, 2);
    }
    w.destroy(obj);
    w.advance(4 * kRise);
}

TEST(FloatBob, ThePaceIsDrawnInHundredthsOfAThirdOfASecondFromOneSecondOn) {
    engine::Rng ran(7);
    double fewest = 10, most = 0;
    for (int i = 0; i < 4000; ++i) {
        const double s = floatRiseSeconds(ran);
        fewest = std::min(fewest, s);
        most = std::max(most, s);
    }
    EXPECT_DOUBLE_EQ(fewest, 1.0);
    EXPECT_DOUBLE_EQ(most, 499 / 300.0);
}

} // namespace
} // namespace kibo

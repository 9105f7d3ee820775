/*
 * Runs the eases through easeValue to pin down exact ends, input clamping and a bounded midpoint,
 * then samples the flash curve for monotonicity.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndClampsItsInput) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(easeValue(e, 0), 0.0f);
        EXPECT_EQ(easeValue(e, 1), 1.0f);
        EXPECT_EQ(easeValue(e, -0.5f), 0.0f);
        EXPECT_EQ(easeValue(e, 2), 1.0f);
        float mid = easeValue(e, 0.5f);
        // The bounds leave room for overshoot: OutBack is already about 1.09 at 0.5.
        EXPECT_GT(mid, -0.5f);
        EXPECT_LT(mid, 1.5f);
    }
}

TEST(EaseTest, FlashIsMonotone) {
    float prev = 0;
    for (int k = 1; k <= 100; ++k) {
        float v = easeValue(Ease::Flash, static_cast<float>(k) / 100);
        EXPECT_GE(v, prev);
        prev = v;
    }
}

} // namespace
} // namespace engine

/*
 * Builds an answer with addAnswerRing in a test world and checks the line the ring leaves on that
 * object, then shows the ring as the right answer and checks its colour and width.
 */
#include "framework/games/AnswerRing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestWorld.h"

namespace kibo {
namespace {

// Two radii run through the same checks, so a radius fixed in the code could pass for one of them
// at most.
TEST(AnswerRing, DrawsAHiddenClosedCircleOfStepsPlusTwoPointsAtItsRadius) {
    for (float radius : {0.95f, 1.05f}) {
        SCOPED_TRACE(radius);
        engine::testing::TestWorld w;
        engine::GameObject* answer = w.createObject("Answer");
        AnswerRing* ring = addAnswerRing(*answer, 3, radius);
        const auto* line = answer->getComponent<engine::LineRenderer>();
        ASSERT_EQ(ring->line.get(), line);
        // With 100 steps the line has 102 points. The check stops the test on a mismatch, since
        // points 100 and 101 are read below.
        ASSERT_EQ(line->positionCount(), AnswerRing::kDefaultSteps + 2);
        EXPECT_FALSE(line->useWorldSpace());
        EXPECT_FALSE(line->isVisible());
        EXPECT_EQ(line->sortingOrder(), 3);
        for (const engine::Vec3& p : line->positions()) {
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-5);
            EXPECT_FLOAT_EQ(p.z, AnswerRing::kRingDepth);
        }
        // Point `steps` closes the circle on point 0 and the last lies on point 1.
        EXPECT_NEAR((line->position(100) - line->position(0)).length(), 0, 1e-5);
        EXPECT_NEAR((line->position(101) - line->position(1)).length(), 0, 1e-5);
        ring->showRight();
        EXPECT_TRUE(ring->isShown());
        EXPECT_EQ(line->color(), AnswerRing::kRightColor);
        EXPECT_FLOAT_EQ(ring->width(), AnswerRing::kRingWidth);
    }
}

} // namespace
} // namespace kibo

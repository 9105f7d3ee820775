#include "engine/anim/SkeletonFigure.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kLegs = 0, kLeftArm = 1, kRightArm = 2, kBody = 3;

// Where a point of a bone's picture (fractions of it) lies in the figure: the corners place it affinely.
Vec2 placed(const std::array<Vec2, 4>& c, Vec2 p) {
    return c[0] + (c[1] - c[0]) * p.x + (c[3] - c[0]) * p.y;
}

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(SkeletonFigureTest, AnimationNamesPickTheirMotion) {
    const std::pair<std::string_view, FigureMotion> cases[] = {
        {"intro", FigureMotion::Wave},           {"wave", FigureMotion::Wave},
        {"hello_wave", FigureMotion::Wave},      {"cheer", FigureMotion::Cheer},
        {"congrats_stars", FigureMotion::Cheer}, {"idle", FigureMotion::Bounce},
        {"jump", FigureMotion::Bounce},          {"", FigureMotion::Bounce},
    };
    for (const auto& [name, motion] : cases)
        EXPECT_EQ(figureMotionFor(name), motion) << name;
}

TEST(SkeletonFigureTest, TheLegsStayAndABounceStartsAtRest) {
    const std::array<Vec2, 4> rest{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    for (FigureMotion m : {FigureMotion::Bounce, FigureMotion::Wave, FigureMotion::Cheer})
        for (float t : {0.0f, 0.3f, 1.7f})
            EXPECT_EQ(figureBoneCorners(m, kLegs, t), rest);
    for (int bone = 0; bone < 4; ++bone)
        for (int i = 0; i < 4; ++i)
            expectNear(figureBoneCorners(FigureMotion::Bounce, bone, 0)[static_cast<size_t>(i)],
                       rest[static_cast<size_t>(i)]);
}

TEST(SkeletonFigureTest, ArmsTurnAboutTheirShouldersAndRiseWithTheBody) {
    for (FigureMotion m : {FigureMotion::Bounce, FigureMotion::Wave, FigureMotion::Cheer})
        for (float t : {0.1f, 0.37f, 2.2f}) {
            const Vec2 body = placed(figureBoneCorners(m, kBody, t), {0, 0});
            EXPECT_GE(body.y, 0);
            EXPECT_NEAR(body.x, 0, 1e-4f); // the body only hops
            // A shoulder stays on the body: it moves by the body's hop alone.
            expectNear(placed(figureBoneCorners(m, kLeftArm, t), kFigureLeftShoulder),
                       kFigureLeftShoulder + body);
            expectNear(placed(figureBoneCorners(m, kRightArm, t), kFigureRightShoulder),
                       kFigureRightShoulder + body);
        }
}

TEST(SkeletonFigureTest, AWaveRaisesTheRightHandAndACheerBothAndJumps) {
    // The hands hang below the shoulders at rest, near the picture's outer edges.
    const Vec2 leftHand{0.12f, 0.34f}, rightHand{0.88f, 0.34f};
    for (float t : {0.0f, 0.2f, 0.45f, 1.0f}) {
        EXPECT_GT(placed(figureBoneCorners(FigureMotion::Wave, kRightArm, t), rightHand).y, 0.7f);
        EXPECT_LT(placed(figureBoneCorners(FigureMotion::Wave, kLeftArm, t), leftHand).y, 0.52f);
        EXPECT_GT(placed(figureBoneCorners(FigureMotion::Cheer, kRightArm, t), rightHand).y, 0.7f);
        EXPECT_GT(placed(figureBoneCorners(FigureMotion::Cheer, kLeftArm, t), leftHand).y, 0.7f);
    }
    // Half a hop in, the cheering body is well off the ground, higher than a bounce goes.
    const float cheer = placed(figureBoneCorners(FigureMotion::Cheer, kBody, 0.225f), {0, 0}).y;
    const float bounce = placed(figureBoneCorners(FigureMotion::Bounce, kBody, 0.4f), {0, 0}).y;
    EXPECT_GT(cheer, 0.05f);
    EXPECT_GT(cheer, bounce);
    EXPECT_GT(bounce, 0.02f);
}

} // namespace
} // namespace engine

#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include "engine/path/PathComponent.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Handle length of the usual cubic approximation of a quarter circle of radius 1.
constexpr float kArc = 0.5522847498f;

// A unit circle about the origin from four quarter arcs, counter-clockwise from (1, 0).
BezierPath unitCircle() {
    return BezierPath({BezierPoint::smooth({1, 0}, {0, kArc}), BezierPoint::smooth({0, 1}, {-kArc, 0}),
                       BezierPoint::smooth({-1, 0}, {0, -kArc}), BezierPoint::smooth({0, -1}, {kArc, 0})},
                      true);
}

void expectNear(Vec2 a, Vec2 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST(BezierPath, StraightSegmentIsMeasuredByArcLengthNotParameter) {
    // Handles on the anchors make the speed uneven along t; distances must still be even.
    const BezierPath line({BezierPoint::corner({0, 0}), BezierPoint::corner({3, 4})});
    EXPECT_NEAR(line.length(), 5, 1e-5f);
    expectNear(line.pointAtDistance(1), {0.6f, 0.8f});
    expectNear(line.pointAtDistance(2.5f), {1.5f, 2});
    expectNear(line.pointAtDistance(5), {3, 4}); // the very end is not wrapped
    EXPECT_EQ(line.segmentCount(), 1);
}

TEST(BezierPath, QuarterAndFullCircleLengths) {
    const BezierPath quarter(
        {BezierPoint::smooth({1, 0}, {0, kArc}), BezierPoint::smooth({0, 1}, {-kArc, 0})});
    // Reference by fine midpoint integration of the same cubic; the cubic itself is a little longer than
    // pi/2.
    EXPECT_NEAR(quarter.length(), 1.5710167f, 1e-5f);
    EXPECT_NEAR(quarter.length(), kPi / 2, 3e-4f);
    const Vec2 mid = quarter.pointAtDistance(quarter.length() / 2);
    expectNear(mid, {std::sqrt(0.5f), std::sqrt(0.5f)}, 3e-4f);
    EXPECT_NEAR(unitCircle().length(), 4 * 1.5710167f, 4e-5f);
}

TEST(BezierPath, DistancesWrapPastTheEndForOpenAndClosedPaths) {
    const BezierPath circle = unitCircle();
    const float L = circle.length();
    const BezierPath open({BezierPoint::corner({0, 0}), BezierPoint::corner({10, 0})});
    struct Case {
        const BezierPath* path;
        float d;
        Vec2 expected;
    };
    const Case cases[] = {
        {&circle, 0, {1, 0}},         {&circle, L / 4, {0, 1}},
        {&circle, L + L / 4, {0, 1}}, {&circle, 3 * L + L / 2, {-1, 0}},
        {&circle, -L / 4, {0, -1}},   {&open, 3, {3, 0}},
        {&open, 13, {3, 0}},          {&open, -1, {9, 0}},
        {&open, 20, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        expectNear(c.path->pointAtDistance(c.d), c.expected, 2e-3f);
    }
    expectNear(circle.directionAtDistance(0), {0, 1}, 1e-4f);
    expectNear(open.directionAtDistance(10), {1, 0}, 1e-4f);
}

TEST(BezierPath, ClosestPointAndItsDistanceAlong) {
    const BezierPath circle = unitCircle();
    const float L = circle.length();
    struct Case {
        Vec2 query;
        Vec2 point;
        float along;
    };
    const Case cases[] = {
        {{5, 0.0001f}, {1, 0}, 0},
        {{0, 3}, {0, 1}, L / 4},
        {{-0.5f, 0}, {-1, 0}, L / 2},
        {{0.3f, -0.3f}, {std::sqrt(0.5f), -std::sqrt(0.5f)}, 7 * L / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.along);
        const PathProjection p = circle.closestPoint(c.query);
        expectNear(p.point, c.point, 1e-3f);
        EXPECT_NEAR(p.distance, c.along, 2e-3f);
        EXPECT_NEAR(p.offset, (c.query - p.point).length(), 1e-5f);
        // The distance along leads back to the same point.
        expectNear(circle.pointAtDistance(p.distance), p.point, 1e-3f);
    }
    // Beyond the ends of an open path the ends are closest.
    const BezierPath s({BezierPoint::smooth({0, 0}, {1, 1}), BezierPoint::smooth({4, 0}, {1, -1})});
    EXPECT_NEAR(s.closestPoint({-3, -1}).distance, 0, 1e-5f);
    EXPECT_NEAR(s.closestPoint({7, 1}).distance, s.length(), 1e-4f);
}

TEST(BezierPath, ComponentQueriesInWorldUnits) {
    engine::testing::TestWorld world;
    world.openScene("Game");
    GameObject* o = world.createObject("stroke");
    o->transform().setPosition({1, 2, 0.5f});
    o->transform().setLocalScale({2, 2, 1});
    auto* path = o->addComponent<PathComponent>();
    path->setLocalPath(BezierPath({BezierPoint::corner({0, 0}), BezierPoint::corner({1, 0})}));
    EXPECT_NEAR(path->length(), 2, 1e-5f);
    const Vec3 p = path->pointAtDistance(1);
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
    EXPECT_NEAR(path->distanceAlong({2.5f, 7, 0}), 1.5f, 1e-4f);
    o->transform().setLocalScale({1, 1, 1}); // the world path follows the object
    EXPECT_NEAR(path->length(), 1, 1e-5f);
}

} // namespace
} // namespace engine

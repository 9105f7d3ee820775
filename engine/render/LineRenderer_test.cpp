/*
 * Covers editing of line points, the local-to-world conversion, and the life of a trail as its
 * object moves, rests and stops emitting. Trails are driven by stepping the test world, since they
 * sample and expire points during the frame update.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using engine::testing::LogRecorder;
using engine::testing::TestWorld;

// Gives each test an open scene and one bare object, to which the test adds the renderer it needs.
struct LineTest : ::testing::Test {
    TestWorld world;
    GameObject* obj = nullptr;
    LineTest() {
        world.openScene("Game");
        obj = world.createObject("line");
    }
};

TEST_F(LineTest, PointsAreEditedByIndexAndAppended) {
    auto* line = obj->addComponent<LineRenderer>();
    // Both points start at the origin; only the second is then moved, so the first shows the
    // default.
    line->setPositionCount(2);
    line->setPosition(1, {1, 2, 0});
    line->addPosition({3, 4, 0});
    EXPECT_EQ(line->positions(), (std::vector<Vec3>{{0, 0, 0}, {1, 2, 0}, {3, 4, 0}}));
    {
        LogRecorder log;
        // Index 3 is one past the last of three points, the nearest index that must be refused.
        line->setPosition(3, {9, 9, 9});
        EXPECT_TRUE(log.contains("out of range"));
    }
    EXPECT_EQ(line->position(3), Vec3{});
    line->setPositionCount(1);
    EXPECT_EQ(line->positionCount(), 1);
    line->clearPositions();
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineTest, LocalPointsFollowTheObject) {
    obj->transform().setPosition({10, 0, 0});
    obj->transform().setLocalScale({2, 2, 1});
    auto* line = obj->addComponent<LineRenderer>();
    line->setPositions({{1, 1, -0.51f}});
    EXPECT_EQ(line->worldPositions()[0], (Vec3{1, 1, -0.51f})); // world space by default
    line->setUseWorldSpace(false);
    // Scale, then position: x is 1 * 2 + 10 = 12 and y is 1 * 2 + 0 = 2.
    EXPECT_EQ(line->worldPositions()[0], (Vec3{12, 2, -0.51f}));
    line->setLoop(true);
    line->setStartWidth(0.2f);
    const auto items = buildDrawList(world);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].points, line->worldPositions());
    EXPECT_TRUE(items[0].loop);
    EXPECT_FLOAT_EQ(items[0].startWidth, 0.2f);
}

TEST_F(LineTest, TrailKeepsRecentPositionsWhileEmitting) {
    auto* trail = obj->addComponent<TrailRenderer>();
    trail->setLifetime(0.5f);
    for (int i = 0; i < 10; ++i) {
        // Moves of one unit exceed the default minimum distance of 0.1, so each step adds a
        // sample.
        obj->transform().setPosition({static_cast<float>(i), 0, 0});
        world.step();
    }
    // Points older than the lifetime are gone; the newest is the object's position.
    ASSERT_FALSE(trail->points().empty());
    EXPECT_EQ(trail->points().back().position, (Vec3{9, 0, 0}));
    EXPECT_LE(trail->points().size(), 10u);
    // One second outlasts the 0.5 second lifetime, so the samples from the movement expire.
    world.advance(1);
    EXPECT_EQ(trail->points().size(), 1u); // standing still adds nothing; old points aged out
    trail->setEmitting(false);
    // With emission off, even this long move leaves no sample, and the remaining point ages out.
    obj->transform().setPosition({20, 0, 0});
    world.advance(1);
    EXPECT_TRUE(trail->points().empty());
    trail->setEmitting(true);
    world.step();
    EXPECT_EQ(trail->points().size(), 1u);
    trail->clear();
    EXPECT_TRUE(trail->points().empty());
}

} // namespace
} // namespace engine

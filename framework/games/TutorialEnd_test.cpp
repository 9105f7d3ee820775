/*
 * Checks the delay against a manager and a player whose clip length changes with each case.
 */
#include "framework/games/TutorialEnd.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "framework/video/GameSceneVideoManager.h"

namespace kibo {
namespace {

TEST(TutorialEnd, LengthLessTheOffsetAndAtOnceWhenNotPositive) {
    engine::testing::TestWorld world;
    // The manager instance is shared state, so it is reset before use and again at the end,
    // keeping this world's player out of other tests.
    GameSceneVideoManager::Reset();
    auto* videos = world.createObject("videos")->addComponent<GameSceneVideoManager>();
    EXPECT_EQ(untilTutorialEnd(0.5), 0) << "no player";
    auto* player = world.createObject("tutorial")->addComponent<engine::LocalVideoPlayer>();
    videos->tutPlayer = player;
    struct Case {
        double length, offset, wait;
    };
    // Covers a plain wait (6 - 0.5 = 5.5), a zero offset, an exact tie, and offsets beyond the
    // length, which clamp: 0.2 - 0.5 is negative and gives 0.
    const Case cases[] = {{6, 0.5, 5.5}, {6, 0, 6}, {0.5, 0.5, 0}, {0.2, 0.5, 0}, {0, 0.5, 0}};
    for (const Case& c : cases) {
        player->setClip(engine::makeVideoClip("clip", c.length));
        EXPECT_DOUBLE_EQ(untilTutorialEnd(c.offset), c.wait) << c.length << " - " << c.offset;
    }
    GameSceneVideoManager::Reset();
}

} // namespace
} // namespace kibo

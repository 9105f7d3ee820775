/*
 * Drives a ParticleEffect on an object in a TestWorld, advancing the clock by hand to check when
 * it counts as playing, then toggling and instantiating the object to check the enable hooks.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using engine::testing::TestWorld;

struct ParticleTest : ::testing::Test {
    TestWorld world;
    GameObject* obj = nullptr;
    ParticleTest() {
        world.openScene("Game");
        obj = world.createObject("poof");
    }
};

TEST_F(ParticleTest, PlaysForItsDurationOnTheClockAndRecordsWhereItPlayed) {
    auto* fx = obj->addComponent<ParticleEffect>(); // plays on enable
    ASSERT_EQ(fx->plays().size(), 1u);
    fx->setDuration(0.5f);
    fx->stop();
    EXPECT_FALSE(fx->isPlaying());

    world.advance(1);
    obj->transform().setPosition({2, 3, 0});
    fx->play();
    EXPECT_TRUE(fx->isPlaying());
    world.advance(0.4);
    EXPECT_TRUE(fx->isPlaying());
    world.advance(0.1);
    EXPECT_FALSE(fx->isPlaying());
    // Stopping leaves the history alone: index 0 is the play on enable, index 1 the explicit one.
    ASSERT_EQ(fx->plays().size(), 2u);
    EXPECT_NEAR(fx->plays()[1].time, 1, 1e-9);
    EXPECT_EQ(fx->plays()[1].position, (Vec3{2, 3, 0}));

    fx->setLooping(true);
    fx->play();
    // Ten times the 0.5 s duration, so only the looping flag can keep it playing.
    world.advance(5);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(ParticleTest, ReactivationAndCopiesPlayAgain) {
    auto* fx = obj->addComponent<ParticleEffect>();
    obj->setActive(false);
    EXPECT_FALSE(fx->isPlaying());
    obj->setActive(true);
    EXPECT_TRUE(fx->isPlaying());
    // One play came from adding the component and one from the reactivation.
    EXPECT_EQ(fx->plays().size(), 2u);

    fx->setPlayOnEnable(false);
    obj->setActive(false);
    obj->setActive(true);
    EXPECT_FALSE(fx->isPlaying());

    // The setting is copied with the component, so it must be on again before instantiating for
    // the copy to start by itself.
    fx->setPlayOnEnable(true);
    GameObject* copy = world.instantiate(*obj);
    auto* cfx = copy->getComponent<ParticleEffect>();
    EXPECT_TRUE(cfx->isPlaying());
    EXPECT_EQ(cfx->plays().size(), 1u); // the copy's own history only
}

} // namespace
} // namespace engine

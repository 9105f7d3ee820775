/*
 * Drives one animator through plays and boolean changes in a test world, then checks its state,
 * its call log and a clone of its object.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using engine::testing::LogRecorder;
using engine::testing::TestWorld;
using Kind = Animator::Call::Kind;

TEST(Animator, RecordsPlaysAndBoolsInOrder) {
    TestWorld world;
    world.openScene("Game");
    auto* a = world.createObject("lid")->addComponent<Animator>();
    a->setStates({"Idle", "Open"});
    a->play("Open");
    world.advance(0.25);
    a->setBool("isWrong", true);
    {
        LogRecorder log;
        a->play("Missing"); // recorded, not entered
        EXPECT_TRUE(log.contains("no state Missing"));
    }
    EXPECT_EQ(a->currentState(), "Open");
    EXPECT_TRUE(a->getBool("isWrong"));
    EXPECT_FALSE(a->getBool("isOpen"));
    a->setBool("isWrong", false);
    EXPECT_FALSE(a->getBool("isWrong"));

    // Play Open, SetBool true, Play Missing, SetBool false: four records, since the getBool reads
    // in between add none.
    ASSERT_EQ(a->calls().size(), 4u);
    EXPECT_EQ(a->calls()[0].kind, Kind::Play);
    EXPECT_EQ(a->calls()[1].kind, Kind::SetBool);
    EXPECT_EQ(a->calls()[1].name, "isWrong");
    EXPECT_TRUE(a->calls()[1].value);
    // Comparing the difference keeps the check independent of the world time at which the test
    // began.
    EXPECT_NEAR(a->calls()[1].time - a->calls()[0].time, 0.25, 1e-6);
    EXPECT_EQ(a->playCount("Open"), 1);
    EXPECT_EQ(a->playCount("Missing"), 1);

    // Cloning goes through the copy constructor, which takes the states but leaves the log behind.
    GameObject* copy = world.instantiate(*a->gameObject());
    auto* ca = copy->getComponent<Animator>();
    EXPECT_TRUE(ca->calls().empty());
    EXPECT_TRUE(ca->hasState("Idle"));
}

} // namespace
} // namespace engine

/*
 * Exercises the track rules through the component in a stepped test world: lookup, replacing,
 * queueing, completion, looping, pausing and copying. Expected times and cycle counts follow from
 * the clip lengths, which are 1 s for idle, 0.5 s for win and 0.25 s for fail, except in the
 * template test, which brings its own clip. Times are measured from the world time at the start of
 * a step, as the world may not begin at zero.
 */
#include "engine/anim/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using engine::testing::LogRecorder;
using engine::testing::TestWorld;

// GoogleTest builds a new fixture for each test, so no entry, flag or handler carries over. Just
// "win" has frame pictures, which the picture checks rely on.
struct SkeletonTest : ::testing::Test {
    TestWorld world;
    SkeletonAnimation* skel = nullptr;
    SkeletonTest() {
        world.openScene("Game");
        skel = world.createObject("hero")->addComponent<SkeletonAnimation>();
        skel->setAnimations({{"idle", 1.0f}, {"win", 0.5f, {"win-0", "win-1"}}, {"fail", 0.25f}});
    }
    // Step until the current name changes; the world time it changed at.
    double timeOfSwitchTo(const std::string& name) {
        // The limit of 10 keeps a switch that never comes from hanging the test; the expectation
        // then fails and the current time is still returned.
        EXPECT_TRUE(world.runUntil([&] { return skel->currentName() == name; }, 10));
        return world.time();
    }
};

TEST_F(SkeletonTest, DurationsAndNamesByIndexOrName) {
    EXPECT_FLOAT_EQ(skel->duration(1), 0.5f);
    EXPECT_FLOAT_EQ(skel->duration("fail"), 0.25f);
    // The unknown name becomes index -1 and 7 lies past the three clips; both end in the same
    // range check.
    EXPECT_FLOAT_EQ(skel->duration("missing"), 0);
    EXPECT_FLOAT_EQ(skel->duration(7), 0);
    EXPECT_TRUE(skel->hasAnimation("idle"));
    EXPECT_FALSE(skel->hasAnimation("nhai"));
    EXPECT_EQ(skel->indexOf("win"), 1);
    LogRecorder log;
    EXPECT_EQ(skel->setAnimation("nhai", false), nullptr);
    EXPECT_TRUE(log.contains("no animation nhai"));
    EXPECT_EQ(skel->currentName(), "");
}

TEST_F(SkeletonTest, SetReplacesTheCurrentEntryAndClearsTheQueue) {
    skel->setAnimation(0, true);
    auto queued = skel->addAnimation("win", false);
    skel->addAnimation("fail", false);
    ASSERT_EQ(skel->queue().size(), 2u);
    auto replaced = skel->setAnimation("fail", true);
    EXPECT_EQ(skel->currentName(), "fail");
    EXPECT_TRUE(skel->queue().empty());
    EXPECT_TRUE(queued->completed().isDone());
    EXPECT_FALSE(queued->completed().result()); // dropped, never played
    // Two seconds would be ample for the dropped "win" to take over if it were still queued behind
    // the 0.25 s loop.
    world.advance(2);
    EXPECT_EQ(skel->currentName(), "fail");
    EXPECT_TRUE(replaced->loop());
}

TEST_F(SkeletonTest, QueuedEntryStartsAtTheEndOfTheLoopCycleInProgress) {
    const double t0 = world.time();
    skel->setAnimation("idle", true);
    world.advance(1.5); // halfway through the second cycle
    auto win = skel->addAnimation("win", false);
    EXPECT_EQ(skel->currentName(), "idle");
    // The cycle in progress ends 2 s after t0, so "win" waits another 0.5 s from here.
    EXPECT_NEAR(timeOfSwitchTo("win"), t0 + 2, 1e-9);
    EXPECT_NEAR(win->startTime(), t0 + 2, 1e-6);
    // Cycles are counted per entry, so the two that "idle" finished do not show on "win".
    EXPECT_EQ(skel->current()->completedCycles(), 0);
}

TEST_F(SkeletonTest, QueuedEntriesChainAndStartAtOnceOnAnIdleTrack) {
    auto first = skel->addAnimation("win", false); // idle track: plays now
    EXPECT_EQ(skel->currentName(), "win");
    EXPECT_EQ(skel->current(), first.get());
    skel->addAnimation("fail", false);
    skel->addAnimation("idle", true);
    const double t0 = world.time();
    EXPECT_NEAR(timeOfSwitchTo("fail"), t0 + 0.5, 1e-9);
    // "win" takes 0.5 s and "fail" 0.25 s more, giving 0.75 s.
    EXPECT_NEAR(timeOfSwitchTo("idle"), t0 + 0.75, 1e-9);

    // A finished once-entry holds its last frame and name; queueing behind it starts at once.
    skel->setAnimation("win", false);
    world.advance(1);
    EXPECT_EQ(skel->currentName(), "win");
    EXPECT_TRUE(skel->isComplete());
    // Time stops at the 0.5 s end, where the frame index works out as 2 and is clamped to the last
    // picture, 1.
    EXPECT_EQ(skel->currentFramePicture(), "win-1");
    skel->addAnimation("fail", false);
    EXPECT_EQ(skel->currentName(), "fail");
}

TEST_F(SkeletonTest, CompletionIsSignalledInTheFrameTheCycleEnds) {
    int calls = 0;
    auto e = skel->setAnimation("win", false);
    e->onComplete = [&](TrackEntry&) { ++calls; };
    const double end = world.time() + 0.5;
    EXPECT_EQ(skel->currentFramePicture(), "win-0");
    ASSERT_TRUE(world.runUntil([&] { return e->completed().isDone(); }, 2));
    EXPECT_NEAR(world.time(), end, 1e-9);
    EXPECT_TRUE(e->completed().result());
    // The entry is held by now, so a further second must not report another cycle end.
    world.advance(1);
    EXPECT_EQ(calls, 1);

    int loops = 0;
    auto idle = skel->setAnimation("idle", true);
    // Adds one for "idle" and zero for other names. Three seconds of a 1 s loop give three ends,
    // the last right at the edge of the advance, where the track's tolerance absorbs clock
    // rounding.
    skel->setCompleteHandler([&](TrackEntry& t) { loops += t.name() == "idle"; });
    world.advance(3);
    EXPECT_EQ(loops, 3);
    EXPECT_TRUE(idle->isComplete());
}

TEST_F(SkeletonTest, EmptyNameClearsAndTheLoopFlagSurvivesNameChanges) {
    skel->setLoop(true);
    skel->setAnimationName("win");
    world.advance(1.2);
    EXPECT_EQ(skel->currentName(), "win");
    EXPECT_TRUE(skel->current()->loop());
    // The 0.5 s loop ends at 0.5 s and 1.0 s within the 1.2 s.
    EXPECT_EQ(skel->current()->completedCycles(), 2);
    skel->setAnimationName("fail");
    EXPECT_TRUE(skel->current()->loop());
    const TrackEntry* before = skel->current();
    skel->setAnimationName("fail"); // same name and loop: no restart
    // A restart would have made a new entry, so the same pointer shows that nothing was replaced.
    EXPECT_EQ(skel->current(), before);

    skel->setAnimationName("");
    EXPECT_EQ(skel->currentName(), "");
    EXPECT_EQ(skel->current(), nullptr);
    // An empty track counts as complete, so code waiting on it is not stuck.
    EXPECT_TRUE(skel->isComplete());
    world.advance(1);
    EXPECT_EQ(skel->currentName(), "");
}

TEST_F(SkeletonTest, TimeScaleAndEnabledGateTheTrack) {
    auto e = skel->setAnimation("idle", false);
    // At half speed, one world second plays 0.5 s of the animation.
    skel->setTimeScale(0.5f);
    world.advance(1);
    EXPECT_NEAR(e->trackTime(), 0.5f, 1e-4f);
    skel->setTimeScale(1);
    skel->setEnabled(false);
    world.advance(1);
    EXPECT_NEAR(e->trackTime(), 0.5f, 1e-4f);
    skel->setEnabled(true);
    world.advance(0.25);
    // 0.5 s from before the pause plus 0.25 s. Had the disabled second been caught up, the 1 s
    // clip would already have reached its end.
    EXPECT_NEAR(e->trackTime(), 0.75f, 1e-4f);
    skel->setTimeScale(2);
    // 0.125 s at double speed adds the missing 0.25 s and reaches the end at 1 s.
    world.advance(0.125);
    EXPECT_TRUE(e->isComplete());
}

TEST_F(SkeletonTest, CopiesOfATemplateStartTheirAnimation) {
    auto tpl = GameObject::makeTemplate("bird");
    auto* t = tpl->addComponent<SkeletonAnimation>();
    t->setAnimations({{"bay", 0.4f}});
    t->setLoop(true);
    t->setAnimationName("bay");
    EXPECT_EQ(t->currentName(), "bay");
    GameObject* copy = world.instantiate(*tpl);
    auto* c = copy->getComponent<SkeletonAnimation>();
    // The name holds whether the copy has started the animation or is still waiting to, as
    // currentName() covers both; the loop and cycle checks below need it playing.
    EXPECT_EQ(c->currentName(), "bay");
    world.advance(1);
    EXPECT_TRUE(c->current()->loop());
    // The 0.4 s loop ends at 0.4 s and 0.8 s within the second.
    EXPECT_EQ(c->current()->completedCycles(), 2);

    const auto items = buildDrawList(world);
    bool found = false;
    for (const DrawItem& i : items)
        if (i.source == c) {
            found = true;
            EXPECT_EQ(i.kind, DrawKind::Skeleton);
            EXPECT_EQ(i.label, "bay");
            // "bay" has no frames, so the item carries an empty picture and is identified by its
            // label.
            EXPECT_EQ(i.picture, "");
        }
    // Without this, a draw list lacking the copy would pass, since the checks inside the loop
    // would never run.
    EXPECT_TRUE(found);
}

} // namespace
} // namespace engine

/*
 * Checks the idle prompt, a clip that plays when a game gets no input for a while after its
 * tutorial. The fixture stores the language, gives one clip per language, arms the countdown and
 * notes the time; the tests then step the simulated world and count recorded plays of the
 * Vietnamese clip. Firing, a touch, a key press and the intro game must each leave the countdown
 * off.
 */
#include "framework/sound/GameSceneSoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/Lang.h"
#include "framework/core/PrefKeys.h"
#include "framework/sound/SoundManager.h"

using namespace kibo;
using engine::testing::TestWorld;

namespace {

struct IdlePrompt : ::testing::Test {
    static constexpr double kTutorial = 20;
    TestWorld world;
    engine::MemoryPreferences store;
    GameSceneSoundManager* idle = nullptr;
    double armedAt = 0;

    IdlePrompt() {
        // The store goes in before SoundManager::create, whose start-up reads the volumes from it.
        world.provide<engine::Preferences>(&store);
        store.setInt(PrefKeys::LANGUAGE, static_cast<int>(Lang::VI));
        SoundManager::create(world);
        idle = GameSceneSoundManager::Instance();
        idle->clipCherringViAudioList = {engine::makeClip("prompt vi", 1)};
        idle->clipCherringEngAudioList = {engine::makeClip("prompt eng", 1)};
    }
    void arm(GAME_TYPE game = GAME_TYPE::A1) {
        idle->StartCounting(kTutorial, game);
        armedAt = world.time();
    }
    int prompts() { return world.system<engine::AudioSystem>().recorder().countPlays("prompt vi"); }
    engine::InputSystem& input() { return world.system<engine::InputSystem>(); }
};

} // namespace

TEST_F(IdlePrompt, PlaysOnceAtTheTutorialLengthPlusFiveSeconds) {
    arm();
    ASSERT_TRUE(world.runUntil([&] { return prompts() > 0; }, 30));
    EXPECT_NEAR(world.time() - armedAt, kTutorial + GameSceneSoundManager::kAfterTutorialSeconds,
                TestWorld::kStep);
    EXPECT_FALSE(idle->isStartCountingAfk);
    // Thirty more seconds cover a second full countdown of 25, so a prompt that armed itself again
    // would show as a second play.
    world.advance(30);
    EXPECT_EQ(prompts(), 1);
}

TEST_F(IdlePrompt, ATouchOrAKeyBeforeItDisarmsItForTheGame) {
    struct Case {
        const char* label;
        double at; // seconds after arming
        bool key;
    } cases[] = {{"touch at 24 s", 24, false}, {"key at 3 s", 3, true}};
    // The cases share one world and its recorder; that works because the expected count stays at
    // zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        arm();
        world.advance(c.at);
        if (c.key)
            input().setKeyHeld(true);
        else
            input().press({10, 10});
        world.step();
        // Both inputs are let go whichever was used, so the next case starts with nothing held.
        input().setKeyHeld(false);
        input().release({10, 10});
        world.advance(30);
        EXPECT_EQ(prompts(), 0);
    }
}

TEST_F(IdlePrompt, ATouchInTheFrameItWouldFireStopsIt) {
    arm();
    const double due = kTutorial + GameSceneSoundManager::kAfterTutorialSeconds;
    // Stops one frame short of the due time; the small margin keeps rounding in the summed steps
    // from adding a frame too many.
    while (world.time() - armedAt + TestWorld::kStep < due - 1e-6)
        world.step();
    input().press({10, 10});
    world.step(); // the frame in which the countdown reaches 0
    world.advance(2);
    EXPECT_EQ(prompts(), 0);
}

TEST_F(IdlePrompt, TheIntroGameArmsNothing) {
    arm(GAME_TYPE::INTRO_GAME);
    EXPECT_FALSE(idle->isStartCountingAfk);
    world.advance(30);
    EXPECT_EQ(prompts(), 0);
}

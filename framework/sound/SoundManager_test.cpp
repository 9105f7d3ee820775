/*
 * Drives SoundManager in simulated worlds and reads the results from the audio recorder, the
 * output volumes and the log. The fixture offers one clip of known name per list, so a random
 * choice has a single outcome and plays can be counted by name. Tests that need different stored
 * preferences build a local world and store for each row, because the manager reads them once, at
 * start-up.
 */
#include "framework/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestWorld.h"
#include "framework/core/Lang.h"
#include "framework/core/PrefKeys.h"

using namespace kibo;
using engine::testing::LogRecorder;
using engine::testing::TestWorld;

namespace {

struct Sounds : ::testing::Test {
    TestWorld world;
    engine::MemoryPreferences store;
    SoundSetup setup;

    Sounds() {
        // The store must be there before make, since start-up reads the volumes.
        world.provide<engine::Preferences>(&store);
        // Half a second long, which sets the delay before the spoken voice in the gate test.
        setup.incorrectSounds = {engine::makeClip("wrong", 0.5)};
        setup.correctSounds = {engine::makeClip("right", 0.4)};
        setup.wrongClipsEng = {engine::makeClip("voice eng", 1)};
        setup.wrongClipsVi = {engine::makeClip("voice vi", 1)};
        setup.backgroundM = {engine::makeClip("menu music", 30)};
        setup.inGameM = {engine::makeClip("game music", 30)};
    }
    // A second call in the same world returns null, as the first manager stays.
    SoundManager* make() { return SoundManager::create(world, setup); }
    const engine::AudioRecorder& recorder() { return world.system<engine::AudioSystem>().recorder(); }
    int plays(const char* clip) { return recorder().countPlays(clip); }
};

} // namespace

// Walks the voice gate through calls at 0, 3 and 11 s for each language. INDO expects the
// Vietnamese voice.
TEST_F(Sounds, WrongVoiceAtMostOncePerTenSeconds) {
    struct Case {
        Lang lang;
        const char* voice;
    } cases[] = {{Lang::ENG, "voice eng"}, {Lang::VI, "voice vi"}, {Lang::INDO, "voice vi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(langName(c.lang));
        TestWorld local;
        engine::MemoryPreferences prefs;
        local.provide<engine::Preferences>(&prefs);
        prefs.setInt(PrefKeys::LANGUAGE, static_cast<int>(c.lang));
        SoundManager* sound = SoundManager::create(local, setup);
        const auto& rec = local.system<engine::AudioSystem>().recorder();
        const double t0 = local.time();

        sound->PlayInCorrectSound(); // 0 s: sound, then the voice once the sound has played
        EXPECT_EQ(rec.countPlays("wrong"), 1);
        // The voice waits for the half-second effect to end, so it is absent right after the call
        // and present at 0.6 s.
        EXPECT_EQ(rec.countPlays(c.voice), 0);
        local.advance(0.6);
        EXPECT_EQ(rec.countPlays(c.voice), 1);
        // Two frames of slack cover the frame rounding of the wait.
        EXPECT_NEAR(rec.plays().back().time - t0, 0.5, 2 * TestWorld::kStep);

        local.advance(3 - 0.6); // 3 s: sound only
        sound->PlayInCorrectSound();
        local.advance(2);
        EXPECT_EQ(rec.countPlays("wrong"), 2);
        EXPECT_EQ(rec.countPlays(c.voice), 1);

        // The clock stands at 5 s here (3 plus 2), so this advances by 6 and passes the gate's 10
        // s.
        local.advance(11 - (local.time() - t0)); // 11 s: the gate has opened again
        sound->PlayInCorrectSound();
        local.advance(1);
        EXPECT_EQ(rec.countPlays("wrong"), 3);
        EXPECT_EQ(rec.countPlays(c.voice), 2);
    }
}

TEST_F(Sounds, AFullPoolDropsTheNewClipAndNullClipsPlayNothing) {
    // Two outputs are enough to fill the pool with two calls.
    setup.effectOutputs = 2;
    SoundManager* sound = make();
    auto clip = engine::makeClip("tick", 1);
    EXPECT_TRUE(sound->PlaySound(clip));
    EXPECT_TRUE(sound->PlayEffect(clip));
    EXPECT_FALSE(sound->PlaySound(clip)); // both outputs busy
    EXPECT_FALSE(sound->PlaySound(nullptr));
    EXPECT_EQ(plays("tick"), 2);
    // Slightly more than the one-second clip, so both outputs are idle again.
    world.advance(1.1);
    EXPECT_TRUE(sound->PlaySound(clip));
    EXPECT_EQ(plays("tick"), 3);
}

TEST_F(Sounds, EmptyClipListsPlayNothingAndSayWhy) {
    setup.correctSounds.clear();
    setup.incorrectSounds.clear();
    setup.wrongClipsEng.clear();
    setup.wrongClipsVi.clear();
    SoundManager* sound = make();
    // Recording starts after the manager is made, so the log holds just the messages of the calls
    // below.
    LogRecorder log;
    sound->PlayCorrectSound();
    sound->PlayInCorrectSound();
    // The spoken voice is chosen after a wait, so its message needs time to appear even when the
    // effect list is empty.
    world.advance(1);
    EXPECT_TRUE(recorder().plays().empty());
    EXPECT_TRUE(log.contains("no right-answer sounds"));
    EXPECT_TRUE(log.contains("no spoken wrong-answer voices"));
}

// The row with music only shows that a lone stored 0.3 is ignored and both volumes stay at 1.
TEST_F(Sounds, VolumesComeFromThePreferencesOnlyWhenBothAreStored) {
    struct Case {
        const char* label;
        std::optional<float> music, effects;
        float expectMusic, expectEffects;
    } cases[] = {{"none", std::nullopt, std::nullopt, 1, 1},
                 {"music only", 0.3f, std::nullopt, 1, 1},
                 {"both", 0.4f, 0.6f, 0.4f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestWorld local;
        engine::MemoryPreferences prefs;
        local.provide<engine::Preferences>(&prefs);
        if (c.music) prefs.setFloat(PrefKeys::BGM_VOLUME, *c.music);
        if (c.effects) prefs.setFloat(PrefKeys::SOUND_VOLUME, *c.effects);
        SoundManager* sound = SoundManager::create(local, setup);
        // Start-up has applied the effect volume to the pool already, before any sound is played.
        EXPECT_FLOAT_EQ(sound->EffectsSource.front()->volume(), c.expectEffects);
        sound->PlayBGMMusic();
        EXPECT_FLOAT_EQ(sound->currBGM->volume(), c.expectMusic);
        EXPECT_EQ(sound->currBGM->clip()->name, "menu music");
        sound->PlayInGameMusic();
        // In the last row this is 0.4 times 0.25, so 0.1.
        EXPECT_FLOAT_EQ(sound->currBGM->volume(), c.expectMusic * SoundManager::kInGameMusicShare);
        EXPECT_TRUE(sound->currBGM->isPlaying());
        // The loop flag set in create must survive both clip changes, or the music would end after
        // one pass.
        EXPECT_TRUE(sound->currBGM->isLooping());
    }
}

TEST_F(Sounds, ASecondManagerDestroysItselfAndTheFirstPlaysOn) {
    SoundManager* first = make();
    first->PlayBGMMusic();
    EXPECT_EQ(make(), nullptr);
    EXPECT_EQ(world.findObjectsOfType<SoundManager>().size(), 1u);
    // The next scene is empty, so a manager found there can only be the one kept from before.
    world.registerScene("Next", [](engine::World&) {});
    world.loadScene("Next");
    world.frames(2);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_TRUE(first->currBGM->isPlaying());
}

// The default manager has its effect pool but empty clip lists, so a clip passed in by the caller
// plays. The second Instance call must return the same object rather than make another.
TEST_F(Sounds, WithoutAnAuthoredManagerADefaultOneStillPlaysEffects) {
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->PlaySound(engine::makeClip("pop", 0.2)));
    EXPECT_EQ(SoundManager::Instance(), sound);
}

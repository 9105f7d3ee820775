/*
 * Checks the audio source against a test world whose clock moves only when a test advances it.
 * Results are read from two sides: the recorder's events say what happened and when, and a logging
 * back-end shows which calls were made, on which voice and how loud. The fixture supplies one
 * source on an object named Speaker and two clips, of 1 s and 2 s. Tests step the world to let
 * sounds run out, since that is when their ends get recorded. A last test covers the recorder
 * alone.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Writes each back-end call as a line, so tests can see what the desktop would have been told.
class CallLog final : public AudioBackend {
public:
    void play(VoiceId v, const AudioClipPtr& clip, float volume, bool loop) override {
        calls.push_back("play " + std::to_string(v) + " " + clip->name + " " + num(volume) +
                        (loop ? " loop" : ""));
    }
    void stop(VoiceId v) override { calls.push_back("stop " + std::to_string(v)); }
    void pause(VoiceId v) override { calls.push_back("pause " + std::to_string(v)); }
    void resume(VoiceId v) override { calls.push_back("resume " + std::to_string(v)); }
    void setVolume(VoiceId v, float volume) override {
        calls.push_back("volume " + std::to_string(v) + " " + num(volume));
    }
    void setLoop(VoiceId v, bool loop) override {
        calls.push_back("loop " + std::to_string(v) + (loop ? " on" : " off"));
    }
    // Whole percentages hide float error, so 0.8f reads as 80% and calls can be compared as text.
    static std::string num(float f) { return std::to_string(std::lround(f * 100)) + "%"; }
    std::vector<std::string> calls;
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        world.openScene("test");
        speaker = world.createObject("Speaker");
        source = speaker->addComponent<AudioSource>();
        // Installed before any test plays, so the first entry in the log is the first play.
        system().setBackend(backend);
    }
    AudioSystem& system() { return world.system<AudioSystem>(); }
    // Returns a copy, so rows a test has taken do not change as it plays on.
    std::vector<AudioEvent> events() const {
        auto& e = world.findSystem<AudioSystem>()->recorder().events();
        return {e.begin(), e.end()};
    }
    std::vector<AudioEventKind> kinds() const {
        std::vector<AudioEventKind> out;
        for (auto& e : events())
            out.push_back(e.kind);
        return out;
    }

    testing::TestWorld world;
    std::shared_ptr<CallLog> backend = std::make_shared<CallLog>();
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    AudioClipPtr second = makeClip("ding", 1.0);
    AudioClipPtr music = makeClip("music", 2.0);
};

using K = AudioEventKind;

TEST_F(AudioSourceTest, ClipIsBusyForItsLengthOnTheClock) {
    source->setClip(second);
    source->setVolume(0.5f);
    world.advance(0.5);
    source->play();
    ASSERT_TRUE(source->isPlaying());
    // Stops one step short of the end, to show that the clip is busy up to its last frame.
    world.advance(1.0 - testing::TestWorld::kStep);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0 - testing::TestWorld::kStep, 1e-9);
    world.step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);

    auto rows = events();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, K::Play);
    EXPECT_NEAR(rows[0].time, 0.5, 1e-9);
    EXPECT_EQ(rows[0].source, "Speaker");
    EXPECT_EQ(rows[0].clip, "ding");
    EXPECT_FLOAT_EQ(rows[0].volume, 0.5f);
    EXPECT_EQ(rows[1].kind, K::End);
    // Started at 0.5 s and 1 s long, so the end falls at 1.5 s.
    EXPECT_NEAR(rows[1].time, 1.5, 1e-9);
}

// A routine that waits for a clip's length must find the source idle when it wakes, not one frame
// later. This rests on the end check using the same tolerance as the waits.
TEST_F(AudioSourceTest, WaitingTheClipLengthMeetsItsEnd) {
    struct Player : Cloneable<Player> {
        AudioSource* out = nullptr;
        std::vector<bool> seen;
        Routine run() {
            out->play();
            co_await wait(clipLength(out->clip()));
            seen.push_back(out->isPlaying());
            co_await wait(clipLength(nullptr)); // a missing clip is no wait beyond the frame
            seen.push_back(out->isPlaying());
        }
    };
    auto* p = speaker->addComponent<Player>();
    // Set before the routine starts, because its first statement plays through this pointer.
    p->out = source;
    source->setClip(music);
    p->startRoutine(p->run());
    world.advance(2.5);
    EXPECT_EQ(p->seen, (std::vector<bool>{false, false}));
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
    source->setClip(second);
    source->play();
    world.advance(0.5);
    source->play();
    EXPECT_NEAR(source->time(), 0.0, 1e-9);
    // This is 1.25 s after the first play, past the clip's 1 s, so the source can only be busy if
    // the restart moved the anchor.
    world.advance(0.75);
    EXPECT_TRUE(source->isPlaying()) << "the restart runs its own full length";
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    source->stop(); // nothing left to stop: no second row
    world.advance(1.0);
    EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Play, K::Stop}));
    EXPECT_EQ(system().recorder().countPlays("ding"), 2);
    // The first voice id handed out in this world. Both plays use it, since a restart keeps the
    // main voice, and the second stop() leaves no call.
    const VoiceId id = 1;
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"play " + std::to_string(id) + " ding 100%",
                                                        "play " + std::to_string(id) + " ding 100%",
                                                        "stop " + std::to_string(id)}));
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilLoopIsSwitchedOff) {
    source->setClip(music);
    source->setLoop(true);
    source->play();
    world.advance(5.0);
    EXPECT_TRUE(source->isPlaying());
    // Two full cycles of 2 s have passed by 5 s, which leaves 1 s into the third.
    EXPECT_NEAR(source->time(), 1.0, 1e-6);
    // The anchor moves to 4 s here; left at 0, the 2 s clip would count as long over and end at
    // once.
    source->setLoop(false); // ends with the cycle in progress, at 6 s
    world.advance(1.0 - testing::TestWorld::kStep);
    EXPECT_TRUE(source->isPlaying());
    world.step();
    EXPECT_FALSE(source->isPlaying());
    auto rows = events();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].loop);
    EXPECT_EQ(rows[1].kind, K::End);
    EXPECT_NEAR(rows[1].time, 6.0, 1e-6);
}

TEST_F(AudioSourceTest, NullOrEmptyClipPlaysNothing) {
    // No clip is set yet, so play() returns before it reaches the back-end or the recorder.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    source->playOneShot(nullptr);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(backend->calls.empty());

    source->setClip(makeClip("silence", 0.0));
    source->setLoop(true);
    source->play();
    EXPECT_FALSE(source->isPlaying()) << "a clip without length is never busy, even looping";
    world.step();
    // The play is still recorded, and the step settles it straight away, so a Play and End pair
    // remains.
    EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::End}));
}

TEST_F(AudioSourceTest, PauseHoldsThePosition) {
    source->setClip(second);
    source->play();
    world.advance(0.25);
    source->pause();
    // Longer than the clip itself, so a pause that let the clock run on would lose the sound.
    world.advance(3.0);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.25, 1e-9);
    source->resume();
    EXPECT_TRUE(source->isPlaying());
    // Resumed at 3.25 s with 0.25 s played, the clip is anchored at 3 s and ends at 4 s, which is
    // 0.75 s from here.
    world.advance(0.75);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Pause, K::Resume, K::End}));
}

TEST_F(AudioSourceTest, OneShotsOverlapBesideTheMainClip) {
    source->setVolume(0.5f);
    source->setClip(music);
    source->play();
    source->playOneShot(second, 0.6f);
    world.advance(0.5);
    source->playOneShot(second);
    // At 1 s the first one-shot is over, while the second, started at 0.5 s, is only halfway
    // through.
    world.advance(0.5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0, 1e-6) << "one-shots leave the main clip alone";
    source->stop();
    EXPECT_FALSE(source->isPlaying());

    auto rows = events();
    // Three plays, the end of the first one-shot, and one Stop that covers both the main clip and
    // the second one-shot.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].clip, "ding");
    EXPECT_TRUE(rows[1].oneShot);
    // Source volume 0.5 times scale 0.6.
    EXPECT_FLOAT_EQ(rows[1].volume, 0.3f);
    EXPECT_FLOAT_EQ(rows[2].volume, 0.5f);
    EXPECT_EQ(rows[3].kind, K::End);
    EXPECT_TRUE(rows[3].oneShot);
    EXPECT_EQ(rows[4].kind, K::Stop);
    // Main clip and each one-shot sound on their own voices.
    EXPECT_NE(backend->calls[0].substr(0, 7), backend->calls[1].substr(0, 7));
}

TEST_F(AudioSourceTest, OneShotAloneMakesTheSourceBusy) {
    source->playOneShot(second);
    EXPECT_TRUE(source->isPlaying());
    world.advance(1.0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachWhatPlays) {
    source->setClip(second);
    source->setVolume(0.8f);
    source->play();
    backend->calls.clear();
    source->setMute(true);
    // Clamped to 1, which differs from 0.8, so the back-end is called although the muted output
    // stays at 0.
    source->setVolume(2.0f);
    source->setVolume(-1.0f);
    // NaN becomes 0, which is already the volume, so no call follows. That leaves four calls: two
    // from muting and unmuting, and two from the volumes 2 and -1.
    source->setVolume(std::nanf(""));
    source->setMute(false);
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_EQ(backend->calls,
              (std::vector<std::string>{"volume 1 0%", "volume 1 0%", "volume 1 0%", "volume 1 0%"}));
    source->setVolume(0.3f);
    source->setMute(true);
    source->play();
    EXPECT_TRUE(source->isPlaying()) << "a muted source plays, silently";
    EXPECT_EQ(backend->calls.back(), "play 1 ding 0%");
    EXPECT_TRUE(events().back().muted);
    // The event keeps the volume set on the source, while the back-end was told 0%.
    EXPECT_FLOAT_EQ(events().back().volume, 0.3f);
}

TEST_F(AudioSourceTest, InactiveSourcesDoNotPlayAndDeactivationStops) {
    source->setClip(music);
    source->play();
    // Deactivation stops the source through onDisable(), which gives the Stop row expected below.
    speaker->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    testing::LogRecorder log;
    source->play();
    source->playOneShot(second);
    EXPECT_FALSE(source->isPlaying());
    // One warning for each refused call; neither adds an event.
    EXPECT_EQ(log.count("inactive"), 2);
    EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Stop}));
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilentAtOnce) {
    source->setClip(music);
    source->play();
    world.destroy(speaker);
    // Checked before any step, so the silence has to come from destroy() itself.
    EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Stop}));
    EXPECT_EQ(backend->calls.back(), "stop 1");
    // The source is expected to be gone from the system's list only after this step.
    world.step();
    EXPECT_TRUE(system().sources().empty());
}

TEST_F(AudioSourceTest, SettingAnotherClipStopsTheOnePlaying) {
    source->setClip(music);
    source->play();
    // The same clip pointer returns early, so playback goes on undisturbed.
    source->setClip(music);
    EXPECT_TRUE(source->isPlaying());
    source->setClip(second);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(kinds(), (std::vector<K>{K::Play, K::Stop}));
    // The Stop names the clip that was cut off, not the one replacing it.
    EXPECT_EQ(events().back().clip, "music");
}

TEST_F(AudioSourceTest, CopiesCarrySettingsNotPlayback) {
    source->setClip(music);
    source->setLoop(true);
    source->setVolume(0.4f);
    source->setMute(true);
    source->play();
    auto* copy = world.instantiate(*speaker)->getComponent<AudioSource>();
    EXPECT_EQ(copy->clip(), music);
    EXPECT_TRUE(copy->isLooping());
    EXPECT_FLOAT_EQ(copy->volume(), 0.4f);
    EXPECT_TRUE(copy->isMuted());
    // Copying a Playback gives an empty one, so the copy has no voice although its original is
    // sounding.
    EXPECT_FALSE(copy->isPlaying());
    copy->play();
    // The copy took its own voice id when it first played, so stopping the original does not reach
    // it.
    source->stop();
    EXPECT_TRUE(copy->isPlaying());
}

TEST(AudioRecorderTest, KeepsTheNewestEventsWithinItsLimit) {
    AudioRecorder r;
    r.setLimit(2);
    for (const char* clip : {"a", "b", "c"})
        r.add({AudioEventKind::Play, 0, "s", clip});
    // The third add goes over the limit of 2 and pushes out the oldest, a.
    EXPECT_EQ(r.playedClips(), (std::vector<std::string>{"b", "c"}));
    r.setEnabled(false);
    r.add({AudioEventKind::Play, 0, "s", "d"});
    // Events offered while recording is off are dropped, not kept for later.
    EXPECT_EQ(r.countPlays("d"), 0);
}

} // namespace
} // namespace engine

/*
 * Tests the fake microphone, its playback through a source, and the permission services. Time
 * moves only when a test steps or advances its world, so frame counts can be checked exactly. The
 * fixture installs its fake in the audio system, which pumps it as the world runs; a fake made
 * inside a test must be pumped by hand.
 */
#include "engine/audio/Microphone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Permissions.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class MicrophoneTest : public ::testing::Test {
protected:
    MicrophoneTest() { world.system<AudioSystem>().setMicrophone(mic); }
    // Must stay declared before mic, whose initializer takes a reference to it.
    testing::TestWorld world;
    std::shared_ptr<FakeMicrophone> mic = std::make_shared<FakeMicrophone>(world);
};

TEST_F(MicrophoneTest, LoopingRecordingAdvancesWithTheClockAndWraps) {
    ASSERT_EQ(mic->devices(), std::vector<std::string>{"Fake microphone"});
    AudioClipPtr clip = mic->start("", true, 3, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length, 3.0);
    EXPECT_EQ(clip->samples.frames(), 3u * 44100);
    EXPECT_EQ(mic->position(""), 0) << "nothing recorded in the frame it started";
    world.step();
    // One step of 1/60 s at 44100 Hz is 735 frames.
    EXPECT_EQ(mic->position(""), 735);
    // Takes off the step already made, so the total is 0.5 s, or 22050 frames.
    world.advance(0.5 - testing::TestWorld::kStep);
    EXPECT_EQ(mic->position("Fake microphone"), 22050);
    world.advance(3.5);
    EXPECT_TRUE(mic->isRecording(""));
    // 4 s is 176400 frames; less one pass of 132300, that leaves 44100.
    EXPECT_EQ(mic->position(""), 44100) << "4 s into a looping 3 s buffer";

    // The clip is filled at the clock's pace with the fake's tone.
    const int k = 1000;
    // Slot 1000 gets frame 1000 on the first pass and frame 133300 on the second. The tone makes
    // 1320 whole cycles in 3 s, so both passes give the same value.
    float expected = 0.25f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * k / 44100.0));
    EXPECT_NEAR(clip->samples.data[k], expected, 1e-6);
    mic->end("");
    EXPECT_FALSE(mic->isRecording(""));
    EXPECT_EQ(mic->position(""), 0);
}

TEST_F(MicrophoneTest, OneTimeRecordingEndsWhenFull) {
    AudioClipPtr clip = mic->start("", false, 1, 8000);
    world.advance(0.5);
    EXPECT_TRUE(mic->isRecording(""));
    world.advance(0.5);
    EXPECT_FALSE(mic->isRecording(""));
    // isRecording() turns false by the clock alone; this step lets the pump write whatever was
    // still due.
    world.step();
    EXPECT_NE(clip->samples.data.back(), 0.0f) << "the last frame was recorded";
}

TEST_F(MicrophoneTest, RefusesUnknownDevicesAndBadBuffers) {
    EXPECT_FALSE(mic->start("USB headset", true, 3, 44100));
    EXPECT_FALSE(mic->start("", true, 0, 44100));
    EXPECT_FALSE(mic->start("", true, kMaxRecordingSeconds + 1, 44100));
    EXPECT_FALSE(mic->start("", true, 3, 0));
    // Refused calls leave the count alone.
    EXPECT_EQ(mic->startCount(), 0);
    EXPECT_FALSE(mic->isRecording(""));
}

TEST_F(MicrophoneTest, SlowDeviceReportsNoPositionUntilItOpens) {
    FakeMicrophone slow(world, {.fill = FakeMicrophoneOptions::Fill::Silence, .startDelay = 0.5});
    AudioClipPtr clip = slow.start("", true, 3, 1000);
    world.advance(0.5);
    // The delay has just run out, so elapsed recording time is zero and no frame is due.
    EXPECT_EQ(slow.position(""), 0);
    world.step();
    EXPECT_GT(slow.position(""), 0);
    // This fake is not installed in the audio system, so nothing else pumps it.
    slow.pump();
    EXPECT_EQ(clip->samples.data[5], 0.0f);
}

// Plays the clip muted while it is still being recorded, then again with sound after end(), and
// expects the recorder to hold both plays with their own mute state.
TEST_F(MicrophoneTest, RecordingPlaysBackOnASource) {
    auto* out = world.createObject("Intro")->addComponent<AudioSource>();
    out->setMute(true);
    out->setClip(world.system<AudioSystem>().microphone().start("", true, 3, 44100));
    out->play();
    world.advance(4.0);
    world.system<AudioSystem>().microphone().end("");
    out->setMute(false);
    out->play();
    world.advance(3.0);
    auto plays = world.system<AudioSystem>().recorder().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].muted);
    EXPECT_FALSE(plays[1].muted);
    // The clip carries the resolved device name, although start() was given an empty one.
    EXPECT_EQ(plays[1].clip, "Fake microphone");
    EXPECT_FALSE(out->isPlaying()) << "the recording lasts its buffer's 3 s";
}

TEST(NoMicrophoneTest, HasNothingToRecord) {
    testing::TestWorld world;
    Microphone& mic = world.system<AudioSystem>().microphone();
    EXPECT_TRUE(mic.devices().empty());
    EXPECT_FALSE(mic.start("", true, 3, 44100));
    EXPECT_FALSE(mic.isRecording(""));
    EXPECT_EQ(mic.position(""), 0);
}

TEST(PermissionsTest, ScriptedAnswersArriveLaterWithTheirName) {
    testing::TestWorld world;
    ScriptedPermissions perms(world);
    perms.answerWith(kPermissionCamera, PermissionAnswer::DeniedAndDontAskAgain);
    perms.answerWith(kPermissionRecordAudio, PermissionAnswer::Granted);
    std::vector<PermissionResult> answers;
    auto keep = [&](const PermissionResult& r) { answers.push_back(r); };

    EXPECT_FALSE(perms.has(kPermissionRecordAudio));
    perms.request(kPermissionRecordAudio, keep);
    perms.request(kPermissionCamera, keep);
    // No answer is scripted for this name, so it falls back to a denial.
    perms.request("android.permission.READ_CONTACTS", keep);
    EXPECT_TRUE(answers.empty()) << "no answer before request returns";
    world.step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].name, kPermissionRecordAudio);
    EXPECT_TRUE(answers[0].granted());
    EXPECT_EQ(answers[1].answer, PermissionAnswer::DeniedAndDontAskAgain);
    EXPECT_EQ(answers[2].answer, PermissionAnswer::Denied);
    // The granted answer also made the permission held, while the refused camera stays unheld.
    EXPECT_TRUE(perms.has(kPermissionRecordAudio));
    EXPECT_FALSE(perms.has(kPermissionCamera));
    EXPECT_EQ(perms.requests().size(), 3u);
    EXPECT_EQ(answerText(answers[1].answer), "denied, do not ask again");

    perms.revoke(kPermissionRecordAudio);
    EXPECT_FALSE(perms.has(kPermissionRecordAudio));
}

// Both requests are granted, but the first belongs to a component destroyed before delivery. Only
// the request without an owner adds to the count, hence 1.
TEST(PermissionsTest, AnswerIsDroppedWhenItsOwnerIsGone) {
    testing::TestWorld world;
    world.openScene("s");
    struct Asker : Cloneable<Asker> {};
    GameObject* obj = world.createObject("Asker");
    auto* owner = obj->addComponent<Asker>();
    GrantedPermissions perms(world);
    EXPECT_TRUE(perms.has(kPermissionCamera));
    int answers = 0;
    perms.request(
        kPermissionCamera, [&](const PermissionResult& r) { answers += r.granted(); }, owner);
    perms.request(kPermissionCamera, [&](const PermissionResult& r) { answers += r.granted(); });
    world.destroy(obj);
    world.frames(2);
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace engine

// The mixer back-end on SDL's dummy audio driver, which plays in real time into nothing.
#include "app/SdlAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Wav.h"
#include "engine/testing/FakeBundles.h"

namespace app {
namespace {

engine::AudioSamples tone(double seconds) {
    engine::AudioSamples s;
    s.frequency = 22050;
    s.channels = 1;
    s.data.assign(static_cast<size_t>(seconds * s.frequency), 0.25f);
    return s;
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = MixerBackend::open({});
        ASSERT_NE(mixer, nullptr);
        // A directory of this test's own: ctest runs the cases side by side.
        dir = tmp.path();
        const std::vector<uint8_t> wav = engine::encodeWav(tone(2));
        std::ofstream(dir / "long.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    void TearDown() override { mixer.reset(); }
    engine::AudioClipPtr fileClip(const std::string& name) {
        return engine::makeClip(name, 2, (dir / name).string());
    }

    engine::testing::TempDirectory tmp;
    std::shared_ptr<MixerBackend> mixer;
    std::filesystem::path dir;
};

TEST_F(MixerTest, VoicesPlayReplaceStopAndHold) {
    mixer->play(1, fileClip("long.wav"), 1, true);
    mixer->play(2, engine::makeClip("memory", tone(2)), 0.5f, false);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // A play on a sounding voice replaces it rather than adding one.
    mixer->play(1, fileClip("long.wav"), 1, false);
    EXPECT_EQ(Mix_Playing(-1), 2);
    mixer->pause(2);
    EXPECT_EQ(Mix_Paused(-1), 1);
    mixer->resume(2);
    EXPECT_EQ(Mix_Paused(-1), 0);
    mixer->stop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A clip that cannot be read plays nothing and breaks nothing.
    mixer->play(3, fileClip("missing.wav"), 1, false);
    mixer->play(4, nullptr, 1, false);
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer->stop(2);
    mixer->stop(99);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, ManyVoicesGetChannelsAndKeepThem) {
    constexpr int kVoices = 70;
    for (int v = 1; v <= kVoices; ++v)
        mixer->play(static_cast<engine::VoiceId>(v), fileClip("long.wav"), 0.1f, true);
    EXPECT_EQ(Mix_Playing(-1), kVoices);
    // After the channels grew, every voice can still be found and stopped.
    for (int v = 1; v <= kVoices; ++v)
        mixer->stop(static_cast<engine::VoiceId>(v));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, EndedVoicesAreForgotten) {
    mixer->play(1, engine::makeClip("blip", tone(0.01)), 1, false);
    for (int i = 0; i < 200 && Mix_Playing(-1) > 0; ++i)
        SDL_Delay(10);
    ASSERT_EQ(Mix_Playing(-1), 0);
    mixer->pump();
    // The forgotten voice's channel goes to the next sound, and stopping the old voice leaves it alone.
    mixer->play(2, fileClip("long.wav"), 1, true);
    mixer->stop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

} // namespace
} // namespace app

namespace app {
namespace {

// Pump the microphone until `done` holds or `seconds` pass; whether it held.
template <class Pred> bool pumpUntil(SdlMicrophone& mic, Pred done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
        mic.pump();
        if (done()) return true;
        SDL_Delay(10);
    }
    return false;
}

class MicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        ASSERT_TRUE(SdlMicrophone::available());
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

TEST_F(MicrophoneTest, RecordsIntoAClipUntilItIsFull) {
    SdlMicrophone mic;
    ASSERT_FALSE(mic.devices().empty());
    EXPECT_EQ(mic.start("no such device", false, 1, 8000), nullptr);
    EXPECT_EQ(mic.start("", false, 0, 8000), nullptr);
    EXPECT_EQ(mic.start("", false, 1, 0), nullptr);

    engine::AudioClipPtr clip = mic.start("", false, 1, 8000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples.frames(), 8000u);
    EXPECT_TRUE(mic.isRecording(mic.devices().front()));
    EXPECT_TRUE(pumpUntil(
        mic, [&] { return mic.position("") > 0; }, 2));
    // Without looping the recording ends by itself once the clip is full.
    EXPECT_TRUE(pumpUntil(
        mic, [&] { return !mic.isRecording(""); }, 3));
    EXPECT_EQ(mic.position(""), 0);
    EXPECT_EQ(clip->samples.frames(), 8000u);
}

TEST_F(MicrophoneTest, LoopingRecordingsWrapUntilEnded) {
    SdlMicrophone mic;
    engine::AudioClipPtr clip = mic.start("", true, 1, 4000);
    ASSERT_NE(clip, nullptr);
    int highest = 0;
    bool wrapped = false;
    EXPECT_TRUE(pumpUntil(
        mic,
        [&] {
            const int p = mic.position("");
            wrapped = wrapped || p < highest;
            highest = std::max(highest, p);
            return wrapped;
        },
        3));
    EXPECT_TRUE(mic.isRecording(""));
    EXPECT_LT(mic.position(""), 4000);
    mic.end("");
    EXPECT_FALSE(mic.isRecording(""));
}

} // namespace
} // namespace app

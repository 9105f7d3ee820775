/*
 * Runs real clips through the decoder, alone and behind the engine's video players, and checks
 * pictures, sound, links, loops, failures and teardown. Decoding goes on in real time on its own
 * thread while the world's time moves only by steps, so waitFor polls a bare decoder and stepUntil
 * alternates steps with short sleeps for a player. The clips and their stated lengths are read
 * from the content folder, which the tests need in place.
 */
#include "app/FfmpegVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/data/Json.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TempDirectory.h"
#include "engine/testing/TestWorld.h"
#include "engine/video/LocalVideoPlayer.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace app {
namespace {

using engine::DecodedVideo;
using engine::VideoState;
namespace fs = std::filesystem;

// Derived from this source's own path: two levels up from app/FfmpegVideo_test.cpp is the folder
// that holds both app and content.
const fs::path kContent = fs::path(__FILE__).parent_path().parent_path() / "content";
const fs::path kGameBundle = kContent / "uploads/kibo-test/Android/g-b59";
const fs::path kIdleClip = kContent / "app/videos/teacher-idle.webm";
constexpr double kFrame = 1.0 / 15; // the clips' frame time

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Seconds of a clip as its bundle's manifest states them.
double manifestLength(const std::string& path) {
    const auto manifest = engine::parseJson(readFile(kGameBundle / "manifest.json"));
    for (const engine::Json& v : (*manifest)["videos"])
        if (v.value("path", "") == path) return v["duration"].get<double>();
    // No clip with that path: -1 is no possible length, so the comparison in the test fails.
    return -1;
}

// Wait in real time (decoding runs on its own thread) for `pred`, at most `seconds`.
bool waitFor(const std::function<bool()>& pred, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tried before the deadline, so one that is already true passes whatever the
    // limit.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// World steps of 1/60 s, each given some real time so the decoder keeps up (a slow one stalls the player's
// clock, so the limits leave room).
bool stepUntil(engine::testing::TestWorld& world, const std::function<bool()>& pred, double worldSeconds) {
    // The limit counts world time, not real time: 5 s are about 300 steps, with at least 1.2 s of
    // sleeping between them.
    const double end = world.time() + worldSeconds;
    while (!pred()) {
        if (world.time() > end) return false;
        world.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return true;
}

TEST(FfmpegVideo, DecodesTheShippedClipsWithTheirLengthPictureAndSound) {
    for (const char* clip : {"videos/intro-vi.webm", "videos/end-eng.webm"}) {
        FfmpegVideo video((kGameBundle / clip).string(), VideoSoundFormat{48000});
        ASSERT_TRUE(waitFor([&] { return video.status() != DecodedVideo::Status::Opening; })) << clip;
        ASSERT_EQ(video.status(), DecodedVideo::Status::Ready) << clip << ": " << video.error();
        EXPECT_NEAR(video.length(), manifestLength(clip), kFrame) << clip;
        // Following position 0 while paused is enough to take the first picture off the queue;
        // until then picture returns null.
        video.follow(0, false, 1);
        const VideoFrame* first = video.picture();
        ASSERT_NE(first, nullptr) << clip;
        EXPECT_EQ(first->width, 480);
        EXPECT_EQ(first->height, 270);
        EXPECT_EQ(first->rgba.size(), 480u * 270u * 4u);
        EXPECT_TRUE(waitFor([&] { return video.hasSound(); })) << clip;
        // The sound mixes in only while the player plays, at its volume.
        std::vector<int16_t> out(4800 * 2, 0);
        // The video is still alive here, so its weak reference can be locked.
        const auto shared = video.sound().lock();
        FfmpegVideo::mixSound(*shared, out.data(), 4800);
        EXPECT_EQ(std::count(out.begin(), out.end(), 0), static_cast<long>(out.size())) << "paused: silent";
        video.follow(0, true, 0.5f);
        bool heard = false;
        // A clip may begin with silence, so up to 20 blocks are tried, each 4800 frames or 0.1 s
        // at 48000 Hz.
        for (int n = 0; n < 20 && !heard; ++n) {
            FfmpegVideo::mixSound(*shared, out.data(), 4800);
            heard = std::any_of(out.begin(), out.end(), [](int16_t v) { return v != 0; });
        }
        EXPECT_TRUE(heard) << clip;
    }
}

TEST(FfmpegVideo, LinksFollowTheNetworkRules) {
    struct Case {
        const char* link;
        const char* address; // nullptr: refused
    };
    for (const Case& c :
         {Case{"/srv/a.webm", "file:/srv/a.webm"}, Case{"file:///srv/a.webm", "file:/srv/a.webm"},
          Case{"https://video.example/a.webm", "https://video.example/a.webm"},
          Case{"http://127.0.0.1:8000/a.webm", "http://127.0.0.1:8000/a.webm"},
          Case{"http://video.example/a.webm", nullptr}, Case{"rtmp://video.example/a", nullptr},
          Case{"", nullptr}}) {
        const auto got = videoAddress(c.link);
        if (c.address)
            EXPECT_EQ(got, std::optional<std::string>(c.address)) << c.link;
        else
            EXPECT_FALSE(got) << c.link;
    }
    // Refused before any connection: it fails at once.
    FfmpegVideo refused("http://video.example/a.webm", {});
    EXPECT_EQ(refused.status(), DecodedVideo::Status::Failed);
    EXPECT_NE(refused.error().find("refused"), std::string::npos);
}

class DecodedPlayerTest : public ::testing::Test {
protected:
    DecodedPlayerTest() {
        // Set before a test creates its player, so that the player's links are opened by FFmpeg.
        world.system<engine::VideoSystem>().setBackend(std::make_shared<FfmpegVideoBackend>());
    }

    engine::StreamingVideoPlayer* player() {
        return world.createObject("Player")->addComponent<engine::StreamingVideoPlayer>();
    }

    engine::testing::TestWorld world;
};

TEST_F(DecodedPlayerTest, PlaysAClipFromReadyToFinishedWithPauseAndStop) {
    const std::string clip = "videos/tut-eng.webm";
    auto* p = player();
    int ready = 0, finished = 0, timedOut = 0;
    p->ready.add([&] { ++ready; });
    p->finished.add([&] { ++finished; });
    p->timedOut.add([&] { ++timedOut; });
    p->preload("file://" + (kGameBundle / clip).string());
    ASSERT_TRUE(stepUntil(
        world, [&] { return ready > 0; }, 5));
    EXPECT_NEAR(p->length(), manifestLength(clip), kFrame);
    ASSERT_NE(p->decoded(), nullptr);

    p->play();
    world.advance(1.0);
    p->pause();
    // World time runs on for a second after this, but the paused clock has to stay exactly here.
    const double held = p->time();
    world.advance(1.0);
    EXPECT_DOUBLE_EQ(p->time(), held);
    p->resume();
    // Ten seconds beyond the rest of the clip leave room for the clock to stall while the decoder
    // catches up.
    ASSERT_TRUE(stepUntil(
        world, [&] { return finished > 0; }, p->length() + 10));
    EXPECT_EQ(p->state(), VideoState::Finished);
    // The picture shown has moved on to the end.
    const auto* decoded = dynamic_cast<const FfmpegVideo*>(p->decoded().get());
    ASSERT_NE(decoded->picture(), nullptr);
    EXPECT_GT(decoded->picture()->time, p->length() - 0.5);

    p->stop();
    EXPECT_EQ(p->state(), VideoState::Ready);
    // Back at the start, the first picture comes again.
    const bool restarted = stepUntil(
        world, [&] { return decoded->picture()->time < 0.2; }, 2);
    EXPECT_TRUE(restarted);
    // Going back to the start must not announce ready a second time, and the one run to the end
    // counts once.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timedOut, 0);
}

TEST_F(DecodedPlayerTest, TheIdleLoopWrapsAndShowsItsStartAgain) {
    auto* local = world.createObject("Idle")->addComponent<engine::LocalVideoPlayer>();
    const auto index = engine::parseJson(readFile(kContent / "app/videos/idle.json"));
    const double length = (*index)["English"][0]["length"].get<double>();
    // The clip is given its length from the index, so the end of the loop is expected at that
    // time.
    local->setClip(engine::makeVideoClip("idle", length, kIdleClip.string()));
    local->setLoop(true);
    int ends = 0;
    local->finished.add([&] { ++ends; });
    local->play();
    ASSERT_NE(local->decoded(), nullptr);
    // With looping on, finished also marks the wrap, so one event means the clip has gone round
    // once.
    ASSERT_TRUE(stepUntil(
        world, [&] { return ends == 1; }, length + 1));
    const auto* decoded = dynamic_cast<const FfmpegVideo*>(local->decoded().get());
    ASSERT_NE(decoded->picture(), nullptr);
    // At the wrap the player's time jumps back, which follow turns into a seek, so an early
    // picture has to reappear.
    EXPECT_TRUE(stepUntil(
        world, [&] { return decoded->picture()->time < 0.8; }, 2));
    EXPECT_TRUE(local->isPlaying());
}

TEST_F(DecodedPlayerTest, ALinkThatCannotBePlayedGivesUpOnceAndLogs) {
    engine::testing::TempDirectory dir;
    const std::string whole = readFile(kGameBundle / "videos/end-vi.webm");
    {
        std::ofstream(dir.path() / "garbage.webm", std::ios::binary) << std::string(4000, 'x');
        // The first 200 bytes of a real clip: it starts like a video but holds too little to play.
        std::ofstream(dir.path() / "cut.webm", std::ios::binary) << whole.substr(0, 200);
    }
    engine::testing::LoopbackServer server;
    server.route("/cut.webm", engine::testing::LoopbackResponse::cutOff(whole, 150));
    // Covers a missing file, meaningless content and a truncated clip on disk, a missing and a cut
    // clip over loopback http, and a host the URL rules refuse.
    for (const std::string& link :
         {(dir.path() / "missing.webm").string(), (dir.path() / "garbage.webm").string(),
          (dir.path() / "cut.webm").string(), server.url("/missing.webm"), server.url("/cut.webm"),
          std::string("http://video.example/clip.webm")}) {
        // A new recorder for each link, so the count of messages naming it starts from zero.
        engine::testing::LogRecorder log;
        auto* p = player();
        int ready = 0, timedOut = 0;
        p->ready.add([&] { ++ready; });
        p->timedOut.add([&] { ++timedOut; });
        p->preload(link);
        // Playing is asked for before the failure can be known to the test; the player must still
        // end in a single timeout.
        p->play();
        ASSERT_TRUE(stepUntil(
            world, [&] { return timedOut > 0; }, 14))
            << link;
        // Another second, so that a repeated timeout or a late ready would be counted.
        world.advance(1.0);
        EXPECT_EQ(ready, 0) << link;
        EXPECT_EQ(timedOut, 1) << link;
        EXPECT_EQ(p->state(), VideoState::TimedOut) << link;
        EXPECT_EQ(log.count(link), 1) << link;
        world.destroy(p->gameObject());
    }
}

TEST_F(DecodedPlayerTest, APlayerDestroyedWhileDecodingSendsNothing) {
    // Only events after the destruction count: a decoder fast enough may make a player ready in the step
    // before it.
    int events = 0;
    bool gone[4] = {};
    for (int n = 0; n < 4; ++n) {
        auto* p = player();
        // gone[n] adds 0 before the destruction and 1 after it, so the sum counts just the events
        // that came too late.
        p->ready.add([&, n] { events += gone[n]; });
        p->finished.add([&, n] { events += gone[n]; });
        p->preload((kGameBundle / "videos/intro-eng.webm").string());
        p->play();
        // Players 1 and 3 get a step first, so destruction is tried both straight after play and
        // once the world has run.
        if (n % 2) world.step();
        world.destroy(p->gameObject());
        gone[n] = true;
    }
    // 30 frames, half a second at 1/60 s each, give a late event the chance to arrive.
    world.frames(30);
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace app

/*
 * Checks a streaming player by the events it fires, first with the link table alone and then with
 * a back-end driven by hand. The first fixture opens a scene, maps three links and logs the
 * player's events with the frame in which they fired. Tests call the player, move the world clock
 * and compare state and log, so timing is pinned to single frames. The second fixture builds on
 * the first and plugs in a fake back-end, whose status and decoded time change only when a test
 * sets them.
 */
#include "engine/video/StreamingVideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/video/VideoSystem.h"

namespace engine {
namespace {

// Seconds in one world step; the frame numbers expected below count 60 steps a second, so 2 s is
// frame 120.
constexpr double kFrame = testing::TestWorld::kStep;

// Gives each test a fresh world and one player. The logging listeners are added first, so they run
// before those a test adds itself.
class StreamingVideoPlayerTest : public ::testing::Test {
protected:
    StreamingVideoPlayerTest() {
        world.openScene("game");
        auto& links = world.system<VideoSystem>().links();
        // Ready after 2 s and 30 s long. Of the next two, one has no ready time and the other
        // needs 20 s, so neither makes the default time-out of 15 s.
        links.set("https://video.example/intro", {2.0, 30.0, "Intro"});
        links.set("https://video.example/dead", {std::nullopt, 30.0, {}});
        links.set("https://video.example/slow", {20.0, 30.0, {}});
        player = world.createObject("YTPOP")->addComponent<StreamingVideoPlayer>();
        player->ready.add([this] { log.push_back("ready@" + std::to_string(frameTime())); });
        player->finished.add([this] { log.push_back("finished@" + std::to_string(frameTime())); });
        player->timedOut.add([this] { log.push_back("timedOut@" + std::to_string(frameTime())); });
    }
    // Whole frames since the start, so the log reads exactly.
    long frameTime() const { return std::lround(world.time() / kFrame); }

    testing::TestWorld world;
    StreamingVideoPlayer* player = nullptr;
    std::vector<std::string> log;
};

TEST_F(StreamingVideoPlayerTest, PreloadIsReadyAfterItsTimeAndPlaysForItsDuration) {
    player->preload("https://video.example/intro");
    EXPECT_EQ(player->state(), VideoState::Preparing);
    EXPECT_EQ(player->length(), 0.0) << "the length is known once loaded";
    // Runs 119 frames, one short of ready, so that the single step after it pins the exact frame.
    world.advance(2.0 - kFrame);
    EXPECT_FALSE(player->isReady());
    world.step();
    EXPECT_TRUE(player->isReady());
    EXPECT_EQ(player->length(), 30.0);
    EXPECT_EQ(log, (std::vector<std::string>{"ready@120"}));

    player->play();
    world.advance(10.0);
    EXPECT_EQ(player->placeholder().caption, "Intro 0:10 / 0:30");
    EXPECT_NEAR(player->placeholder().progress, 1.0 / 3, 1e-6);
    // Play began at frame 120 and 30 s are 1800 frames, so the end is due in frame 1920; this
    // stops at 1919.
    world.advance(20.0 - kFrame);
    EXPECT_TRUE(player->isPlaying());
    world.step();
    EXPECT_EQ(player->state(), VideoState::Finished);
    EXPECT_EQ(player->time(), 30.0);
    EXPECT_EQ(log, (std::vector<std::string>{"ready@120", "finished@1920"}));
    world.advance(60.0);
    EXPECT_EQ(log.size(), 2u) << "finished fires once per play";
}

TEST_F(StreamingVideoPlayerTest, LinkThatIsNeverReadyTimesOut) {
    for (const char* link : {"https://video.example/dead", "https://video.example/slow"}) {
        log.clear();
        double start = world.time();
        player->preload(link);
        world.advance(kVideoReadyTimeoutSeconds - kFrame);
        EXPECT_EQ(player->state(), VideoState::Preparing) << link;
        world.step();
        EXPECT_TRUE(player->isTimedOut()) << link;
        // The clock runs on between the rounds: the first starts at 0 and times out in frame 900,
        // the second starts at 45 s and times out in frame 3600.
        EXPECT_EQ(log, (std::vector<std::string>{"timedOut@" +
                                                 std::to_string(std::lround((start + 15) / kFrame))}));
        player->play();
        // Longer than the slow link's 20 s, so a late ready would show up here if the player still
        // waited for one.
        world.advance(30.0);
        EXPECT_FALSE(player->isPlaying()) << "a timed-out video is skipped, not played";
        EXPECT_EQ(player->placeholder().state, VideoState::TimedOut);
    }
    player->setReadyTimeout(5.0);
    player->preload("https://video.example/dead");
    world.advance(5.0);
    EXPECT_TRUE(player->isTimedOut());
}

TEST_F(StreamingVideoPlayerTest, EmptyAndUnmappedLinksAreEmptyVideos) {
    for (const char* link : {"", "https://video.example/unknown"}) {
        log.clear();
        player->preload(link);
        EXPECT_TRUE(log.empty()) << "never ready inside the preload call";
        world.step();
        ASSERT_TRUE(player->isReady()) << link;
        EXPECT_EQ(player->length(), 0.0);
        player->play();
        world.step();
        EXPECT_EQ(player->state(), VideoState::Finished) << link;
        // One ready and one finished: even a video of 0 s goes through both events, a step apart.
        EXPECT_EQ(log.size(), 2u);
    }
    auto& links = world.system<VideoSystem>().links();
    // With these defaults the same unmapped link is no longer empty: it is ready after 1 s and
    // lasts 4 s.
    links.setDefaults({.readyAfter = 1.0, .duration = 4.0, .unmappedUsesDefaults = true});
    player->preload("https://video.example/unknown");
    world.advance(1.0);
    EXPECT_EQ(player->length(), 4.0);
    player->preload("");
    world.step();
    EXPECT_EQ(player->length(), 0.0) << "the empty link stays empty whatever the defaults";
}

TEST_F(StreamingVideoPlayerTest, PauseHoldsStopRewindsAndPlayBeforeReadyWaits) {
    player->preload("https://video.example/intro");
    player->play(); // waits for ready
    world.advance(2.0);
    EXPECT_TRUE(player->isPlaying());
    world.advance(5.0);
    player->pause();
    // The world clock runs on for 100 s while the position must stay at 5 s, so resuming has to
    // leave the paused time out.
    world.advance(100.0);
    EXPECT_EQ(player->state(), VideoState::Paused);
    EXPECT_NEAR(player->time(), 5.0, 1e-6);
    player->resume();
    world.advance(1.0);
    EXPECT_NEAR(player->time(), 6.0, 1e-6) << "resume continues where the pause held it";
    player->play();
    EXPECT_EQ(player->time(), 0.0) << "play starts over";
    world.advance(6.0);
    player->resume();
    EXPECT_NEAR(player->time(), 6.0, 1e-6) << "resume leaves a playing video alone";
    // From 6 s, another 25 s would lead to 31 s, past the length of 30 s, so the video has ended.
    world.advance(25.0);
    EXPECT_EQ(player->state(), VideoState::Finished);

    // Stopping a finished video keeps it loaded, which is why the replay adds a finished but no
    // second ready to the log.
    player->stop();
    EXPECT_EQ(player->state(), VideoState::Ready);
    EXPECT_EQ(player->time(), 0.0);
    player->play();
    world.advance(30.0);
    EXPECT_EQ(log.size(), 3u); // ready, finished, finished again after the replay

    log.clear();
    player->preload("https://video.example/intro");
    world.advance(1.0);
    player->stop(); // dropped while loading: no ready follows
    world.advance(20.0);
    EXPECT_EQ(player->state(), VideoState::Idle);
    EXPECT_TRUE(log.empty());
}

TEST_F(StreamingVideoPlayerTest, RemovedListenersAndGoneOwnersStopReceiving) {
    struct Manager : Cloneable<Manager> {};
    GameObject* managerObj = world.createObject("Manager");
    auto* manager = managerObj->addComponent<Manager>();
    int a = 0, b = 0, owned = 0, late = 0;
    VideoListenerId idA = player->ready.add([&] { ++a; });
    // Declared ahead of the listener so that the lambda can capture it by reference; add() returns
    // the id only after the lambda has been made.
    VideoListenerId idB = 0;
    idB = player->ready.add([&] {
        ++b;
        player->ready.remove(idB); // removes itself mid-call
        player->ready.add([&] { ++late; });
    });
    player->ready.add([&] { ++owned; }, manager);

    player->preload("");
    world.step();
    EXPECT_EQ((std::vector<int>{a, b, owned, late}), (std::vector<int>{1, 1, 1, 0}));

    // The second removal of the same id finds nothing and says so, without touching the other
    // listeners.
    EXPECT_TRUE(player->ready.remove(idA));
    EXPECT_FALSE(player->ready.remove(idA));
    world.destroy(managerObj);
    player->preload("");
    world.step();
    // Three listeners stay at 1 in the second call, each for its own reason: a was removed by id,
    // b removed itself and owned lost its owner. Only late, added during the first call, counts
    // up.
    EXPECT_EQ((std::vector<int>{a, b, owned, late}), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(StreamingVideoPlayerTest, ListenerThatPlaysSeesTheEndInALaterFrame) {
    // A ready handler that plays at once, as the lesson runner does with an empty intro.
    player->ready.add([this] { player->play(); });
    // The video is 0 s long, yet playing it from inside the ready call must not end it in the same
    // step: ready comes in frame 1, finished in frame 2.
    player->preload("");
    world.step();
    EXPECT_TRUE(player->isPlaying());
    world.step();
    EXPECT_EQ(log, (std::vector<std::string>{"ready@1", "finished@2"}));
}

TEST_F(StreamingVideoPlayerTest, RoutineWaitingTheReadyTimeSeesItReady) {
    struct Waiter : Cloneable<Waiter> {
        StreamingVideoPlayer* p = nullptr;
        bool sawReady = false;
        Routine run() {
            p->preload("https://video.example/intro");
            // The same 2 s as the link's ready time, counted from the same moment. The player must
            // therefore be ready by the time the routine resumes in that frame, not one frame
            // later.
            co_await wait(2.0);
            sawReady = p->isReady();
        }
    };
    auto* w = player->gameObject()->addComponent<Waiter>();
    w->p = player;
    w->startRoutine(w->run());
    world.advance(3.0);
    EXPECT_TRUE(w->sawReady);
}

TEST_F(StreamingVideoPlayerTest, DestroyedPlayerFiresNothing) {
    player->preload("https://video.example/intro");
    world.destroy(player->gameObject());
    // Well past both the ready time of 2 s and the time-out of 15 s, so either event would have
    // shown up in the log.
    world.advance(40.0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(world.system<VideoSystem>().streamingPlayers().empty());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// A back-end whose videos the test moves by hand.
struct FakeDecoded final : DecodedVideo {
    // Tests set the status and decoded time to play the decoder's part; the player only reads
    // them.
    Status state = Status::Opening;
    double len = 6.0;
    double until = 0;
    // Written by follow(), as is the flag below; -1 means not called yet, since positions start at
    // 0.
    double followed = -1;
    bool playing = false;
    Status status() const override { return state; }
    double length() const override { return len; }
    std::string error() const override { return "garbage"; }
    double decodedUntil() const override { return until; }
    void follow(double time, bool play, float) override {
        followed = time;
        playing = play;
    }
};

// Records the sources it is asked for and shares the newest video with the test, which can change
// it while the player holds it.
struct FakeBackend final : VideoBackend {
    std::vector<std::string> opened;
    std::shared_ptr<FakeDecoded> last;
    std::shared_ptr<DecodedVideo> open(const std::string& source) override {
        opened.push_back(source);
        return last = std::make_shared<FakeDecoded>();
    }
};

class DecodedStreamTest : public StreamingVideoPlayerTest {
protected:
    DecodedStreamTest() {
        world.system<VideoSystem>().setBackend(backend);
        // The link keeps its table entry of 2 s and 30 s next to the source, so a test can tell
        // the table's values from the decoder's.
        world.system<VideoSystem>().links().setSource("https://video.example/intro", "/srv/intro.webm");
    }
    // Initialised before the constructor body runs, so setBackend() already gets the object.
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
};

TEST_F(DecodedStreamTest, ADecodedLinkIsReadyWithItsFirstPictureAndRunsForTheFilesLength) {
    player->preload("https://video.example/intro");
    player->play();
    // Checked before any step: the back-end is opened during the call, with the mapped source
    // instead of the link.
    ASSERT_EQ(backend->opened, std::vector<std::string>{"/srv/intro.webm"});
    world.frames(200); // the table's 2 s do not count: the decoder says when it is ready
    EXPECT_EQ(player->state(), VideoState::Preparing);
    backend->last->state = DecodedVideo::Status::Ready;
    backend->last->until = 6.0;
    world.step();
    EXPECT_EQ(player->state(), VideoState::Playing);
    EXPECT_DOUBLE_EQ(player->length(), 6.0);
    world.advance(3.0);
    EXPECT_NEAR(backend->last->followed, 3.0, kFrame);
    EXPECT_TRUE(backend->last->playing);
    // Playing starts in frame 201 and 6 s are 360 frames, so the end falls in frame 561. The
    // table's 30 s play no part.
    world.advance(3.0 + kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"ready@201", "finished@561"}));
    // An unmapped link goes to the back-end as it is.
    player->preload("https://video.example/other");
    EXPECT_EQ(backend->opened.back(), "https://video.example/other");
}

TEST_F(DecodedStreamTest, ALinkThatCannotBeDecodedIsSkippedAtOnceAndLoggedOnce) {
    testing::LogRecorder recorded;
    player->preload("https://video.example/intro");
    world.frames(10);
    backend->last->state = DecodedVideo::Status::Failed;
    // The failure is seen in frame 11, far ahead of the time-out at frame 900. The remaining
    // frames would reveal an event or log message that repeats.
    world.frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"timedOut@11"}));
    EXPECT_EQ(recorded.count("https://video.example/intro"), 1);
    EXPECT_EQ(player->decoded(), nullptr) << "the failed video is dropped";
}

TEST_F(DecodedStreamTest, AStalledStreamHoldsThePlayersTimeWhereDecodingStands) {
    player->preload("https://video.example/intro");
    backend->last->state = DecodedVideo::Status::Ready;
    backend->last->until = 2.0;
    world.step();
    player->play();
    // With 2 s decoded, the position covers only about 2.25 of these 5 s and then holds, while the
    // state stays playing.
    world.advance(5.0);
    EXPECT_NEAR(player->time(), 2.25, kFrame) << "stopped a little past what is decoded";
    EXPECT_EQ(player->state(), VideoState::Playing);
    backend->last->until = 6.0; // the stream comes back and ends
    // From 2.25 s there are 3.75 s left to the length of 6 s, so 4 s are enough to finish.
    world.advance(4.0);
    EXPECT_EQ(player->state(), VideoState::Finished);
}

} // namespace
} // namespace engine

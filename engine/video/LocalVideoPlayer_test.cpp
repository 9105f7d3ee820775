/*
 * Exercises LocalVideoPlayer in a test world whose clock is moved by world.advance(), so the
 * expected positions and counts follow from the seconds advanced. The fixture places a local and a
 * streaming player under one root, links them, and counts the finished events in ends. The tests
 * cover the clip's own timing, the calls passed on in stream mode, and what a copy keeps.
 */
#include "engine/video/LocalVideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/video/StreamingVideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace engine {
namespace {

class LocalVideoPlayerTest : public ::testing::Test {
protected:
    LocalVideoPlayerTest() {
        world.openScene("game");
        // Ready 1 s after its preload and 42.5 s long, which is why the tests advance by 1.0
        // before they use the stream.
        world.system<VideoSystem>().links().set("https://video.example/tut", {1.0, 42.5, {}});
        GameObject* root = world.createObject("Videos");
        tut = root->createChild("tutPlayer")->addComponent<LocalVideoPlayer>();
        ytp = root->createChild("YTPTut")->addComponent<StreamingVideoPlayer>();
        tut->setStream(ytp);
        tut->finished.add([this] { ++ends; });
    }
    testing::TestWorld world;
    LocalVideoPlayer* tut = nullptr;
    StreamingVideoPlayer* ytp = nullptr;
    VideoClipPtr idle = makeVideoClip("teacher_idle_1", 2.0);
    int ends = 0;
};

TEST_F(LocalVideoPlayerTest, LengthIsThatOfWhatItHoldsNow) {
    EXPECT_EQ(tut->length(), 0.0) << "no clip";
    tut->setClip(idle);
    EXPECT_EQ(tut->length(), 2.0);

    tut->setSource(VideoSource::Stream);
    EXPECT_EQ(tut->length(), 0.0) << "the stream has nothing loaded yet";
    ytp->preload("https://video.example/tut");
    world.advance(1.0);
    EXPECT_EQ(tut->length(), 42.5);
    tut->setStream(nullptr);
    EXPECT_EQ(tut->length(), 0.0);
    tut->setStream(ytp);

    tut->setSource(VideoSource::Clip);
    EXPECT_EQ(tut->length(), 2.0);
}

TEST_F(LocalVideoPlayerTest, LoopingClipReportsEveryEnd) {
    tut->setClip(idle);
    tut->setLoop(true);
    tut->play();
    world.advance(6.5);
    // A 2 s clip ends at 2, 4 and 6 s, which leaves it 0.5 s into the fourth cycle.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(tut->isPlaying());
    EXPECT_NEAR(tut->time(), 0.5, 1e-6);
    tut->setLoop(false);
    // Completes the cycle in progress, 0.5 + 1.5 = 2.0, so the fourth end is reported and the clip
    // then finishes.
    world.advance(1.5);
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(tut->state(), VideoState::Finished);
    world.advance(5.0);
    EXPECT_EQ(ends, 4);
}

TEST_F(LocalVideoPlayerTest, PauseResumeAndSwitchingStopTheClip) {
    tut->setClip(idle);
    tut->play();
    world.advance(0.5);
    tut->pause();
    world.advance(5.0);
    EXPECT_NEAR(tut->time(), 0.5, 1e-9);
    tut->resume();
    // The 5 s spent paused do not count: 0.5 + 1.5 reaches the clip's 2 s.
    world.advance(1.5);
    EXPECT_EQ(ends, 1);
    tut->resume();
    EXPECT_EQ(tut->state(), VideoState::Finished) << "resume continues only a pause";

    tut->play();
    world.advance(0.5);
    tut->pause();
    tut->play();
    EXPECT_NEAR(tut->time(), 0.0, 1e-9) << "play starts over, paused or not";
    world.advance(0.5);
    tut->play();
    EXPECT_NEAR(tut->time(), 0.0, 1e-9);

    tut->play();
    tut->setClip(makeVideoClip("teacher_idle_2", 3.0));
    EXPECT_EQ(tut->state(), VideoState::Idle);
    tut->play();
    tut->setSource(VideoSource::Stream);
    // Longer than the 3 s clip, so a clip still running would have raised a second end.
    world.advance(10.0);
    EXPECT_EQ(ends, 1) << "leaving clip mode stopped the clip";
}

TEST_F(LocalVideoPlayerTest, StreamModeDrivesTheStreamingPlayer) {
    tut->setSource(VideoSource::Stream);
    ytp->preload("https://video.example/tut");
    world.advance(1.0);
    tut->play();
    EXPECT_TRUE(ytp->isPlaying());
    world.advance(2.0);
    EXPECT_NEAR(tut->time(), 2.0, 1e-6);
    tut->pause();
    EXPECT_EQ(ytp->state(), VideoState::Paused);
    // The caption falls back to the link when there is no title, and 42.5 s shows as 0:42 without
    // its fraction.
    EXPECT_EQ(tut->placeholder().caption, "https://video.example/tut 0:02 / 0:42 (paused)");
}

TEST_F(LocalVideoPlayerTest, PlaysOnAwakeOnlyWhenAsked) {
    GameObject* obj = world.createObject("Idle");
    auto* quiet = obj->addComponent<LocalVideoPlayer>();
    quiet->setClip(idle);
    EXPECT_FALSE(quiet->isPlaying());

    // The template itself must stay idle; its instance takes over the clip and the setting and
    // starts when it wakes.
    auto tmpl = GameObject::makeTemplate("IdleTemplate");
    auto* authored = tmpl->addComponent<LocalVideoPlayer>();
    authored->setClip(idle);
    authored->setPlayOnAwake(true);
    auto* live = world.instantiate(*tmpl)->getComponent<LocalVideoPlayer>();
    EXPECT_TRUE(live->isPlaying());
    EXPECT_FALSE(authored->isPlaying());
}

TEST_F(LocalVideoPlayerTest, CopiesRemapTheStreamInsideTheTree) {
    // Both players are inside the copied tree, so the copy's stream is the copied one. Copying
    // tutPlayer alone, as below, leaves the streaming player outside, and the reference stays on
    // the original.
    GameObject* copyRoot = world.instantiate(*tut->gameObject()->parent());
    auto* copy = copyRoot->findChild("tutPlayer")->getComponent<LocalVideoPlayer>();
    EXPECT_EQ(copy->stream(), copyRoot->findChild("YTPTut")->getComponent<StreamingVideoPlayer>());
    EXPECT_EQ(copy->finished.count(), 0) << "listeners are not copied";
    GameObject* alone = world.instantiate(*tut->gameObject());
    EXPECT_EQ(alone->getComponent<LocalVideoPlayer>()->stream(), ytp);
}

} // namespace
} // namespace engine

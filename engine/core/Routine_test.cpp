/*
 * Runs routines in a test world and compares the frames in which they resume with worked-out frame
 * numbers. The expected counts rest on 60 frames to a second. Most tests start a routine on a
 * Host, step the world, then look at what the routine wrote through references to the test's
 * locals. Those locals therefore have to outlive the stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::testing::TestWorld;

namespace {

// Adds nothing of its own; the tests need only a component that can start routines.
struct Host : Cloneable<Host> {};

// Frame (counted from the start frame) in which a routine awaiting `seconds` resumes.
uint64_t resumeFrame(double seconds) {
    TestWorld w;
    w.frames(3);
    auto* host = w.createObject("host")->addComponent<Host>();
    // Zero in resumed means not yet. A wait ends in a later frame than it started in, so the
    // number written is above zero.
    uint64_t start = w.frameCount(), resumed = 0;
    // The lambda captures nothing and gets everything as parameters: parameters are kept in the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement.
    host->startRoutine([](World& w, double s, uint64_t& out) -> Routine {
        co_await wait(s);
        out = w.frameCount();
    }(w, seconds, resumed));
    w.runUntil([&] { return resumed != 0; }, 10);
    return resumed - start;
}

} // namespace

// Waits round up to whole frames, with one as the least: 0.02 s is 1.2 frames and takes 2, 0.01 s
// is 0.6 and takes 1, and 2.5 s is exactly 150.
TEST(Routine, WaitResumesOnFirstLaterFrameAtOrAfterItsTime) {
    struct Case {
        double seconds;
        uint64_t frames;
    } cases[] = {{0, 1},    {-1, 1},   {0.001, 1}, {0.01, 1}, {1.0 / 60, 1},
                 {0.02, 2}, {0.5, 30}, {1.0, 60},  {2.5, 150}};
    for (auto c : cases)
        EXPECT_EQ(resumeFrame(c.seconds), c.frames) << "wait " << c.seconds;
}

TEST(Routine, RunsSynchronouslyToFirstWaitAndAwaitsNestedRoutinesInline) {
    TestWorld w;
    auto* host = w.createObject("host")->addComponent<Host>();
    std::vector<std::string> steps;
    auto child = [](TestWorld& w, std::vector<std::string>& steps) -> Routine {
        steps.push_back("child " + std::to_string(w.frameCount()));
        co_await wait(0.5);
        steps.push_back("child end " + std::to_string(w.frameCount()));
    };
    host->startRoutine([](TestWorld& w, std::vector<std::string>& steps, auto child) -> Routine {
        steps.push_back("start");
        co_await child(w, steps);
        steps.push_back("after " + std::to_string(w.frameCount()));
        co_await child(w, steps);
        steps.push_back("done " + std::to_string(w.frameCount()));
    }(w, steps, child));
    // The two entries are "start" and "child 0".
    ASSERT_EQ(steps.size(), 2u); // ran inside startRoutine up to the child's first wait
    w.advance(2);
    // Each child waits 0.5 s, or 30 frames. The second starts in frame 30, the very frame the
    // first ends in, so no frame is lost between them and the last entry falls in frame 60.
    std::vector<std::string> want = {"start",    "child 0",      "child end 30", "after 30",
                                     "child 30", "child end 60", "done 60"};
    EXPECT_EQ(steps, want);
}

TEST(Routine, AwaitingAHandleContinuesTheFrameItEndsAndGetsStoppedAsFalse) {
    TestWorld w;
    auto* a = w.createObject("a")->addComponent<Host>();
    auto* b = w.createObject("b")->addComponent<Host>();
    RoutineHandle inner = b->startRoutine([]() -> Routine { co_await wait(1); }());
    RoutineHandle never = b->startRoutine([]() -> Routine { co_await wait(100); }());
    std::vector<std::pair<bool, uint64_t>> seen;
    a->startRoutine([](World& w, RoutineHandle h, RoutineHandle n, auto& seen) -> Routine {
        bool ok = co_await h;
        seen.push_back({ok, w.frameCount()});
        ok = co_await h; // already finished: no suspension
        seen.push_back({ok, w.frameCount()});
        ok = co_await n;
        seen.push_back({ok, w.frameCount()});
    }(w, inner, never, seen));
    // Past the 1 s wait, which ends in frame 60, but far short of the 100 s one.
    w.advance(1.5);
    never.stop();
    // No step follows stop, so the third entry shows that the awaiting routine resumed within that
    // call.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(true, uint64_t{60}));
    EXPECT_EQ(seen[1], std::make_pair(true, uint64_t{60}));
    EXPECT_FALSE(seen[2].first);
    EXPECT_FALSE(never.isRunning());
    never.stop(); // stale handle: no-op
}

TEST(Routine, DeactivationStopsRoutinesForGoodAndInactiveHostsRefuseNewOnes) {
    TestWorld w;
    engine::testing::LogRecorder log;
    GameObject* parent = w.createObject("parent");
    auto* host = parent->createChild("child")->addComponent<Host>();
    int ticks = 0;
    RoutineHandle h = host->startRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await nextFrame();
        }
    }(ticks));
    w.frames(3);
    // One tick inside startRoutine and one in each of the three frames.
    EXPECT_EQ(ticks, 4);
    parent->setActive(false); // an ancestor counts
    // Checked before any further step: the routine ends within setActive.
    EXPECT_FALSE(h.isRunning());
    parent->setActive(true);
    w.frames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(log.contains("host deactivated"));

    parent->setActive(false);
    // This routine would end at once on an active host too, so the log check below is what shows
    // the refusal.
    EXPECT_FALSE(host->startRoutine([]() -> Routine { co_return; }()).isRunning());
    EXPECT_TRUE(log.contains("inactive"));
}

TEST(Routine, DestroyingTheHostStopsItAtOnceAndAnExceptionEndsOnlyThatRoutine) {
    TestWorld w;
    engine::testing::LogRecorder log;
    GameObject* obj = w.createObject("obj");
    auto* host = obj->addComponent<Host>();
    bool resumed = false;
    RoutineHandle h = host->startRoutine([](bool& r) -> Routine {
        co_await wait(0.1);
        r = true;
    }(resumed));
    w.destroy(obj);
    EXPECT_FALSE(h.isRunning());
    // Well past the 0.1 s wait, so a surviving routine would have set the flag.
    w.advance(1);
    EXPECT_FALSE(resumed);

    auto* other = w.createObject("other")->addComponent<Host>();
    RoutineHandle bad = other->startRoutine([]() -> Routine {
        // Puts the throw inside the frame loop instead of inside startRoutine.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }());
    w.frames(2);
    EXPECT_FALSE(bad.isRunning());
    EXPECT_TRUE(log.contains("boom"));
}

TEST(Routine, EndOfFrameUntilAndSignals) {
    TestWorld w;
    auto* host = w.createObject("host")->addComponent<Host>();
    int flag = 0;
    Signal sig = Signal::make();
    std::vector<std::string> log;
    host->startRoutine([](World& w, int& flag, Signal sig, std::vector<std::string>& log) -> Routine {
        co_await endOfFrame();
        log.push_back("eof " + std::to_string(w.frameCount()) + " phase " + std::to_string(w.phase()));
        // Capturing by reference works here because the coroutine frame that holds the parameters
        // outlasts the wait.
        bool ok = co_await until([&] { return flag == 1; });
        log.push_back("until " + std::string(ok ? "true" : "false") + " " + std::to_string(w.frameCount()));
        ok = co_await until([] { return false; }, 0.5);
        log.push_back("timeout " + std::string(ok ? "true" : "false") + " " + std::to_string(w.frameCount()));
        ok = co_await sig;
        log.push_back("signal " + std::string(ok ? "true" : "false"));
    }(w, flag, sig, log));
    // The predicate is first checked in frame 2. Frames 2 to 5 find flag at 0, and frame 6 finds
    // it at 1.
    w.step(); // frame 1: end of frame
    w.frames(4);
    flag = 1;
    w.step(); // frame 6
    // The time-out runs from frame 6, and 0.5 s is 30 frames, hence frame 36.
    w.advance(0.5);
    // The routine is already waiting on sig by now. With no step afterwards, the last entry has to
    // be written during this call.
    sig.complete(true);
    std::vector<std::string> want = {"eof 0 phase 0", "until true 6", "timeout false 36", "signal true"};
    // Started outside a frame: the end-of-frame wait is this (frame 0's) end, run by the first step.
    want[0] = "eof 1 phase 9";
    EXPECT_EQ(log, want);
}

/*
 * Plays B63 levels through the harness, with B63Run bundling the harness, a filled library and the
 * lookups the tests share. A test either starts a level itself or calls play, which also waits
 * until taps are open; it then taps places found by their twin mark and checks sounds, timing,
 * counters and colliders. Looking places up by mark keeps the tests independent of where the
 * shuffle puts the pictures.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b57/B63Controller.h"
#include "games/observation/b57/B63OnClick.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::FakeLibraryItem;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One step at 60 frames a second, used as slack where an event lands on a frame boundary.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kAppear = "b63-appear";
constexpr const char* kPick = "b63-pick";
// Six places pop in, 0.55 s each, and taps open 1 s after.
constexpr double kOpenAfterSetupGame = 6 * 0.55 + 1.0;

// The twin key can be changed for level 1 alone. Level 2 names "unicorn", which B63Run does not
// add, and level 3 needs 2 + 5 = 7 places where the template has six.
engine::Json levels(const char* twin = "apple") {
    return {{"data",
             {{{"PhotoTrue", twin}, {"PhotoFalse", {"banana", "orange"}}},
              {{"PhotoTrue", "apple"}, {"PhotoFalse", {"banana", "unicorn"}}},
              {{"PhotoTrue", "apple"}, {"PhotoFalse", {"banana", "orange", "grape", "cat", "dog"}}}}}};
}

// The seed decides the shuffle, so a fixed one makes a run repeatable.
GameHarnessOptions optionsFor(uint64_t seed = 12345) {
    GameHarnessOptions o;
    o.seed = seed;
    o.games = registerGames({GAME_TYPE::B63});
    o.templateParams = {{"backgrounds", {"b63-bg-1"}}, {"appearSounds", {kAppear}}, {"pick", kPick}};
    return o;
}

struct B63Run {
    explicit B63Run(uint64_t seed = 12345, const char* twin = "apple")
        : h(GAME_TYPE::B63, levels(twin), optionsFor(seed)) {
        for (const char* key : {"apple", "banana", "orange", "grape", "cat", "dog"}) {
            FakeLibraryItem item;
            item.key = key;
            // Names the sprite after its key; the controller then gives that name to the answer
            // object.
            item.imageName = key;
            h.addLibraryItem(item);
        }
    }
    B63Controller* game() const { return h.controller<B63Controller>(); }
    // Lists the filled places in the order of Answers. Level 1 fills four of the six, and the
    // other two stay inactive and are skipped.
    std::vector<engine::GameObject*> places(bool twin) const {
        std::vector<engine::GameObject*> out;
        for (auto& a : game()->Answers)
            if (a->activeSelf() && a->getComponent<B63OnClick>()->isTwin == twin) out.push_back(a.get());
        return out;
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void play() {
        ASSERT_TRUE(h.start(1));
        h.advance(kOpenAfterSetupGame + 2 * kFrame);
        ASSERT_TRUE(game()->isOpen());
    }
    GameHarness h;
};

TEST(B63, TheTwinsLandOnTwoRandomPlacesAndEveryPlacePopsInBeforeTapsOpen) {
    std::set<std::string> twinPlaces;
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        B63Run run(seed);
        ASSERT_TRUE(run.h.start(1));
        const double setUp = run.h.now();
        ASSERT_EQ(run.places(true).size(), 2u);
        ASSERT_EQ(run.places(false).size(), 2u);
        EXPECT_EQ(run.places(true)[0]->name(), "apple");
        const engine::Vec3 at = run.places(true)[0]->transform().localPosition();
        // The position is joined into text so that the set can compare it.
        twinPlaces.insert(std::to_string(at.x) + "," + std::to_string(at.y));
        // Stops at 4.2 s: the six steps took 3.3 s, but the last wait of 1 s is still running.
        run.h.advance(kOpenAfterSetupGame - 0.1);
        EXPECT_FALSE(run.game()->isOpen());
        for (auto& a : run.game()->Answers)
            EXPECT_EQ(a->getComponent<engine::Collider>(), nullptr) << "no taps before the pop-in has ended";
        const auto times = run.h.soundTimes(kAppear);
        // The pop-in walks all six places, though only four hold a picture.
        ASSERT_EQ(times.size(), 6u) << "one step per place, filled or not";
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - setUp, 0.55 * static_cast<double>(i), 2 * kFrame);
        run.h.advance(0.1 + 2 * kFrame);
        EXPECT_TRUE(run.game()->isOpen());
        // Unused places get a collider too, since the controller fits one to each entry of
        // Answers.
        for (auto& a : run.game()->Answers)
            EXPECT_NE(a->getComponent<engine::PolygonCollider>(), nullptr);
        EXPECT_FLOAT_EQ(run.places(true)[0]->transform().localScale().x, 1.0f);
    }
    EXPECT_GT(twinPlaces.size(), 1u) << "the places move with the seed";
}

TEST(B63, TriesOfTwoPicks) {
    // A pick: a twin (0 or 1) or another picture (0 or 1), then the wait before the next.
    struct Pick {
        bool twin;
        int which;
        double after;
    };
    struct Case {
        const char* what;
        std::vector<Pick> picks;
        bool wins;
        int wrongSounds;
    };
    // A failed try resets 0.5 s after its second pick, so a wait of 1.2 s lets the reset and its
    // 0.5 s shrink finish, while 0.2 s puts the third pick before the reset. If that pick is the
    // second twin, the twin count reaches 2 and the win cancels the pending reset, so no wrong
    // sound plays. If it is the first twin, the pick count goes to 3, which starts no second
    // reset, and one wrong sound follows.
    const std::vector<Case> cases = {
        {"both twins", {{true, 0, 0.1}, {true, 1, 0}}, true, 0},
        {"both twins, the other way round", {{true, 1, 0.1}, {true, 0, 0}}, true, 0},
        {"a twin and another picture reset", {{true, 0, 0.1}, {false, 0, 1.2}}, false, 1},
        {"two others reset, then the twins win",
         {{false, 0, 0.1}, {false, 1, 1.2}, {true, 0, 0.1}, {true, 1, 0}},
         true,
         1},
        {"a pick during the reset completes the pair",
         {{true, 0, 0.1}, {false, 0, 0.2}, {true, 1, 1.0}},
         true,
         0},
        {"a pick during the reset counts toward that try",
         {{false, 0, 0.1}, {false, 1, 0.2}, {true, 0, 1.0}},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B63Run run;
        run.play();
        double lastPick = 0;
        for (const Pick& p : c.picks) {
            run.h.tap(run.places(p.twin)[static_cast<size_t>(p.which)]);
            lastPick = run.h.now();
            run.h.advance(p.after);
        }
        EXPECT_EQ(run.h.soundCount(kPick), static_cast<int>(c.picks.size()));
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), c.wins ? 1 : 0);
        // Covers both outcomes: the win ends the level after 2 s, a reset comes after 0.5 s.
        run.h.advance(3);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), c.wrongSounds);
        EXPECT_EQ(run.h.isDone(), c.wins);
        if (c.wins) {
            EXPECT_NEAR(run.h.doneAt() - lastPick, 2.0, 3 * kFrame);
            for (auto& a : run.game()->Answers)
                EXPECT_FALSE(a->getComponent<engine::Collider>()->isEnabled())
                    << "closed for good after the win";
        } else {
            // Both counters must return to zero, or the next try would begin with picks left over
            // from this one.
            EXPECT_EQ(run.game()->indexCount, 0);
            EXPECT_EQ(run.game()->indexCheckWin, 0);
            for (engine::GameObject* a : run.places(true))
                EXPECT_TRUE(a->getComponent<engine::Collider>()->isEnabled()) << "open again after the reset";
            // The picked twin had grown to 1.2 and must have shrunk back.
            EXPECT_FLOAT_EQ(run.places(true)[0]->transform().localScale().x, 1.0f);
        }
    }
}

TEST(B63, APickClosesItsOwnColliderAndTheResetTimesFromTheSecondPick) {
    B63Run run;
    run.play();
    engine::GameObject* twin = run.places(true)[0];
    run.h.tap(twin);
    // Lands on a collider the first pick has switched off, so it must neither sound nor count as
    // the second pick.
    run.h.tap(twin);
    EXPECT_EQ(run.h.soundCount(kPick), 1) << "the same picture cannot be picked twice";
    run.h.tap(run.places(false)[0]);
    const double second = run.h.now();
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.soundCount(GameHarness::kIncorrectSound) > 0; }, 2));
    // Timed from the second pick; the first one starts no timer.
    EXPECT_NEAR(run.h.now() - second, 0.5, 2 * kFrame);
}

TEST(B63, ATwinKeyWrittenInAnotherCaseThanItsPictureStillWins) {
    // The key "APPLE" finds the picture "apple". Comparing the key with the sprite name would then
    // fail, so the win has to rest on the isTwin mark.
    B63Run run(12345, "APPLE");
    run.play();
    ASSERT_EQ(run.places(true).size(), 2u);
    EXPECT_EQ(run.places(true)[0]->name(), "apple");
    run.h.tap(run.places(true)[0]);
    run.h.tap(run.places(true)[1]);
    ASSERT_TRUE(run.h.runUntilDone(3));
}

TEST(B63, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    const Case cases[] = {
        {"beyond the set", 4, "Out Level"},
        {"a key the library lacks", 2, "2 No Sprite Next Game"},
        {"more pictures than the template has places", 3, "fewer answer places"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B63Run run;
        ASSERT_TRUE(run.h.start(c.level));
        // The end is due at SetupGame, so a short limit is enough.
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        // The download is reported once even when the level is given up.
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.h.logged(c.log));
        // A clip here would mean that the pop-in had started on a level that cannot be played.
        EXPECT_EQ(run.h.soundCount(kAppear), 0);
    }
}

} // namespace
} // namespace kibo

/*
 * Plays the game in a simulated harness: a run starts a level, advances the clock, drags ducks by
 * press, move and release, then checks positions, sounds and reported calls. The wait between
 * ducks is fixed through the settings, which makes the spawn times predictable. The tests cover
 * the opening, judging a drop, naming the colour, the end of a level, reuse of the pool and a
 * level that cannot be played.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b44/B44DuckScript.h"
#include "games/observation/b44/B44GameController.h"
#include "games/observation/b44/B44Swimmer.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// The length of one frame; time checks allow a small number of these because events land on frame
// boundaries.
constexpr double kFrame = 1.0 / 60;
constexpr engine::Color kRed{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kBlue{0.2f, 0.45f, 0.9f, 1};

engine::Json colour(engine::Color c) {
    return engine::Json::array({c.r, c.g, c.b, c.a});
}

// Level 1 has red for pen 1 and blue for pen 2. Level 2 has a single colour, which leaves the
// second pen without one and makes the level unplayable.
engine::Json levels() {
    return {{"colorPairs",
             {{{"color", colour(kRed)}, {"clipEng", "red-eng"}, {"clipVi", "red-vi"}},
              {{"color", colour(kBlue)}, {"clipEng", "blue-eng"}, {"clipVi", "blue-vi"}}}},
            {"data", {{{"color", {colour(kRed), colour(kBlue)}}}, {{"color", {colour(kRed)}}}}}};
}

struct Settings {
    float wait = 4; // seconds between ducks
    int pool = 6;
    float speed = 1.2f;
    Lang lang = Lang::VI;
};

GameHarnessOptions optionsFor(const Settings& s) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::B44});
    o.lang = s.lang;
    // The same value goes in as shortest and longest wait, so the random wait between ducks
    // becomes exact.
    o.templateParams = {{"pen", "pen"},
                        {"duck", "duck"},
                        {"clipStart", "start"},
                        {"clipSelectDuck", "select"},
                        {"clipDuckBack", "back"},
                        {"minTimeRandom", s.wait},
                        {"maxTimeRandom", s.wait},
                        {"poolSize", s.pool},
                        {"swimSpeed", s.speed}};
    return o;
}

struct B44Run {
    explicit B44Run(Settings s = {}) : h(GAME_TYPE::B44, levels(), optionsFor(s)) {}
    B44GameController* game() const { return h.controller<B44GameController>(); }
    // Ducks swimming now.
    std::vector<B44DuckScript*> swimmers() const {
        std::vector<B44DuckScript*> out;
        // A placed duck's unit hangs under its pen and a retired one is inactive, so neither is
        // counted. The script is looked up on child 0, where the template puts the duck.
        for (const auto& unit : game()->baseContainer->children())
            if (unit->activeSelf())
                if (auto* duck = unit->child(0)->getComponent<B44DuckScript>()) out.push_back(duck);
        return out;
    }
    // Gives the last swimmer in child order, or null when none appears within the limit in
    // seconds.
    B44DuckScript* nextDuck(double limit = 6) {
        B44DuckScript* found = nullptr;
        h.runUntil(
            [&] {
                const auto all = swimmers();
                found = all.empty() ? nullptr : all.back();
                return found != nullptr;
            },
            limit);
        return found;
    }
    engine::GameObject* otherPen(const B44DuckScript* duck) const {
        return duck->rightPos == game()->container1 ? game()->container2.get() : game()->container1.get();
    }
    // The way is cut into eight moves with a frame after each, so the game sees a drag and not a
    // tap or one big leap. With the frames for press and release the whole drop takes ten frames,
    // about 0.17 s. The last frame lets the game judge the drop before the caller checks it.
    void dropAt(B44DuckScript* duck, engine::Vec3 to) {
        const engine::Vec3 from = duck->transform().position();
        h.press(from);
        h.frames(1);
        for (int i = 1; i <= 8; ++i) {
            h.moveTo(from + (to - from) * (static_cast<float>(i) / 8));
            h.frames(1);
        }
        h.release(to);
        h.frames(1);
    }
    GameHarness h;
};

// The clock is followed from SetupGame: pens show at 1 s, the clip plays and the slide begins at 2
// s, the slide ends at 3 s, and the first duck comes at 4 s. The steps below stop just before or
// just after those moments.
TEST(B44, PensShowAfterASecondEightUnitsOutAndSlideInFromTwoToThreeSecondsWithTheStartClip) {
    B44Run run;
    ASSERT_TRUE(run.h.start(1));
    B44GameController* game = run.game();
    const double t0 = run.h.setupGameAt();
    // The home positions have to be read before the pens are shown, because showing them moves
    // them outwards.
    const float x1 = game->container1->transform().position().x,
                x2 = game->container2->transform().position().x;
    EXPECT_EQ(game->container1->getComponent<engine::SpriteRenderer>()->color(), kRed);
    EXPECT_EQ(game->container2->getComponent<engine::SpriteRenderer>()->color(), kBlue);
    run.h.advance(1 - 2 * kFrame);
    EXPECT_FALSE(game->container1->activeSelf());
    // The clock is now one frame past 1 s: 1 - 2 frames + 3 frames.
    run.h.advance(3 * kFrame);
    ASSERT_TRUE(game->container1->activeSelf() && game->container2->activeSelf());
    EXPECT_FLOAT_EQ(game->container1->transform().position().x, x1 - 8);
    EXPECT_FLOAT_EQ(game->container2->transform().position().x, x2 + 8);
    run.h.advance(1);
    const std::vector<double> start = run.h.soundTimes("start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_NEAR(start[0] - t0, 2.0, 2 * kFrame);
    run.h.advance(0.5);
    EXPECT_GT(game->container1->transform().position().x, x1 - 8);
    // Brings the clock to about 3.07 s, just after the slide has ended.
    run.h.advance(0.55);
    EXPECT_FLOAT_EQ(game->container1->transform().position().x, x1);
    EXPECT_FLOAT_EQ(game->container2->transform().position().x, x2);
    // The first duck comes after the first wait (4 s here).
    EXPECT_TRUE(run.swimmers().empty());
    run.h.advance(1);
    EXPECT_EQ(run.swimmers().size(), 1u);
}

// Each case plays a fresh run with one duck. The limit is strict and taken per axis: 1.9 on both
// axes counts although the straight distance is about 2.69, while exactly 2 on one axis does not.
TEST(B44, ADropCountsWithinTwoOfItsOwnPenOnEachAxisAndAnythingElseHopsBack) {
    struct Case {
        const char* what;
        engine::Vec2 offset;
        bool otherPen;
        bool fullPen;
        bool placed;
    };
    const Case cases[] = {
        {"1.9 on both axes", {1.9f, 1.9f}, false, false, true},
        {"2 along x", {2.0f, 0}, false, false, false},
        {"2 along y", {0, -2.0f}, false, false, false},
        {"on the other pen", {0, 0}, true, false, false},
        {"a fifth duck of its colour", {0, 0}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B44Run run;
        ASSERT_TRUE(run.h.start(1));
        B44DuckScript* duck = run.nextDuck();
        ASSERT_NE(duck, nullptr);
        EXPECT_EQ(run.h.soundCount("select"), 0);
        // A reference, so that the full pen case can write the count and the placed case sees it
        // rise from 0 to 1.
        int& count = duck->id == 1 ? run.game()->trueDuck1Count : run.game()->trueDuck2Count;
        // Makes the pen count as full without dragging four ducks into it.
        if (c.fullPen) count = 4;
        engine::GameObject* pen = c.otherPen ? run.otherPen(duck) : duck->rightPos.get();
        const engine::Vec3 reset = duck->resetPoint;
        run.dropAt(duck, pen->transform().position() + engine::Vec3{c.offset.x, c.offset.y, 0});
        EXPECT_EQ(run.h.soundCount("select"), 1);
        // A refused duck plays the game's own "back" clip, so the general wrong sound stays silent
        // in every case.
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
        engine::GameObject* unit = duck->gameObject()->parent();
        if (c.placed) {
            EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
            EXPECT_EQ(count, 1);
            EXPECT_EQ(run.game()->trueDuckCount, 1);
            EXPECT_EQ(unit->parent(), duck->rightPos.get());
            EXPECT_FALSE(duck->gameObject()->getComponent<engine::Collider>()->isEnabled());
            // The duck glides to its place after the drop, so its position is compared only once
            // that has ended.
            run.h.advance(0.6);
            EXPECT_EQ(unit->transform().position(), pen->child(0)->transform().position());
        } else {
            EXPECT_EQ(run.h.soundCount("back"), 1);
            EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
            EXPECT_EQ(run.game()->trueDuckCount, 0);
            run.h.advance(1.0);
            EXPECT_EQ(unit->parent(), run.game()->baseContainer.get());
            // At 1.2 units per second a duck would leave this tolerance in about 0.04 s, so this
            // also shows that swimming has not properly resumed yet. The next half second shows
            // that it does.
            EXPECT_LT((unit->transform().localPosition() - reset).length(), 0.05f) << "hopped back home";
            run.h.advance(0.5);
            EXPECT_LT(unit->transform().localPosition().x, reset.x) << "and swims on";
        }
    }
}

// Indonesian expects the English clip, since the colour pairs carry only Vietnamese and English
// names.
TEST(B44, TheColourIsNamedASecondAfterEachPlacedDuckInTheLearningLanguage) {
    struct Case {
        Lang lang;
        const char* suffix;
    };
    for (const Case& c : {Case{Lang::VI, "-vi"}, Case{Lang::ENG, "-eng"}, Case{Lang::INDO, "-eng"}}) {
        SCOPED_TRACE(langName(c.lang));
        Settings s;
        s.lang = c.lang;
        B44Run run(s);
        ASSERT_TRUE(run.h.start(1));
        B44DuckScript* duck = run.nextDuck();
        ASSERT_NE(duck, nullptr);
        // Id 1 belongs to pen 1, whose colour is entry 0 of the level, red.
        const std::string name = std::string(duck->id == 1 ? "red" : "blue") + c.suffix;
        run.dropAt(duck, duck->rightPos->transform().position());
        const double placed = run.h.now();
        run.h.advance(1.1);
        const std::vector<double> times = run.h.soundTimes(name);
        ASSERT_EQ(times.size(), 1u);
        EXPECT_NEAR(times[0] - placed, 1.0, 2 * kFrame);
    }
}

// Ducks come every 0.4 s here so that four of each colour turn up quickly. The test then checks
// the delay of the end report, that it comes once, and that placed ducks stay where they are while
// others swim.
TEST(B44, BothPensFullEndTheLevelTwoSecondsLaterOnceWhileDucksKeepComingAndStayInTheirPens) {
    Settings s;
    s.wait = 0.4f;
    B44Run run(s);
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(3);
    std::vector<B44DuckScript*> placed;
    double last = 0;
    // The round limit stops the test from hanging if the pens do not fill; the count of eight is
    // checked after the loop.
    for (int round = 0; round < 200 && run.game()->trueDuckCount < 8; ++round) {
        run.h.advance(0.1);
        for (B44DuckScript* duck : run.swimmers()) {
            // Passes over ducks refused by CheckDuck, and those past x = -5, which might leave the
            // field before the drag is done.
            if (!duck->CheckDuck(duck->id) || duck->transform().position().x < -5) continue;
            run.dropAt(duck, duck->rightPos->transform().position());
            placed.push_back(duck);
            last = run.h.now();
            // The drop has let ten frames pass, so the list of swimmers is out of date and must be
            // fetched again.
            break;
        }
    }
    ASSERT_EQ(run.game()->trueDuckCount, 8);
    EXPECT_EQ(run.game()->trueDuck1Count, 4);
    EXPECT_EQ(run.game()->trueDuck2Count, 4);
    EXPECT_TRUE(run.h.logged("done game"));
    // The log line comes as soon as the pens are full, but the end itself must not have been
    // reported yet.
    const size_t before = run.h.count(ContractCall::Kind::DoneGame);
    EXPECT_EQ(before, 0u);
    ASSERT_TRUE(run.h.runUntilDone(3));
    EXPECT_NEAR(run.h.doneAt() - last, 2.0, 3 * kFrame);
    EXPECT_FALSE(run.swimmers().empty()) << "ducks keep coming";
    // Long enough for many more ducks to come and go, which would show a second end report or a
    // placed duck being retired or drifting.
    run.h.advance(20);
    EXPECT_EQ(run.h.count(ContractCall::Kind::DoneGame), 1);
    for (B44DuckScript* duck : placed) {
        engine::GameObject* unit = duck->gameObject()->parent();
        EXPECT_TRUE(unit->activeSelf()) << "placed ducks are never retired";
        EXPECT_EQ(unit->parent(), duck->rightPos.get());
        EXPECT_EQ(unit->transform().localPosition(), duck->rightDuck) << "and do not drift";
    }
}

// At speed 6 a duck needs about 2.4 s from x = 5.6 to x = -9, and a new one comes every 0.3 s, so
// around eight swim at once. Two units cannot serve that, and the pool must grow, then level off.
TEST(B44, APoolOfTwoGrowsWhenEveryUnitIsOutAndReusesRetiredOnes) {
    Settings s;
    s.wait = 0.3f;
    s.pool = 2;
    s.speed = 6;
    B44Run run(s);
    ASSERT_TRUE(run.h.start(1));
    B44Pooler* pool = run.game()->pooler.get();
    run.h.frames(1);
    EXPECT_EQ(pool->pooledObjects.size(), 2u) << "made when the pooler starts";
    // A duck held past the left edge stays under the finger.
    B44DuckScript* held = run.nextDuck();
    ASSERT_NE(held, nullptr);
    run.h.press(held->transform().position());
    run.h.frames(1);
    run.h.moveTo({-9.5f, 0, 0});
    run.h.advance(0.5);
    EXPECT_TRUE(held->gameObject()->parent()->activeSelf());
    run.h.release({-9.5f, 0, 0});
    std::set<const engine::GameObject*> seenRetired, reused;
    std::set<const engine::GameObject*> active;
    // The pool size halfway through the eight seconds, by when ducks have been retiring for a
    // while.
    size_t settled = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        if (i == 60 * 4) settled = pool->pooledObjects.size();
        run.h.frames(1);
        for (const auto& unit : pool->pooledObjects) {
            const bool on = unit->activeSelf();
            // A unit enters seenRetired only after it was seen active and then hidden. Spare units
            // that have not been out yet therefore do not count as reused.
            if (on && seenRetired.count(unit.get())) reused.insert(unit.get());
            if (!on && active.count(unit.get())) seenRetired.insert(unit.get());
            if (on)
                active.insert(unit.get());
            else
                active.erase(unit.get());
        }
    }
    EXPECT_GT(pool->pooledObjects.size(), 2u) << "grown while every unit swam";
    EXPECT_LE(pool->pooledObjects.size(), settled + 1) << "once ducks retire as fast as they come, no growth";
    EXPECT_FALSE(reused.empty());
    // Allows two frames of travel, 0.2 units at this speed, past the edge at x = -9 before a duck
    // is retired.
    for (B44DuckScript* duck : run.swimmers())
        EXPECT_GE(duck->transform().position().x, -9.0f - 6 * kFrame * 2);
}

// The level ends at the very moment of SetupGame, yet the data is still reported as loaded once.
// The five seconds afterwards outlast the pens' usual delay of one second and the first wait.
TEST(B44, LevelsThatCannotBePlayedEndAtSetupGame) {
    B44Run run;
    ASSERT_TRUE(run.h.start(2)); // one colour only
    ASSERT_TRUE(run.h.runUntilDone(1));
    EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
    EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
    run.h.advance(5);
    EXPECT_FALSE(run.game()->container1->activeSelf()) << "nothing starts";
}

} // namespace
} // namespace kibo

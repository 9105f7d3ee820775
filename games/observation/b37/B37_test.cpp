/*
 * Plays the game through a harness that records its sounds, log lines and contract calls. Each
 * B37Run builds its own template parameters and level set, so the tests share no game state; play
 * starts a level and waits until the cakes have popped up, and drop drags a cake to the tray. The
 * tests cover the choice of cakes over many seeds, the pop-up timing, the tray's icons, which
 * drops count, how a level ends and which levels cannot be played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b37/B37Cake.h"
#include "games/observation/b37/B37GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
const std::vector<std::string> kShapes = {"circle", "square", "triangle", "star", "heart"};
// Ten cakes 0.2 s apart, each growing 36 frames.
constexpr double kAllPopped = 9 * 0.2 + 40 * kFrame;

// Makes cakesPerShape cakes for each of the five shapes, named like "cake_circle1": 4 give 20
// candidates for ten places, 1 gives a short table. A count above 9 would spoil the shapes, since
// shapeOfCake drops a single closing character.
engine::Json templateParams(int cakesPerShape) {
    engine::Json cakes = engine::Json::array(), shapes = engine::Json::array();
    engine::Json vi = engine::Json::object(), eng = engine::Json::object();
    for (const std::string& s : kShapes) {
        for (int n = 1; n <= cakesPerShape; ++n)
            cakes.push_back({{"name", "cake_" + s + std::to_string(n)}, {"picture", "pic-" + s}});
        shapes.push_back({{"name", s}, {"picture", "icon-" + s}});
        vi[s] = "vi-" + s;
        eng[s] = "eng-" + s;
    }
    return {{"cakes", cakes},
            {"shapes", shapes},
            {"shapeSoundsVi", vi},
            {"shapeSoundsEng", eng},
            {"audios", {"b37-pop"}}};
}

engine::Json shapes(std::vector<std::string> names) {
    return {{"NameOfSpape", names}};
}

using Records = std::vector<engine::Json>;

// One game in its own harness: the records become the levels, counted from 1, and the seed makes
// the random choices repeatable.
struct B37Run {
    explicit B37Run(Records records, uint64_t seed = 2, int cakesPerShape = 4, Lang lang = Lang::VI) {
        engine::Json set = {{"data", engine::Json::array()}};
        for (auto& r : records)
            set["data"].push_back(r);
        GameHarnessOptions o;
        o.seed = seed;
        o.lang = lang;
        o.games = registerGames({GAME_TYPE::B37});
        o.templateParams = templateParams(cakesPerShape);
        h = std::make_unique<GameHarness>(GAME_TYPE::B37, set, o);
    }
    B37GameController* game() const { return h->controller<B37GameController>(); }
    std::vector<B37Cake*> cakes(bool target) const {
        std::vector<B37Cake*> out;
        for (const auto& c : game()->items)
            if (game()->isTarget(c->typeOfShape) == target) out.push_back(c.get());
        return out;
    }
    engine::Vec3 tray() const { return game()->ro->transform().position(); }
    // The draw is read back from the log because Load10Cakes counts numCorrect down while it
    // picks. Gives -1 when no such line was logged.
    int drawn() const {
        for (int n = 0; n <= 10; ++n)
            if (h->logged("number of correct: " + std::to_string(n))) return n;
        return -1;
    }
    void play(int level = 1) {
        // A failed assertion here leaves only play, not the test that called it.
        ASSERT_TRUE(h->start(level));
        h->advance(kAllPopped);
    }
    void drop(B37Cake* cake, engine::Vec3 offset = {}) { h->drag(cake->gameObject(), tray() + offset); }
    std::unique_ptr<GameHarness> h;
};

// Tries 40 seeds per case, as the outcome depends on the order of the candidates. A table that
// shows each target shape must hold ten cakes, with as many targets as drawn, or possibly one more
// when there are two shapes.
TEST(B37, TheWalkPutsTenCakesOnTheTableWithEveryShownShape) {
    struct Case {
        const char* what;
        std::vector<std::string> targets;
    };
    const Case cases[] = {{"one shape", {"star"}}, {"two shapes", {"circle", "heart"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set once a seed gives one target above the draw, so the two-shape case fails if no seed
        // reaches that branch.
        bool extra = false;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            B37Run run(Records{shapes(c.targets)}, seed);
            ASSERT_TRUE(run.h->start(1));
            const int drawn = run.drawn();
            ASSERT_GE(drawn, 2);
            ASSERT_LE(drawn, 4);
            std::set<std::string> shown;
            for (B37Cake* cake : run.cakes(true))
                shown.insert(cake->typeOfShape);
            const int onTable = static_cast<int>(run.cakes(true).size());
            if (shown.size() < c.targets.size()) {
                // The walk passed every cake of the second shape while it had its count: a short table,
                // played with the cakes there are.
                EXPECT_EQ(c.targets.size(), 2u);
                EXPECT_LT(run.game()->items.size(), 10u);
                EXPECT_EQ(onTable, drawn);
                EXPECT_EQ(run.game()->currentCorrectLeft, onTable);
                continue;
            }
            ASSERT_EQ(run.game()->items.size(), 10u);
            EXPECT_EQ(run.game()->currentCorrectLeft, onTable) << "every target cake on the table counts";
            if (c.targets.size() == 1) {
                EXPECT_EQ(onTable, drawn);
            } else {
                // The extra one comes when one shape has used up the draw and the last place is
                // kept for the other.
                EXPECT_TRUE(onTable == drawn || onTable == drawn + 1) << onTable << " for " << drawn;
                extra = extra || onTable == drawn + 1;
            }
        }
        if (c.targets.size() == 2) {
            EXPECT_TRUE(extra) << "some seed puts one target cake more on the table";
        }
    }
}

TEST(B37, ShapesAreReadFromTheEndOfTheCakesName) {
    // The second name has a blank after its last "_", which is trimmed; the third has no "_" and
    // loses just its digit.
    EXPECT_EQ(shapeOfCake("cake_circle1"), "circle");
    EXPECT_EQ(shapeOfCake("big_cake_ star2"), "star");
    EXPECT_EQ(shapeOfCake("heart9"), "heart");
}

TEST(B37, CakesPopUpOneAfterAnotherAndGrowToAThirdOfTheirSize) {
    B37Run run(Records{shapes({"circle"})});
    ASSERT_TRUE(run.h->start(1));
    // Two frames are enough to release the first cake but far short of the 0.2 s wait before the
    // second.
    run.h->advance(2 * kFrame);
    EXPECT_TRUE(run.game()->items[0]->isSpawn || run.game()->items[0]->poped);
    EXPECT_FALSE(run.game()->items[1]->isSpawn);
    run.h->advance(0.2);
    EXPECT_TRUE(run.game()->items[1]->isSpawn);
    run.h->advance(kAllPopped);
    EXPECT_EQ(run.h->soundCount("b37-pop"), 10 + 1) << "one per cake and one when the table is built";
    for (const auto& cake : run.game()->items) {
        EXPECT_TRUE(cake->poped);
        const auto* sprite = cake->gameObject()->getComponent<engine::SpriteRenderer>();
        EXPECT_NEAR(sprite->size().x / cake->defaultSlace.x, 0.35f, 0.011f);
    }
}

TEST(B37, TheTrayShowsOneIconCentredOrTwoOneUnitApart) {
    for (const std::vector<std::string>& targets :
         {std::vector<std::string>{"square"}, std::vector<std::string>{"triangle", "circle"}}) {
        SCOPED_TRACE(targets.size());
        B37Run run(Records{shapes(targets)});
        ASSERT_TRUE(run.h->start(1));
        const engine::GameObject* tray = run.game()->ro.get();
        ASSERT_EQ(static_cast<size_t>(tray->childCount()), targets.size());
        const engine::Vec3 first = tray->child(0)->transform().position();
        if (targets.size() == 1) {
            // rfind from position 0 tests for a prefix, so a suffix on the copy's name would not
            // matter.
            EXPECT_EQ(tray->child(0)->name().rfind("square", 0), 0u);
            EXPECT_NEAR(first.x, run.tray().x, 1e-4);
        } else {
            // Icons in the order of the template's shapes: circle before triangle.
            EXPECT_EQ(tray->child(0)->name().rfind("circle", 0), 0u);
            // The tray stands at x 0.6, so the icons are expected at 0.1 and 1.1.
            EXPECT_NEAR(first.x, run.tray().x - 0.5f, 1e-4);
            EXPECT_NEAR(tray->child(1)->transform().position().x - first.x, 1.0f, 1e-4);
        }
        EXPECT_NEAR(first.y, run.tray().y - 0.05f, 1e-4);
    }
}

TEST(B37, ADropCountsNearTheTrayWithinItsWindowForAShownShapeOnly) {
    struct Case {
        const char* what;
        engine::Vec3 offset;
        bool target;
        bool counts;
    };
    // Offsets are from the tray's centre. The two drops 1.9 aside differ only in height, so at
    // that distance they put the lower limit between 0.4 and 0.6 below.
    const Case cases[] = {
        {"on the tray", {0, 0, 0}, true, true},
        {"1.9 aside and 0.4 below", {1.9f, -0.4f, 0}, true, true},
        {"1.9 aside and 0.6 below", {1.9f, -0.6f, 0}, true, false},
        {"0.9 above", {0, 0.9f, 0}, true, false},
        {"another shape on the tray", {0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B37Run run(Records{shapes({"circle"})});
        run.play();
        B37Cake* cake = run.cakes(c.target)[0];
        const int left = run.game()->currentCorrectLeft;
        run.drop(cake, c.offset);
        EXPECT_EQ(cake->isCorrect, c.counts);
        EXPECT_EQ(run.game()->currentCorrectLeft, c.counts ? left - 1 : left);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), c.counts ? 1 : 0);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), c.counts ? 0 : 1);
        // Long enough for the hop and for the shape's name, which is spoken 0.75 s after the drop.
        run.h->advance(0.9);
        if (c.counts) {
            EXPECT_EQ(run.h->soundCount("circle"), 1) << "the shape's name follows";
            EXPECT_FALSE(cake->gameObject()->getComponent<engine::SpriteRenderer>()->hasSprite());
        } else {
            EXPECT_NEAR(cake->transform().position().x, cake->defautPos.x, 1e-4) << "hopped back";
            EXPECT_NEAR(cake->transform().position().y, cake->defautPos.y, 1e-4);
        }
    }
}

TEST(B37, ACakeInTheTrayTakesNoInputAndOneHoppingBackCanBeTakenAgain) {
    B37Run run(Records{shapes({"circle"})});
    run.play();
    B37Cake* right = run.cakes(true)[0];
    run.drop(right);
    // Grabbed during its hop into the tray and dropped there again: it does not count twice.
    run.h->drag(right->gameObject(), run.tray(), 3);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(run.game()->currentCorrectLeft, static_cast<int>(run.cakes(true).size()) - 1);
    B37Cake* wrong = run.cakes(false)[0];
    run.drop(wrong);
    // A tenth of a second leaves the cake still on its way back, so the next drag takes it in mid
    // hop.
    run.h->advance(0.1);
    const engine::Vec3 to = wrong->defautPos + engine::Vec3{0.5f, 0.8f, 0};
    run.h->drag(wrong->gameObject(), to, 3);
    run.h->advance(0.5);
    EXPECT_NEAR(wrong->transform().position().x, wrong->defautPos.x, 1e-4)
        << "dropped off the tray: back again";
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2) << "the re-grab was taken";
}

TEST(B37, AfterTheLastRightCakeNothingDragsAndTheLevelEndsTwoPointThreeSecondsLaterOnce) {
    B37Run run(Records{shapes({"triangle", "star"})}, 7);
    run.play();
    const std::vector<B37Cake*> targets = run.cakes(true);
    for (B37Cake* cake : targets) {
        EXPECT_FALSE(run.h->isDone());
        run.drop(cake);
        run.h->advance(0.1);
    }
    // The loop moves on 0.1 s after each drop, so this steps back to the moment of the last one.
    const double last = run.h->now() - 0.1;
    for (const auto& cake : run.game()->items)
        EXPECT_FALSE(cake->gameObject()->getComponent<engine::Collider>()->isEnabled());
    // A cake of another shape, not dropped before, shows that the block is not limited to the
    // cakes in the tray.
    B37Cake* other = run.cakes(false)[0];
    const engine::Vec3 before = other->transform().position();
    run.h->drag(other->gameObject(), before + engine::Vec3{1, 1, 0});
    EXPECT_NEAR(other->transform().position().x, before.x, 1e-4);
    ASSERT_TRUE(run.h->runUntilDone(5));
    // 2.3 s is the 2.0 s of kEndAfterLastHopSeconds plus 0.3 s for the hop.
    EXPECT_NEAR(run.h->doneAt() - last, 2.3, 3 * kFrame);
    // More time passes so that a second DoneGame call would be seen; Checking clears gamedone at
    // the first.
    run.h->advance(3);
    EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), static_cast<int>(targets.size()));
}

// The draw asks for at least two hearts, but only one exists. Over the five candidates the places
// left run from 10 down to 6, above any draw of 2 to 4, so each cake is taken. The goal is counted
// from the table and is therefore 1, not the draw.
TEST(B37, AShortTableShowsTheCakesThereAreAndCanBeWon) {
    // One cake per shape: five candidates for ten places.
    B37Run run(Records{shapes({"heart"})}, 3, 1);
    run.play();
    EXPECT_EQ(run.game()->items.size(), 5u);
    for (const auto& cake : run.game()->items)
        EXPECT_TRUE(cake->poped);
    ASSERT_EQ(run.game()->currentCorrectLeft, 1);
    run.drop(run.cakes(true)[0]);
    ASSERT_TRUE(run.h->runUntilDone(5));
}

TEST(B37, ShapeNamesAreSpokenInTheLearningLanguage) {
    for (Lang lang : {Lang::VI, Lang::ENG, Lang::INDO}) {
        SCOPED_TRACE(langName(lang));
        B37Run run(Records{shapes({"circle"})}, 2, 4, lang);
        run.play();
        const auto& expected = lang == Lang::VI ? run.game()->SoundsShapes : run.game()->SoundsShapeEngs;
        ASSERT_EQ(run.game()->Sounds.size(), kShapes.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(run.game()->Sounds[i], expected[i]);
        run.drop(run.cakes(true)[0]);
        const double right = run.h->now();
        run.h->advance(1);
        // The clips of both lists are named by the shape, so one lookup serves whichever language
        // is set.
        const std::vector<double> said = run.h->soundTimes("circle");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NEAR(said[0] - right, 0.75, 2 * kFrame);
    }
}

TEST(B37, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        Records records;
        int level;
        const char* log;
        int videoRecord;
    };
    // Levels count from 1 and records from 0. Level 2 of a one-record set is out of range, and its
    // videos are expected from record 0; in the second case level 2 is record 1, whose only shape
    // entry is null.
    const std::vector<Case> cases = {
        {"beyond the set", {shapes({"circle"})}, 2, "Out Level", 0},
        {"no shape",
         {shapes({"circle"}), {{"typeOfShape", engine::Json::array({nullptr})}}},
         2,
         "No shapes found",
         1},
        {"a shape no cake has", {shapes({"hexagon"})}, 1, "no cake of a shown shape", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B37Run run(c.records);
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_LE(run.h->doneTime(), kFrame);
        EXPECT_TRUE(run.h->logged(c.log));
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_EQ(run.h->soundCount("b37-pop"), 0);
        const auto& videos = run.h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

TEST(B37, ShapesOfARecordAreReadFromItsShapeObjects) {
    engine::Json record = engine::Json::object();
    // The null in the middle must be logged and skipped without ending the list or changing the
    // order.
    record["typeOfShape"] = engine::Json::array({{{"name", "star"}}, nullptr, {{"name", "heart"}}});
    B37Run run(Records{record});
    ASSERT_TRUE(run.h->start(1));
    EXPECT_EQ(run.game()->resultShape, (std::vector<std::string>{"star", "heart"}));
    EXPECT_TRUE(run.h->logged("Type of Shapes: star"));
    EXPECT_TRUE(run.h->logged("No shapes found"));
}

} // namespace
} // namespace kibo

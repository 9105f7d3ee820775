/*
 * Plays D24 through the game harness with simulated taps and time, and checks the template, the
 * random boards, the step rules, the timing and the levels that cannot be played. D24Run builds a
 * one-level game and a small word library. Its start() runs until the board is laid out, and
 * open() until taps count. Tests about movement then usually overwrite the floes' numbers, so that
 * a fixed route works on whatever board the seed gives. Tests about the board itself search the
 * path cells for the route instead.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d24/D24GameController.h"
#include "games/math/d24/D24Path.h"
#include "games/math/d24/D24Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// The template's animations: greet (0) and hop (1).
constexpr double kGreet = 1.2;
// Together with the 0.2 s before the hop, this makes kHopDone 0.2 + 0.8 + 0.05 = 1.05 s.
constexpr double kHop = 0.8;
// A hop and a little more.
constexpr double kHopDone = 0.2 + kHop + 3 * kFrame;
constexpr const char* kWord = "number-word";

// Gives the prefix followed by 0 to n - 1: names("floe-", 10) runs from "floe-0" to "floe-9", so a
// picture's name tells the digit it stands for.
std::vector<std::string> names(const char* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(std::string(prefix) + std::to_string(i));
    return out;
}

engine::Json templateParams() {
    return {{"ices", {"ice-a", "ice-b"}},
            {"boardNumbers", names("board-", 10)},
            {"floeNumbers", names("floe-", 10)},
            {"instructor", "board"},
            {"background", "bg"},
            {"water", "water"},
            {"jump", "jump"},
            {"end", "end"}};
}

// Makes one level record per number, in the order given.
engine::Json levelsOf(std::initializer_list<int> numbers) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (int n : numbers)
        set["data"].push_back({{"number", n}});
    return set;
}

struct D24Run {
    // `word`: seconds of the number word's clip (0: an item without it); `serve` false: no item at all.
    explicit D24Run(int n, uint64_t seed = 1, double tutorial = 3, double word = 1, bool serve = true,
                    Lang lang = Lang::VI)
        : set(levelsOf({n})) {
        // The harness is made in the body because its options must be filled first. The member
        // `set` is declared before `h`, so it is destroyed after the harness that was given it.
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D24});
        o.templateParams = templateParams();
        o.seed = seed;
        o.tutorialLength = tutorial;
        o.lang = lang;
        h = std::make_unique<GameHarness>(GAME_TYPE::D24, set, o);
        // Without an item the library has no answer for N at all, which differs from an item whose
        // clip has length 0: the first ends the level, the second lets it play silently.
        if (!serve) return;
        // Both languages' items, so the test sees which one the game asks for.
        for (const char* suffix : {"_vl", "_eng"}) {
            testing::FakeLibraryItem item;
            item.key = std::to_string(n) + suffix;
            // Each item carries both recordings under different names, so the name of the clip
            // that was played tells the language.
            item.wordSoundVI = word;
            item.wordSoundEng = word;
            item.wordSoundVIName = std::string(kWord) + "_vi";
            item.wordSoundEngName = std::string(kWord) + "_eng";
            h->addLibraryItem(item);
        }
    }
    D24GameController* game() const { return h->controller<D24GameController>(); }
    D24Path* floe(GridCell c) const { return game()->floeAt(c); }
    // x is the row and y the column. There is no range check, so callers must pass a cell inside
    // the 4 by 5 grid.
    int code(GridCell c) const {
        return game()->matrix4554[static_cast<size_t>(c.x)][static_cast<size_t>(c.y)];
    }
    // Start and let the board be laid out.
    void start() {
        // A failed ASSERT leaves this helper but not the test that called it, so the test carries
        // on and may report further failures.
        ASSERT_TRUE(h->start(1));
        ASSERT_TRUE(h->runUntil([&] { return game()->isBoardSet(); }, 2));
    }
    // Start and run until the floes take taps.
    void open() {
        start();
        // Both conditions are needed: the floes can be open while the introduction still keeps
        // taps from counting.
        ASSERT_TRUE(h->runUntil([&] { return game()->pathIsAble && game()->floesOpen(); }, 20));
    }
    // Every floe counts as N.
    void allCountAsN() {
        // Changes the number that taps are judged by, not the pictures or the path codes.
        // Afterwards a wrong tap can only come from the position of the floe, not from its number.
        for (auto& obj : game()->matrixPaths)
            obj->getComponent<D24Path>()->number = game()->number;
    }
    void hop(GridCell c) {
        // The wait of 1.05 s outlasts a whole hop and also the 0.5 s pause after a wrong tap, so
        // the next tap is not swallowed by either.
        h->tap(floe(c)->gameObject());
        h->advance(kHopDone);
    }
    int wrongTaps() const { return h->soundCount(GameHarness::kIncorrectSound); }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// The path cells from the start cell the path uses to its goal cell, by side steps (breadth first).
std::vector<GridCell> routeOverPathCells(const D24Run& run) {
    // Maps each reached cell to the cell it was reached from, and doubles as the visited set.
    // Start cells get {-1, -1}, which ends the walk back.
    std::map<std::pair<int, int>, GridCell> from;
    std::deque<GridCell> queue;
    for (int c = 0; c < 2; ++c)
        if (run.code({0, c}) == d24::kPath) {
            queue.push_back({0, c});
            from[{0, c}] = {-1, -1};
        }
    while (!queue.empty()) {
        const GridCell at = queue.front();
        queue.pop_front();
        // The goals are (3, 3) and (3, 4). Breadth first order makes the first one reached the end
        // of a shortest route.
        if (at.x == 3 && at.y >= 3) {
            std::vector<GridCell> route{at};
            // Follows the predecessors back to the start and inserts each in front, so the route
            // comes out from start to goal.
            for (GridCell p = from[{at.x, at.y}]; p.x >= 0; p = from[{p.x, p.y}])
                route.insert(route.begin(), p);
            return route;
        }
        // Diagonals are left out on purpose: the game lets the character take some of them, but
        // the laid path must be walkable without.
        for (GridCell d : {GridCell{1, 0}, GridCell{-1, 0}, GridCell{0, 1}, GridCell{0, -1}}) {
            const GridCell n = at + d;
            // The inside test has to come first, because code() would index outside the matrix for
            // a cell beyond the edge.
            if (!n.inside(4, 5) || run.code(n) != d24::kPath || from.count({n.x, n.y})) continue;
            from[{n.x, n.y}] = at;
            queue.push_back(n);
        }
    }
    // An empty route means that no goal was reached; callers assert on it before they index.
    return {};
}

TEST(D24, TheTemplateHoldsEighteenNamedFloesTheFourViewsAndBothDigitListsZeroToNine) {
    testing::HarnessAssets assets;
    GameRegistry registry;
    registerGames({GAME_TYPE::D24})(registry);
    const auto root = buildD24Template(templateParams(), assets);
    auto* game = root->getComponent<D24GameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->inNumImgs.size(), 10u);
    EXPECT_EQ(game->iceNumImgs.size(), 10u);
    // The place in the list must equal the digit, since a digit is looked up by its index.
    for (size_t d = 0; d < 10; ++d) {
        EXPECT_EQ(game->inNumImgs[d]->name, "board-" + std::to_string(d));
        EXPECT_EQ(game->iceNumImgs[d]->name, "floe-" + std::to_string(d));
    }
    ASSERT_EQ(game->matrixPaths.size(), 18u);
    // A set drops duplicates, so 18 entries at the end mean that no two floes share a name.
    std::set<std::string> floeNames;
    for (auto& floe : game->matrixPaths) {
        floeNames.insert(floe->name());
        for (const char* child : {"icePic", "Mask", "num"})
            EXPECT_NE(floe->findChild(child), nullptr) << floe->name() << " " << child;
        EXPECT_NE(floe->findChild("Mask")->getComponent<engine::SpriteMask>(), nullptr);
        ASSERT_NE(floe->getComponent<engine::BoxCollider>(), nullptr);
        EXPECT_FALSE(floe->getComponent<engine::BoxCollider>()->isEnabled()) << floe->name();
    }
    EXPECT_EQ(floeNames.size(), 18u) << "floes are matched by name";
    for (const char* view : {"AniFront", "AniBack", "AniUp", "AniDown"}) {
        const engine::GameObject* obj = game->aniList->findChild(view);
        ASSERT_NE(obj, nullptr) << view;
        EXPECT_EQ(obj->getComponent<engine::SkeletonAnimation>()->animationCount(), 3);
    }
    EXPECT_EQ(game->ani->gameObject()->name(), "AniFront");
    EXPECT_NE(root->findChild("GameZone/instructor/Num"), nullptr);
    EXPECT_NE(root->findChild("GameZone/WinPos"), nullptr);
    EXPECT_NE(game->winPos.get(), nullptr);
    for (auto* out : {game->waterSound.get(), game->jumpSound.get(), game->endSound.get()})
        ASSERT_TRUE(out && out->clip());
}

TEST(D24, ThePathRunsBySideStepsFromAStartToAGoalAndTheFloeNumbersFollowIt) {
    // A one-digit and a two-digit N take different ways of drawing the number, and thirty seeds
    // each give sixty boards.
    for (int n : {3, 12}) {
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE("N " + std::to_string(n) + ", seed " + std::to_string(seed));
            D24Run run(n, seed);
            run.start();
            EXPECT_EQ(run.code({0, 4}), d24::kBlocked);
            EXPECT_EQ(run.code({3, 0}), d24::kBlocked);
            const std::vector<GridCell> route = routeOverPathCells(run);
            ASSERT_FALSE(route.empty()) << "no route of path cells from a start to a goal";
            int starts = 0, goals = 0;
            // The start and the goal in use carry the path code, so counting that code over each
            // pair shows how many were used.
            for (GridCell c : {GridCell{0, 0}, GridCell{0, 1}})
                starts += run.code(c) == d24::kPath;
            for (GridCell c : {GridCell{3, 3}, GridCell{3, 4}})
                goals += run.code(c) == d24::kPath;
            EXPECT_EQ(starts, 1);
            EXPECT_EQ(goals, 1) << "the search ends on the first goal it reaches";
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c) {
                    const int code = run.code({r, c});
                    if (code == d24::kBlocked) continue;
                    const D24Path* floe = run.floe({r, c});
                    ASSERT_NE(floe, nullptr);
                    // Three cases: a path floe must show N, an unused start or goal must not, and
                    // for N of 10 or more no floe off the path may. With a one-digit N the other
                    // floes are left unchecked, as they may repeat it.
                    if (code == d24::kPath) {
                        EXPECT_EQ(floe->number, n);
                    } else if (code == d24::kStart || code == d24::kGoal || n >= 10) {
                        EXPECT_NE(floe->number, n) << "off the path, code " << code;
                    }
                    const engine::GameObject* num = floe->gameObject()->findChild("num");
                    // One digit is drawn by "num" itself. Two digits are drawn by two children,
                    // the tens first, so 12 begins with "floe-1".
                    if (n < 10) {
                        EXPECT_EQ(num->getComponent<engine::SpriteRenderer>()->sprite()->name,
                                  "floe-" + std::to_string(floe->number));
                    } else {
                        EXPECT_EQ(num->childCount(), 2);
                    }
                    if (code == d24::kPath && n >= 10) {
                        EXPECT_EQ(num->child(0)->getComponent<engine::SpriteRenderer>()->sprite()->name,
                                  "floe-1");
                    }
                }
        }
    }
}

TEST(D24, EachStepIsAllowedOrWrongByItsDirectionAndShowsItsViewAndMirror) {
    // Route A ends on (1, 2) with (0, 2), (0, 1) and (0, 3) free; route B ends on (1, 1) below the start.
    const std::vector<GridCell> routeA{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}};
    // Steps down, right and left are tried from (1, 1). Steps up need route A, because from (1, 1)
    // the floe above is the one the character came from and would count as going back.
    const std::vector<GridCell> routeB{{0, 1}, {1, 1}};
    struct Case {
        GridCell step;
        bool allowed;
        const char* view;
        float mirror;
    };
    // Each allowed step names its view and the sign of its x scale, where -1 mirrors the picture.
    // The refused ones are the two other diagonals and two steps of length 2.
    const Case cases[] = {
        {{1, 0}, true, "AniFront", 1},  {{-1, 0}, true, "AniBack", 1}, {{0, 1}, true, "AniUp", 1},
        {{0, -1}, true, "AniDown", -1}, {{1, 1}, true, "AniDown", 1},  {{-1, -1}, true, "AniUp", -1},
        {{1, -1}, false, nullptr, 0},   {{-1, 1}, false, nullptr, 0},  {{0, 2}, false, nullptr, 0},
        {{2, 0}, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step.x) + ", " + std::to_string(c.step.y));
        // A fresh game for each step keeps chosen floes and wrong taps of one case out of the
        // next.
        D24Run run(4);
        run.open();
        run.allCountAsN();
        const std::vector<GridCell>& route = c.step.x < 0 ? routeA : routeB;
        for (GridCell cell : route)
            run.hop(cell);
        // Makes sure that the route itself was accepted, so that the result below belongs to the
        // tested step alone.
        ASSERT_EQ(run.game()->currentPos, route.back());
        ASSERT_EQ(run.wrongTaps(), 0);
        const GridCell target = route.back() + c.step;
        run.hop(target);
        if (c.allowed) {
            EXPECT_EQ(run.game()->currentPos, target);
            EXPECT_EQ(run.wrongTaps(), 0);
            EXPECT_EQ(run.game()->ani->gameObject()->name(), c.view);
            EXPECT_FLOAT_EQ(run.game()->ani->transform().localScale().x, c.mirror);
            // Counts the active views, since showing a new one without hiding the old would leave
            // two characters on screen.
            int shown = 0;
            for (int i = 0; i < run.game()->aniList->childCount(); ++i)
                shown += run.game()->aniList->child(i)->activeSelf();
            EXPECT_EQ(shown, 1);
        } else {
            EXPECT_EQ(run.game()->currentPos, route.back());
            EXPECT_EQ(run.wrongTaps(), 1);
        }
    }
}

TEST(D24, TheFirstStepIsOnAStartFloeAndOnlyTheFloeCameFromTakesTheCharacterBack) {
    D24Run run(4);
    run.open();
    run.allCountAsN();
    run.hop({1, 0});
    EXPECT_EQ(run.wrongTaps(), 1) << "a floe showing N off the start row";
    run.hop({0, 0});
    // Tapping the floe under the character is ignored while it is the only one chosen, but is a
    // wrong tap once there are others behind it, as the later tap on (1, 1) shows.
    run.hop({0, 0});
    EXPECT_EQ(run.wrongTaps(), 1) << "the only chosen floe: ignored";
    run.hop({0, 1});
    run.hop({1, 1});
    run.hop({0, 0});
    EXPECT_EQ(run.wrongTaps(), 2) << "an earlier chosen floe";
    run.hop({1, 1});
    EXPECT_EQ(run.wrongTaps(), 3) << "the current floe";
    // Going back from (1, 1) to (0, 1) frees the floe that is left but keeps the one returned to
    // chosen. The step is (-1, 0), hence the back view.
    run.hop({0, 1});
    EXPECT_EQ(run.game()->currentPos, (GridCell{0, 1}));
    EXPECT_FALSE(run.floe({1, 1})->isChoosed);
    EXPECT_TRUE(run.floe({0, 1})->isChoosed);
    EXPECT_EQ(run.game()->ani->gameObject()->name(), "AniBack");
    run.hop({1, 1});
    EXPECT_EQ(run.game()->currentPos, (GridCell{1, 1})) << "the floe left can be chosen again";
    EXPECT_EQ(run.wrongTaps(), 3);
}

TEST(D24, APlayByTapsWithOneGoBackHopsToTheGoalSpeaksNAtEachHopAndEndsOnTime) {
    D24Run run(12, 7);
    run.open();
    const std::vector<GridCell> route = routeOverPathCells(run);
    // Guards the fixed indices below, which need a first, a second and a different last cell.
    ASSERT_GE(route.size(), 5u);
    const int before = run.h->soundCount(std::string(kWord) + "_vi");
    EXPECT_EQ(before, 1) << "N said as the floes open";
    run.hop(route[0]);
    run.hop(route[1]);
    run.hop(route[0]); // back
    EXPECT_EQ(run.game()->currentPos, route[0]);
    // Back on the first floe there is no earlier cell to return to.
    EXPECT_EQ(run.game()->prePos.size(), 0u);
    const auto* left =
        run.floe(route[1])->gameObject()->findChild("icePic")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(left->color(), engine::Color::white());
    // The character already stands on route[0], so the loop begins at 1. It stops before the goal
    // because the last tap has to be timed.
    for (size_t i = 1; i + 1 < route.size(); ++i)
        run.hop(route[i]);
    EXPECT_FALSE(run.h->isDone());
    const engine::Color chosen{223.0f / 255.0f, 1, 1, 1};
    for (size_t i = 0; i + 1 < route.size(); ++i)
        EXPECT_EQ(run.floe(route[i])
                      ->gameObject()
                      ->findChild("icePic")
                      ->getComponent<engine::SpriteRenderer>()
                      ->color(),
                  chosen);
    // Tapped without hop(), which would let 1.05 s pass before the time is read.
    run.h->tap(run.floe(route.back())->gameObject());
    const double tapped = run.h->now();
    ASSERT_TRUE(run.h->runUntilDone(15));
    // The sum is 0.2 + 0.8 + 2.2 + 2.4 = 5.6 s from the last tap to the end of the game.
    EXPECT_NEAR(run.h->doneAt() - tapped, 0.2 + kHop + 2.2 + 2 * kGreet, 4 * kFrame);
    // There are three hops for going out and back, size - 2 in the loop and one to the goal, which
    // makes size + 2. A route of 6 cells gives 8 hops, each saying N once, the one back included.
    EXPECT_EQ(run.h->soundCount(std::string(kWord) + "_vi"), before + static_cast<int>(route.size()) + 2);
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(run.h->soundCount(std::string(kWord) + "_eng"), 0);
    const engine::Vec3 end = run.game()->aniList->transform().position();
    const engine::Vec3 goal = run.game()->winPos->transform().position();
    EXPECT_NEAR(end.x, goal.x, 1e-3);
    EXPECT_NEAR(end.y, goal.y, 1e-3);
}

TEST(D24, TapsAreIgnoredDuringAHopAfterAWrongTapAndBeforeTheFloesOpen) {
    {
        SCOPED_TRACE("during a hop and after a wrong tap");
        D24Run run(4);
        run.open();
        run.allCountAsN();
        run.h->tap(run.floe({0, 0})->gameObject());
        // Half a second lies inside the hop of 1 s, so the second tap must be dropped without
        // counting as wrong.
        run.h->advance(0.5);
        run.h->tap(run.floe({1, 0})->gameObject());
        run.h->advance(kHopDone);
        EXPECT_EQ(run.game()->currentPos, (GridCell{0, 0}));
        EXPECT_EQ(run.wrongTaps(), 0);
        // Number 5 on a level with N = 4 makes this neighbour wrong by its number, while the step
        // itself would be allowed.
        run.floe({1, 0})->number = 5;
        run.h->tap(run.floe({1, 0})->gameObject());
        EXPECT_EQ(run.wrongTaps(), 1);
        // 0.4 s is still within the pause of 0.5 s, so the tap on a correct floe has no effect.
        // The later hop to the same floe succeeds.
        run.h->advance(0.4);
        run.h->tap(run.floe({0, 1})->gameObject());
        run.h->advance(kHopDone);
        EXPECT_EQ(run.game()->currentPos, (GridCell{0, 0})) << "within 0.5 s of the wrong tap";
        run.hop({0, 1});
        EXPECT_EQ(run.game()->currentPos, (GridCell{0, 1}));
    }
    // The floes open 0.5 s before a tutorial of L s ends when N has a word, else at once (taps count once
    // the introduction, two greetings, has played).
    struct Case {
        const char* what;
        double tutorial;
        double word;
        double opensAt;
    };
    const Case cases[] = {{"with a word", 6, 1, 5.5}, {"without a word", 6, 0, 2 * kGreet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D24Run run(4, 1, c.tutorial, c.word);
        run.start();
        const double setup = run.h->setupGameAt();
        run.allCountAsN();
        // Moves the clock to 0.1 s before the expected opening, counted from SetupGame and not
        // from the start of the run.
        run.h->advance(setup + c.opensAt - 0.1 - run.h->now());
        run.h->tap(run.floe({0, 0})->gameObject());
        run.h->frames(2);
        // (-1, -1) means that the character stands on no floe yet.
        EXPECT_EQ(run.game()->currentPos, (GridCell{-1, -1}));
        // The second tap falls about 0.13 s after the opening. Two frames are enough to see it,
        // because the position changes when the tap is taken, not when the hop ends.
        run.h->advance(0.2);
        run.h->tap(run.floe({0, 0})->gameObject());
        run.h->frames(2);
        EXPECT_EQ(run.game()->currentPos, (GridCell{0, 0}));
        const auto said = run.h->soundTimes(std::string(kWord) + "_vi");
        if (c.word > 0) {
            ASSERT_FALSE(said.empty());
            EXPECT_NEAR(said[0] - setup, c.tutorial - 0.5, 2 * kFrame);
        } else {
            EXPECT_TRUE(said.empty());
        }
    }
}

TEST(D24, AFloeLeftAndChosenAgainKeepsOneBobLoop) {
    D24Run run(4);
    run.open();
    run.allCountAsN();
    run.hop({0, 0});
    // Chosen and left twice within one look of its loop (looks are 4 s apart).
    for (int i = 0; i < 2; ++i) {
        // From the first choice to the second leaving there are three hops of 1.05 s, about 3.15
        // s, so an old loop has had no look in between and could still be running beside a new
        // one.
        run.hop({0, 1});
        run.hop({0, 0});
    }
    EXPECT_EQ(run.floe({0, 1})->bobLoops(), 1);
    // Ten seconds cover at least two looks, so a surplus loop or a late restart would show in the
    // count.
    run.h->advance(10);
    EXPECT_EQ(run.floe({0, 1})->bobLoops(), 1);
    EXPECT_EQ(run.floe({0, 0})->bobLoops(), 0) << "a chosen floe stops bobbing";
    // The floe left bobs within its band around rest.
    const D24Path* left = run.floe({0, 1});
    for (int f = 0; f < 300; ++f) {
        run.h->frames(1);
        const float y = left->gameObject()->findChild("icePic")->transform().localPosition().y;
        // The small addition allows for float rounding at the edge of the band.
        ASSERT_LE(std::abs(y - left->icePicPos.y), 0.05f + 1e-4f);
    }
}

TEST(D24, ALevelWithoutItsNumberWordOrWithANegativeNumberEndsAtSetupGame) {
    struct Case {
        const char* what;
        int n;
        bool serve;
        Lang lang;
        bool plays;
    };
    const Case cases[] = {{"no number word", 5, false, Lang::VI, false},
                          {"a negative number", -1, true, Lang::VI, false},
                          {"INDO asks for the English word", 5, true, Lang::INDO, true},
                          {"ENG", 5, true, Lang::ENG, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D24Run run(c.n, 1, 3, 1, c.serve, c.lang);
        ASSERT_TRUE(run.h->start(1));
        // Loading must be reported once even for a level that will not be played, or the caller
        // would wait for it.
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        if (!c.plays) {
            ASSERT_TRUE(run.h->runUntilDone(1));
            // The end comes at the very time of SetupGame, with no introduction before it.
            EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
            continue;
        }
        // With a tutorial of 3 s the word is due at 2.5 s, so it has been said once by now.
        run.h->advance(3);
        EXPECT_FALSE(run.h->isDone());
        EXPECT_EQ(run.h->soundCount(std::string(kWord) + "_eng"), 1);
        EXPECT_EQ(run.h->soundCount(std::string(kWord) + "_vi"), 0);
    }
}

} // namespace
} // namespace kibo

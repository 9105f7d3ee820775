/*
 * Plays D30 rounds in a harness with simulated time, taps and sounds, checking layout, matching,
 * timing, refused taps and records that cannot be played. D30Run builds a game from a list of
 * shapes; its play() starts level 1 and waits until taps are taken. Figures are then addressed by
 * their index in the controller's items, which follows the record's order with partners side by
 * side, so a test knows which indices match whatever the seed. The waits in the tests follow from
 * the durations in the figure and controller code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d30/D30GameController.h"
#include "games/math/d30/D30Item.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

const engine::Json kRed = {1, 0, 0};
const engine::Json kBlue = {0, 0, 1};
const engine::Json kGreen = {0, 1, 0};

// A list of [name, asset] pairs (the asset under the name).
engine::Json named(std::initializer_list<std::pair<const char*, const char*>> entries) {
    // Built from explicit arrays, because a braced list of pairs would become an object, as it
    // does in shape() below.
    engine::Json list = engine::Json::array();
    for (const auto& [name, asset] : entries)
        list.push_back(engine::Json::array({name, asset}));
    return list;
}

using Shapes = std::vector<engine::Json>;

// A shape entry of a record.
engine::Json shape(const char* name, std::vector<engine::Json> colours) {
    return {{"shapeName", name}, {"colors", colours}};
}

struct D30Run {
    explicit D30Run(std::vector<engine::Json> shapes, uint64_t seed = 9, Lang lang = Lang::VI) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D30});
        o.seed = seed;
        o.lang = lang;
        // Only "circle" and "heart" get a figure template, which is what makes "moon" unplayable
        // in the last test.
        o.templateParams = {{"figures", {{{"name", "circle"}}, {{"name", "heart"}}}},
                            {"appearSounds", {"appear-1", "appear-2"}},
                            {"click", "click"},
                            {"namesVi", named({{"circle", "vi-circle"}, {"heart", "vi-heart"}})},
                            {"namesEng", named({{"circle", "en-circle"}, {"heart", "en-heart"}})}};
        set = {{"data", {{{"shapes", shapes}}}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D30, set, o);
    }
    D30GameController* game() const { return h->controller<D30GameController>(); }
    engine::GameObject* figure(size_t i) const { return game()->items[i].get(); }
    D30Item* item(size_t i) const { return figure(i)->getComponent<D30Item>(); }
    // Start and wait for the end of the opening.
    void play() {
        ASSERT_TRUE(h->start(1));
        ASSERT_TRUE(h->runUntil([&] { return game()->itemIsAble; }, 10));
        // Taps open 0.25 s after the last figure starts its 0.5 s growth, so 0.3 s covers the
        // remaining 0.25 s.
        h->advance(0.3); // the last figure's growth
    }
    void tap(size_t i) { h->tap(figure(i)); }
    bool shown(size_t i) const { return figure(i)->getComponent<engine::SkeletonAnimation>()->isVisible(); }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// Figure counts are even, so 8 and 10 are the nearest counts on either side of the switch between
// the two sets of places.
TEST(D30, EightFiguresTakeTheLargerPlacesAndTenTheSmaller) {
    struct Case {
        std::vector<engine::Json> shapes;
        size_t figures;
        float scale;
    };
    const Case cases[] = {
        {{shape("circle", {kRed, kBlue}), shape("heart", {kRed, kGreen})}, 8, 1.5f},
        {{shape("circle", {kRed, kBlue, kGreen}), shape("heart", {kRed, kGreen})}, 10, 1.0f},
    };
    for (const Case& c : cases)
        for (uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << c.figures << " figures, seed " << seed);
            D30Run run(c.shapes, seed);
            run.play();
            D30GameController* g = run.game();
            ASSERT_EQ(g->items.size(), c.figures);
            EXPECT_EQ(g->numberShapes, static_cast<int>(c.figures / 2));
            const auto& places = c.figures < 10 ? g->spawnPos2 : g->spawnPos1;
            // Collects the distinct places; as many as there are figures means that no two figures
            // share one.
            std::set<std::tuple<float, float>> used;
            for (size_t i = 0; i < c.figures; ++i) {
                const engine::Vec3 p = run.figure(i)->transform().localPosition();
                EXPECT_NE(std::find(places.begin(), places.end(), p), places.end());
                used.insert({p.x, p.y});
                EXPECT_FLOAT_EQ(run.figure(i)->transform().localScale().x,
                                c.scale * run.item(i)->localScale.x);
                EXPECT_EQ(run.figure(i)->getComponent<engine::SkeletonAnimation>()->currentName(), "idle");
            }
            EXPECT_EQ(used.size(), c.figures);
            // Copies of a pair follow one another: same shape and tint.
            EXPECT_EQ(run.item(0)->shape, run.item(1)->shape);
            EXPECT_EQ(run.item(0)->color, run.item(1)->color);
        }
}

// Tries each ordered pair of different figures, 8 x 7 = 56 rounds, in a fresh game because a match
// takes its figures out of play. Circle red is listed twice, so 0 then 6 must match although they
// come from different entries, while 0 then 2 differs in colour and 0 then 4 in shape.
TEST(D30, TwoFiguresMatchOnlyByShapeAndColour) {
    // Figures 0-1 circle red, 2-3 circle blue, 4-5 heart red, 6-7 circle red again.
    const char* kinds[] = {"circle red", "circle blue", "heart red", "circle red"};
    const auto key = [&](size_t i) { return std::string(kinds[i / 2]); };
    for (size_t a = 0; a < 8; ++a)
        for (size_t b = 0; b < 8; ++b) {
            if (a == b) continue;
            SCOPED_TRACE(::testing::Message() << a << " then " << b);
            D30Run run(
                Shapes{shape("circle", {kRed, kBlue}), shape("heart", {kRed}), shape("circle", {kRed})});
            run.play();
            run.tap(a);
            run.tap(b);
            // Past the 0.6 s of a match. A mismatch is still rocking at this point, but its
            // figures stay visible and the count does not move.
            run.h->advance(0.7);
            // Confirms that the figures really lie in the order the kinds table assumes.
            EXPECT_EQ(run.item(a)->shape + (run.item(a)->color.r > 0 ? " red" : " blue"), key(a));
            const bool match = key(a) == key(b);
            EXPECT_EQ(run.game()->currentCorrect, match ? 1 : 0);
            EXPECT_EQ(run.shown(a), !match);
            EXPECT_EQ(run.shown(b), !match);
        }
}

TEST(D30, AMatchFliesTogetherVanishesAndIsNamed) {
    D30Run run(Shapes{shape("circle", {kRed}), shape("heart", {kBlue, kGreen})});
    run.play();
    run.tap(0);
    EXPECT_EQ(run.game()->pick1.get(), run.item(0));
    EXPECT_TRUE(run.item(0)->picked);
    // The refused tap must leave the click count at 1, since onTap() plays the click first.
    run.tap(0); // the first pick again
    EXPECT_EQ(run.h->soundCount("click"), 1);
    run.tap(1);
    const double tapped = run.h->now();
    run.tap(2); // refused while the match runs
    EXPECT_EQ(run.h->soundCount("click"), 2);
    // Falls between the end of the match routine at 0.6 s and the spoken name at 0.75 s, so the
    // board is open again before the name is heard.
    run.h->advance(0.65);
    EXPECT_FALSE(run.shown(0));
    EXPECT_FALSE(run.figure(1)->findChild("face")->getComponent<engine::SkeletonAnimation>()->isVisible());
    EXPECT_LT((run.figure(0)->transform().position() - run.figure(1)->transform().position()).length(),
              1e-4f);
    EXPECT_FALSE(run.figure(0)->getComponent<engine::Collider>()->isEnabled());
    EXPECT_EQ(run.game()->pick1.get(), nullptr);
    EXPECT_TRUE(run.game()->itemIsAble);
    // Brings the time since the second tap to about 0.85 s, past the 0.75 s delay of the name.
    run.h->advance(0.2);
    const auto said = run.h->soundTimes("circle");
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(run.h->soundNames());
    EXPECT_NEAR(said[0] - tapped, 0.75, 0.05);
}

// Figures 0 and 1 are red circles, 2 and 3 red hearts, 4 and 5 green hearts. Tapping 0 and 2
// therefore differs in shape alone.
TEST(D30, AMismatchRocksThenRestoresSizesAndPicks) {
    D30Run run(Shapes{shape("circle", {kRed}), shape("heart", {kRed, kGreen})});
    run.play();
    const float size0 = run.figure(0)->transform().localScale().x;
    const float size2 = run.figure(2)->transform().localScale().x;
    run.tap(0);
    run.tap(2);
    EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kIncorrectSound), 1);
    // Close to the end of the first rocking step, which reaches 25 degrees after 0.2 s.
    run.h->advance(0.17);
    EXPECT_NEAR(run.figure(2)->transform().localEulerAngles().z, 25, 1.5);
    run.tap(4); // refused during the wobble
    EXPECT_EQ(run.h->soundCount("click"), 2);
    // Together with the 0.17 s above this makes 1.62 s, just past the 1.6 s of rocking.
    run.h->advance(1.45);
    ASSERT_TRUE(run.h->runUntil([&] { return run.game()->itemIsAble; }, 0.1));
    EXPECT_FALSE(run.item(0)->picked);
    EXPECT_EQ(run.game()->pick1.get(), nullptr);
    // Leaves time for the 0.1 s shrink back to the size before the tap.
    run.h->advance(0.15);
    EXPECT_NEAR(run.figure(0)->transform().localScale().x, size0, 1e-4);
    EXPECT_NEAR(run.figure(2)->transform().localScale().x, size2, 1e-4);
    EXPECT_NEAR(run.figure(2)->transform().localEulerAngles().z, 0, 1e-3);
    // A new pair starts afresh.
    run.tap(2);
    // Figure 2 was the second pick of the mismatch, so a match with its partner shows that it is
    // fully usable again.
    run.tap(3);
    run.h->advance(0.7);
    EXPECT_EQ(run.game()->currentCorrect, 1);
}

// The 2.6 s are the 0.6 s of the last match plus the 2 s that Checking() waits before the end. The
// second language stands for the branch that takes SoundEngs.
TEST(D30, TapsDuringTheOpeningAreRefusedAndTheEndFollowsTheLastPairBy2Point6Seconds) {
    for (Lang lang : {Lang::VI, Lang::INDO}) {
        SCOPED_TRACE(langName(lang));
        D30Run run(Shapes{shape("circle", {kRed}), shape("heart", {kBlue})}, 4, lang);
        ASSERT_TRUE(run.h->start(1));
        // Four figures take 1 s to open, so this tap falls in the middle of the opening.
        run.h->advance(0.5);
        run.tap(0);
        EXPECT_EQ(run.h->soundCount("click"), 0);
        ASSERT_TRUE(run.h->runUntil([&] { return run.game()->itemIsAble; }, 5));
        EXPECT_EQ(run.game()->words.Sounds(),
                  lang == Lang::VI ? run.game()->SoundVis : run.game()->SoundEngs);
        run.tap(0);
        run.tap(1);
        // The first match has to finish, or the tap on figure 2 would be refused.
        run.h->advance(0.7);
        run.tap(2);
        run.tap(3);
        const double last = run.h->now();
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_NEAR(run.h->doneAt() - last, 2.6, 0.05);
        // The last name is due 0.75 s after the tap, well before the end.
        EXPECT_EQ(run.h->soundCount("heart"), 1);
    }
}

// Each record makes build() fail in its own way: a shape without a figure template, a shape
// without colours and so without figures, and no shapes at all. The game must be over right after
// the start, with no time advanced.
TEST(D30, RecordsWithoutFiguresOrTemplatesEndAtSetupGame) {
    const std::vector<std::vector<engine::Json>> records{{shape("moon", {kRed})}, {shape("circle", {})}, {}};
    for (const auto& shapes : records) {
        D30Run run(shapes);
        ASSERT_TRUE(run.h->start(1));
        EXPECT_TRUE(run.h->isDone());
    }
}

} // namespace
} // namespace kibo

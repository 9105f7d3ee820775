/*
 * Plays the colours game through a harness that steps time, taps objects and records sounds, logs
 * and contract calls. Each test builds a B56Run from one JSON record, starts level 1 and reads the
 * results from the controller or from objects found by name. The checks cover the random layout,
 * the timeline after a right tap, the moment the name is spoken and the levels that end at once.
 * Times are compared within a few frames, since events fall on frame steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Colors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b56/B56GameColtroller.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// Long enough for the four shapes to grow.
constexpr double kGrownSeconds = 1.5;

// The channels are red, green, blue and alpha, each from 0 to 1.
engine::Json colour(const char* eng, const char* vi, std::vector<float> rgba) {
    return {{"nameEng", eng}, {"nameVi", vi}, {"color", rgba}};
}

// The right colour is red and differs from all the others, which lets the tests recognise the
// right choice by colour alone.
engine::Json record(size_t falseColours = 4) {
    std::vector<engine::Json> others = {
        colour("blue", "màu xanh", {0, 0, 1, 1}), colour("green", "màu xanh lá", {0, 1, 0, 1}),
        colour("yellow", "màu vàng", {1, 1, 0, 1}), colour("purple", "màu tím", {0.5f, 0, 0.5f, 1})};
    // Keeps the first entries: 2 leaves blue and green, one short of the three a level needs.
    others.resize(falseColours);
    return {{"trueColor", colour("red", "màu đỏ", {1, 0, 0, 1})},
            {"trueClipVi", "vi-red"},
            {"trueClipEng", "eng-red"},
            {"falseColor", others}};
}

// One game in a harness, with helpers to read the choices. The defaults give a playable level:
// five pictures for four choices, and a tutorial long enough that its spoken name stays clear of
// the tap tests.
struct B56Run {
    explicit B56Run(const engine::Json& one, uint64_t seed = 1, double tutorial = 20, Lang lang = Lang::ENG,
                    int shapes = 5) {
        // The same single-record set serves both languages, so the language option alone decides
        // which name and clip are used.
        engine::Json set = {{"level", engine::Json::array({one})}};
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::B56});
        o.seed = seed;
        o.lang = lang;
        o.tutorialLength = tutorial;
        engine::Json pictures = engine::Json::array();
        for (int i = 0; i < shapes; ++i)
            pictures.push_back("shape-" + std::to_string(i));
        o.templateParams = {{"shapes", pictures}, {"backdrop", "white"}, {"masks", "masks"}, {"start", "pop"},
                            {"end", "burst"},     {"ViLevel", set},      {"EngLevel", set}};
        h = std::make_unique<GameHarness>(GAME_TYPE::B56, set, o);
    }
    B56GameColtroller* game() const { return h->controller<B56GameColtroller>(); }
    static engine::Color colourOf(const engine::GameObject* obj) {
        return obj->getComponent<engine::SpriteRenderer>()->color();
    }
    static std::string pictureOf(const engine::GameObject* obj) {
        return obj->getComponent<engine::SpriteRenderer>()->sprite()->name;
    }
    // Works for choices and burst shapes alike, since it looks only at the sprite's colour.
    bool isRight(const engine::GameObject* obj) const {
        return engine::colorsEqual(colourOf(obj), game()->trueColor.color);
    }
    // The first match in creation order, so choice(false) gives the same wrong shape each time
    // within a run; null if none matches.
    engine::GameObject* choice(bool right) const {
        for (const auto& c : game()->goOptions)
            if (isRight(c.get()) == right) return c.get();
        return nullptr;
    }
    std::unique_ptr<GameHarness> h;
};

// Runs many seeds because a single layout says nothing about chance. Within each run the sets drop
// duplicates, so sizes of 4 and 3 prove that no picture and no other colour came twice.
TEST(B56, FourDifferentShapesThreeDifferentOtherColoursAndTheRightColourOnSlotsOneToFour) {
    // Counts how often the right colour landed on each place in creation order.
    int slots[4] = {0, 0, 0, 0};
    constexpr int kSeeds = 400;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        B56Run run(record(), seed);
        ASSERT_TRUE(run.h->start(1));
        const auto& options = run.game()->goOptions;
        ASSERT_EQ(options.size(), 4u);
        std::set<std::string> pictures, others;
        int right = 0;
        for (size_t i = 0; i < options.size(); ++i) {
            pictures.insert(B56Run::pictureOf(options[i].get()));
            if (run.isRight(options[i].get())) {
                ++right;
                ++slots[i];
            } else {
                others.insert(engine::colorToText(B56Run::colourOf(options[i].get())));
            }
        }
        EXPECT_EQ(pictures.size(), 4u);
        EXPECT_EQ(right, 1);
        EXPECT_EQ(others.size(), 3u);
    }
    // Chances 1/2, 1/4, 1/8, 1/8.
    EXPECT_NEAR(slots[0], kSeeds / 2, kSeeds / 10);
    // The tolerance is 400 / 10 = 40, so the second slot must hold the right colour in 60 to 140
    // runs and the first in 160 to 240.
    EXPECT_NEAR(slots[1], kSeeds / 4, kSeeds / 10);
    // The last two slots expect about 50 runs each; here it is enough that both can occur.
    EXPECT_GT(slots[2], 0);
    EXPECT_GT(slots[3], 0);
}

// Follows one game from a wrong tap to the end report. Times count from the right tap: the name at
// 1.5 s, the full burst and coloured backdrop by 4.1 s, the end at 8 s.
TEST(B56, AWrongTapChangesNothingAndTheRightTapSaysTheNameBurstsTwentyShapesAndEndsEightSecondsLater) {
    B56Run run(record());
    ASSERT_TRUE(run.h->start(1));
    EXPECT_EQ(run.h->find("Text")->getComponent<engine::TextRenderer>()->text(), "red");
    // The shapes must have finished growing before the taps; by then each of the four has made its
    // pop.
    run.h->advance(kGrownSeconds);
    EXPECT_EQ(run.h->soundCount("pop"), 4);
    engine::GameObject* wrong = run.choice(false);
    engine::GameObject* right = run.choice(true);
    run.h->tap(wrong);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_TRUE(run.h->logged("False"));
    // A wrong tap must leave every choice open to another try, unlike the right tap below.
    for (const auto& c : run.game()->goOptions)
        EXPECT_TRUE(c->getComponent<engine::BoxCollider>()->isEnabled());
    EXPECT_EQ(run.h->find("Burst")->childCount(), 0);

    run.h->tap(right);
    const double tapped = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    run.h->tap(wrong); // no choice reacts after the right tap
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // Stops just short of 4 s, when the name has been spoken but the backdrop must still have its
    // old colour.
    run.h->advance(3.9);
    const auto name = run.h->soundTimes("eng-red");
    ASSERT_EQ(name.size(), 1u) << "the name after the right tap (the tutorial-end word comes later)";
    EXPECT_NEAR(name[0] - tapped, 1.5, 2 * kFrame);
    EXPECT_TRUE(run.h->logged("True"));
    const auto* backdrop = run.h->find("BackgroundColor")->getComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(engine::colorsEqual(backdrop->color(), run.game()->trueColor.color))
        << "not before the burst ends";
    // Now 4.1 s after the tap: all twenty shapes must exist and the backdrop must have changed.
    run.h->advance(0.2);
    engine::GameObject* burst = run.h->find("Burst");
    ASSERT_EQ(burst->childCount(), 20);
    for (int i = 0; i < burst->childCount(); ++i) {
        const engine::GameObject* shape = burst->child(i);
        EXPECT_TRUE(run.isRight(shape));
        // Burst shapes are copies of the same tappable template, so their colliders must be off or
        // they would take taps as choices do.
        EXPECT_FALSE(shape->getComponent<engine::BoxCollider>()->isEnabled());
        const engine::Vec3 p = shape->transform().localPosition();
        EXPECT_TRUE(p.x >= -5 && p.x <= 4 && p.y >= -3 && p.y <= 2) << p.x << " " << p.y;
    }
    EXPECT_TRUE(engine::colorsEqual(backdrop->color(), run.game()->trueColor.color))
        << "the backdrop at once";
    // The masks start at height 0, so a negative value shows that they are already moving down.
    const float masksY = run.h->find("Masks")->transform().localPosition().y;
    EXPECT_LT(masksY, 0) << "the masks slide away";
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_NEAR(run.h->doneAt() - tapped, 8.0, 3 * kFrame);
    EXPECT_EQ(run.h->soundCount("burst"), 1);
    // Runs on past the end to prove that the game is reported done once and not again.
    run.h->advance(3);
    EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
}

// The name is due at the tutorial length less 0.5 s, counted from SetupGame: 20 gives 19.5, while
// 0.3 would give -0.2 and so means at once. The second case also switches the language, which must
// change both the text and the clip.
TEST(B56, TheNameIsSpokenHalfASecondBeforeTheTutorialEndsOrAtOnce) {
    struct Case {
        double tutorial;
        double at;
        Lang lang;
        const char* clip;
        const char* text;
    };
    const Case cases[] = {{20, 19.5, Lang::ENG, "eng-red", "red"}, {0.3, 0, Lang::VI, "vi-red", "màu đỏ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        B56Run run(record(), 1, c.tutorial, c.lang);
        ASSERT_TRUE(run.h->start(1));
        EXPECT_EQ(run.h->find("Text")->getComponent<engine::TextRenderer>()->text(), c.text);
        // Runs past 19.5 s in both cases, so a second playing of the clip would be counted too.
        run.h->advance(21);
        const auto times = run.h->soundTimes(c.clip);
        ASSERT_EQ(times.size(), 1u);
        EXPECT_NEAR(times[0] - run.h->setupGameAt(), c.at, 2 * kFrame);
    }
}

// Each case breaks one requirement and meets the other, so the log line shows which check stopped
// the level.
TEST(B56, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        size_t falseColours;
        int shapes;
        const char* log;
    };
    const Case cases[] = {
        {"two other colours", 2, 5, "Fewer than three other colours"},
        {"three shape pictures", 3, 3, "Fewer than four shape pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B56Run run(record(c.falseColours), 1, 20, Lang::ENG, c.shapes);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // Exact equality is meant: the end must come in the same moment as SetupGame, with no wait
        // between them.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        // Loading must still report that it finished, once, even though the level cannot be
        // played.
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.game()->goOptions.empty());
        EXPECT_TRUE(run.h->logged(c.log));
    }
}

} // namespace
} // namespace kibo

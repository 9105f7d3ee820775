/*
 * Plays spot-the-differences levels by tapping and checks the sounds, the stars, the flying effect
 * and the time of the end. picture and levels write the records as JSON, one playable level
 * followed by four that must be refused, and optionsFor supplies the template with its stars.
 * B32Run gives each test a new harness; its spot goes through the controller's spam, so it can be
 * used only once the level's picture has been made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b32/B32Controller.h"
#include "games/observation/b32/B32OnClick.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;

// A picture whose spots lie at x = 4, 5, 6 ... on y = -1 (a square of 0.8 each, with its hidden mark).
engine::Json picture(int spots) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < spots; ++i)
        list.push_back(
            {{"name", "Spot" + std::to_string(i + 1)},
             {"position", {4 + i, -1}},
             {"components",
              {{{"type", "polygon"}, {"points", {{-0.4, -0.4}, {0.4, -0.4}, {0.4, 0.4}, {-0.4, 0.4}}}},
               {{"type", "B32OnClick"}}}},
             {"children", {{{"name", "Mark"}, {"active", false}}}}});
    // "Spots" has to come before "Art", since the controller counts the children of the picture's
    // first child as the differences.
    return {
        {"name", "Picture"},
        {"children",
         {{{"name", "Spots"}, {"children", list}},
          {{"name", "Art"}, {"components", {{{"type", "sprite"}, {"picture", "art"}, {"size", {8, 6}}}}}}}}};
}

engine::Json levels() {
    // One component of a type the reader does not know is enough to make the whole picture
    // unreadable, which leaves the record's Spam null.
    engine::Json broken = picture(1);
    broken["children"][0]["children"][0]["components"].push_back({{"type", "Sparkle"}});
    // Levels count from 1: level 1 has three spots, level 2 none, level 3 five, level 4 the broken
    // picture and level 5 no "Spam" at all.
    return {{"data",
             {{{"Spam", picture(3)}},
              {{"Spam", picture(0)}},
              {{"Spam", picture(5)}},
              {{"Spam", broken}},
              engine::Json::object()}}};
}

GameHarnessOptions optionsFor(double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::B32});
    o.introLength = intro;
    // Four stars are one more than level 1 needs, so a spare one must stay off, and one fewer than
    // the five spots of level 3.
    o.templateParams = {{"star", "star"}, {"starLit", "star-lit"}, {"effect", "spark"}, {"starCount", 4}};
    return o;
}

struct B32Run {
    explicit B32Run(double intro = 0) : h(GAME_TYPE::B32, levels(), optionsFor(intro)) {}
    B32Controller* game() const { return h.controller<B32Controller>(); }
    engine::GameObject* spot(int i) const { return game()->spam->child(0)->child(i); }
    engine::GameObject* star(int i) const { return game()->ngoiSao[static_cast<size_t>(i)].get(); }
    // Judged by the picture, because an unlit star is already switched on when the level starts.
    bool lit(int i) const {
        return star(i)->getComponent<engine::SpriteRenderer>()->sprite() == game()->SpCorrect;
    }
    GameHarness h;
};

TEST(B32, StarsLightInFindOrderEachFindItsOwnAndTheLevelEndsThreeSecondsAfterTheLast) {
    B32Run run;
    ASSERT_TRUE(run.h.start(1));
    B32Controller* game = run.game();
    ASSERT_EQ(game->Differences, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(run.star(i)->activeSelf(), i < 3) << "one star per difference";

    // The play area sounds wrong; a spot is right, marked, and lights star 1 after 0.7 s.
    run.h.tapAt({-3, 2, 0});
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    run.h.tap(run.spot(2));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_TRUE(run.spot(2)->child(0)->activeSelf());
    EXPECT_TRUE(game->HieuUng->activeSelf());
    // The effect flies towards star 1 from the tap (the tap lies right of the star: turned +90).
    EXPECT_FLOAT_EQ(game->HieuUng->child(0)->transform().localEulerAngles().y, 90);
    // A second find before the first star lights.
    run.h.advance(0.2);
    // The finds come at 0 and 0.2 s, so their stars are due at 0.7 and 0.9 s. The checks that
    // follow fall at about 0.6 s (none lit), 0.75 s (only the first) and 0.95 s (both).
    run.h.tap(run.spot(0));
    run.h.advance(0.4);
    EXPECT_FALSE(run.lit(0));
    run.h.advance(0.15);
    EXPECT_TRUE(run.lit(0));
    EXPECT_FALSE(run.lit(1));
    run.h.advance(0.2);
    EXPECT_TRUE(run.lit(1)) << "each find lights its own star";
    EXPECT_FALSE(game->HieuUng->activeSelf());

    // A found spot takes its taps and does nothing: no sound, no star.
    run.h.tap(run.spot(2));
    run.h.advance(1);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 2);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_FALSE(run.lit(2));
    EXPECT_EQ(game->index, 2);

    run.h.tap(run.spot(1));
    const double last = run.h.now();
    // The last find has already switched off the play area's collider, so this tap must stay
    // silent.
    run.h.tapAt({-3, 2, 0});
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1) << "no wrong sound after the last find";
    ASSERT_TRUE(run.h.runUntilDone(5));
    // Three frames, 0.05 s, are allowed for the steps in which time advances.
    EXPECT_NEAR(run.h.doneAt() - last, 3.0, 3 * kFrame);
    EXPECT_TRUE(run.lit(2));
    run.h.advance(3);
    EXPECT_EQ(run.h.count(ContractCall::Kind::DoneGame), 1);
}

TEST(B32, FindsDuringTheIntroEndTheLevelOnceRightAfterSetupGame) {
    B32Run run(/*intro=*/8);
    ASSERT_TRUE(run.h.create(1));
    // create returns while the intro runs, so the test waits for the picture before it taps the
    // spots.
    ASSERT_TRUE(run.h.runUntil([&] { return run.game()->spam.get() != nullptr; }, 2));
    for (int i = 0; i < 3; ++i) {
        run.h.tap(run.spot(i));
        run.h.advance(0.1);
    }
    // The last find comes about 0.2 s into the taps and its end report 3 s later, so 4 s are
    // enough and still leave part of the 8-second intro.
    run.h.advance(4); // the end report comes while the intro still plays
    EXPECT_FALSE(run.h.isSetUp());
    ASSERT_TRUE(run.h.runUntilDone(10));
    EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
    EXPECT_EQ(run.h.contractViolations(), std::vector<std::string>{});
}

TEST(B32, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
    };
    for (const Case& c : {Case{"a picture without differences", 2}, Case{"more differences than stars", 3},
                          Case{"a picture that cannot be read", 4}, Case{"no picture", 5}}) {
        SCOPED_TRACE(c.what);
        B32Run run;
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        // The refusal comes before the picture is copied into the world, so no spam may exist.
        EXPECT_EQ(run.game()->spam.get(), nullptr);
    }
}

} // namespace
} // namespace kibo

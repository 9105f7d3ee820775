/*
 * Plays whole D28 levels in the game harness with fake library items and simulated time, then
 * checks scales, labels, sounds and the moment of the end. Each test builds a one-level set,
 * serves the picture and number word it needs, starts level 1 and advances the clock to the point
 * of interest. The items have to be served before start, because the level fetches them while it
 * is being set up. Taps sent before kUntilTaps has passed fall into the opening and are ignored.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d28/D28Button.h"
#include "games/math/d28/D28GameController.h"

namespace kibo {
namespace {

using testing::FakeLibraryItem;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Given to the template as the "nha" and "bam" clips, so that the tests can count those two sounds
// by name.
constexpr const char* kPop = "d28-pop";
constexpr const char* kBam = "d28-bam";
// Pictures at once, the first button 0.15 s later, the others 0.6 s apart.
constexpr double kUntilTaps = 0.15 + 2 * 0.6 + 0.02;

// Registers D28 alone and gives three face pairs, one for each button. The seed fixes the
// shuffles, so a play can be repeated exactly.
GameHarnessOptions optionsFor(uint64_t seed = 12345) {
    GameHarnessOptions o;
    o.seed = seed;
    o.games = registerGames({GAME_TYPE::D28});
    engine::Json faces = engine::Json::array();
    for (const char* colour : {"red", "green", "blue"})
        faces.push_back({{"nonPress", std::string("d28-") + colour + "-up"},
                         {"press", std::string("d28-") + colour + "-down"}});
    o.templateParams = {{"background", "d28-bg"}, {"butImgs", faces}, {"bam", kBam}, {"nha", kPop}};
    return o;
}

engine::Json levelOf(const char* key, int numRight, std::vector<int> wrongs = {2, 4}) {
    return {
        {"data", engine::Json::array({{{"nameKey", key}, {"numRight", numRight}, {"numWrongs", wrongs}}})}};
}

// The picture item and the Vietnamese number word of `n` (clip "n", `seconds` long; 0: no clip).
void serve(GameHarness& h, const char* key, int n, double seconds = 1.0) {
    h.addLibraryItems({key});
    FakeLibraryItem word;
    // Here n is the spoken number, after the multiplier: three pencils need the word 30, key
    // "30_vl".
    word.key = std::to_string(n) + "_vl";
    word.image = false;
    word.wordSoundVI = seconds;
    word.wordSoundVIName = std::to_string(n);
    h.addLibraryItem(word);
}

// Reads the state through the controller's lists. Index 0 is the right button only after start,
// when the shuffle has been done; before that the list is in authored order.
struct D28Run {
    D28Run(const engine::Json& levels, uint64_t seed = 12345) : h(GAME_TYPE::D28, levels, optionsFor(seed)) {}
    D28GameController* game() const { return h.controller<D28GameController>(); }
    engine::GameObject* button(int i) const { return game()->buttons[static_cast<size_t>(i)].get(); }
    engine::GameObject* right() const { return button(0); }
    std::string number(int i) const {
        return button(i)->findChild("Num")->getComponent<engine::TextRenderer>()->text();
    }
    // A press is judged by the visible "Down" face, which stays on after a right tap and goes off
    // again after a wrong one.
    bool pressed(int i) const { return button(i)->findChild("Down")->activeSelf(); }
    GameHarness h;
};

TEST(D28, ThePicturesScaleByTheirCount) {
    struct Case {
        int count;
        float scale;
    };
    // The counts lie on both sides of each limit: 5 and 6, 10 and 11, 15 and 16.
    for (const Case& c :
         {Case{5, 0.4f}, Case{6, 0.35f}, Case{10, 0.35f}, Case{11, 0.3f}, Case{15, 0.3f}, Case{16, 0.25f}}) {
        SCOPED_TRACE(c.count);
        D28Run run(levelOf("apple", c.count));
        serve(run.h, "apple", c.count);
        ASSERT_TRUE(run.h.start(1));
        // Long enough for the pictures to finish growing, so the scales read below are final ones.
        run.h.advance(0.35);
        const auto& spots = run.game()->spawnPos;
        // Walks through all the spots, not just the filled ones: the first spots in order take the
        // pictures and the rest must stay at scale 0.
        for (size_t i = 0; i < spots.size(); ++i) {
            const bool shown = static_cast<int>(i) < c.count;
            EXPECT_NEAR(spots[i]->transform().localScale().x, shown ? c.scale : 0.0f, 1e-4) << i;
            if (shown) {
                EXPECT_TRUE(spots[i]->getComponent<engine::SpriteRenderer>()->hasSprite());
            }
        }
    }
}

TEST(D28, PencilsCountInTensAndTheRightTapSpeaksTheTensAndEndsAfterTheWord) {
    D28Run run(levelOf("pencil2", 3, {2, 4}));
    // The word is served for 30 and not for 3, because the key "pencil2" multiplies the count by
    // ten before the word is looked up.
    serve(run.h, "pencil2", 30, 1.5);
    ASSERT_TRUE(run.h.start(1));
    // A multiset ignores which wrong button got which number, but would still notice a number
    // shown twice.
    std::multiset<std::string> shown{run.number(0), run.number(1), run.number(2)};
    EXPECT_EQ(run.number(0), "30");
    EXPECT_EQ(shown, (std::multiset<std::string>{"20", "30", "40"}));
    run.h.advance(kUntilTaps);
    run.h.tap(run.right());
    const double tap = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(run.h.soundCount(kBam), 1);
    EXPECT_TRUE(run.pressed(0));
    // The right tap closes the lock for the rest of the play, so this wrong tap must stay silent.
    run.h.tap(run.button(1));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0) << "locked for good";
    ASSERT_TRUE(run.h.runUntilDone());
    const std::vector<double> words = run.h.soundTimes("30");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0] - tap, 0.75, 0.05);
    // 0.75 s before the word, 1.5 s of word and 3 s before the report make 5.25 s after the tap.
    EXPECT_NEAR(run.h.doneAt() - tap, 0.75 + 1.5 + 3, 0.05);
    EXPECT_TRUE(run.pressed(0));
}

TEST(D28, WithoutAWordClipTheEndFollowsThreeSecondsAfterTheRightTap) {
    D28Run run(levelOf("apple", 4));
    // The word item exists but has no clip, so the level is still playable. The 0.75 s pause is
    // skipped along with the word: the end comes after 3 s, not 3.75 s.
    serve(run.h, "apple", 4, 0);
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(kUntilTaps);
    run.h.tap(run.right());
    const double tap = run.h.now();
    ASSERT_TRUE(run.h.runUntilDone());
    EXPECT_NEAR(run.h.doneAt() - tap, 3.0, 0.05);
}

TEST(D28, TapsWaitForTheLastButtonAndAWrongOnePressesForHalfASecond) {
    D28Run run(levelOf("apple", 4));
    serve(run.h, "apple", 4);
    ASSERT_TRUE(run.h.start(1));
    // During the opening no tap is taken, not even the right one (it would end the game in the opening).
    for (int step = 0; step < 6; ++step) {
        // The sixth and last of these taps comes after five steps of 0.2 s, still before the last
        // button stands up at 1.35 s.
        run.h.tap(run.right());
        run.h.advance(0.2);
    }
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_FALSE(run.h.isDone());
    run.h.tap(run.button(1));
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_TRUE(run.pressed(1));
    run.h.tap(run.right());
    // The wrong button is held for 0.5 s. At 0.4 s the right tap is still refused; the further
    // 0.15 s brings the time to 0.55 s, when the button is released and taps count again.
    run.h.advance(0.4);
    run.h.tap(run.right());
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    run.h.advance(0.15);
    EXPECT_FALSE(run.pressed(1));
    run.h.tap(run.right());
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_TRUE(run.h.runUntilDone());
}

TEST(D28, TheRightPlaceAndTheAppearanceOrderAreDrawnApartPerPlay) {
    std::set<std::string> rightPlaces;
    int firstIsRight = 0;
    // The seeds 1 to 24 are fixed, so the result is the same on each run, and there are enough of
    // them for all three places to turn up.
    constexpr int kSeeds = 24;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        D28Run run(levelOf("apple", 4), seed);
        serve(run.h, "apple", 4);
        ASSERT_TRUE(run.h.start(1));
        // The shuffle reorders the list but leaves the objects where they are, so the name of the
        // right button tells its place on the screen.
        rightPlaces.insert(run.right()->name());
        // The first button to stand up, 0.15 s in.
        run.h.advance(0.17);
        // The names are joined, so two buttons standing at once would give a text that equals no
        // single name.
        std::string first;
        for (int i = 0; i < 3; ++i)
            if (run.button(i)->findChild("Up")->activeSelf()) first += run.button(i)->name();
        ASSERT_FALSE(first.empty());
        firstIsRight += first == run.right()->name();
        EXPECT_EQ(run.number(0), "4");
    }
    EXPECT_EQ(rightPlaces.size(), 3u) << "every button is the right one for some plays";
    EXPECT_GT(firstIsRight, 0);
    EXPECT_LT(firstIsRight, kSeeds) << "the appearance order is not the answer order";
}

TEST(D28, LevelsWithoutTheirContentEndAtSetupGame) {
    struct Case {
        const char* why;
        engine::Json levels;
        bool picture, word;
    };
    // Each case breaks one condition and keeps the others: 21 pictures for 20 spots, one number
    // for two wrong buttons, or a count of 0.
    const std::vector<Case> cases{
        {"no picture item", levelOf("apple", 4), false, true},
        {"no word item", levelOf("apple", 4), true, false},
        {"more pictures than spots", levelOf("apple", 21), true, true},
        {"a number short for the wrong buttons", levelOf("apple", 4, {2}), true, true},
        {"a count of none", levelOf("apple", 0), true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        D28Run run(c.levels);
        // The word is keyed by the level's own count, even 21 or 0, so in those cases it is the
        // limit that ends the level and not a missing word.
        const int n = c.levels["data"][0]["numRight"].get<int>();
        if (c.picture) run.h.addLibraryItems({"apple"});
        if (c.word) {
            FakeLibraryItem word;
            word.key = std::to_string(n) + "_vl";
            run.h.addLibraryItem(word);
        }
        ASSERT_TRUE(run.h.start(1));
        EXPECT_TRUE(run.h.isDone());
        EXPECT_NEAR(run.h.doneTime(), 0, 0.05);
        // No pop sound means that the opening never began.
        EXPECT_EQ(run.h.soundCount(kPop), 0);
    }
}

} // namespace
} // namespace kibo

/*
 * Plays the picture-row game in a harness with a fake picture library and checks what a player
 * would see and hear. Records become a JSON level set, the run helper serves the pictures, and
 * each test then creates or starts a level and moves the harness clock before looking at objects,
 * sounds and the end report. Time passes only when a test advances the harness, so a check depends
 * on the waits made before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c17/C17Controller.h"
#include "games/logic/c17/C17Drag.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One frame at 60 per second; time checks allow a few of these, since events fall on frame
// boundaries.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kPop = "c17-pop";

struct Record {
    const char* rules;
    std::vector<std::string> items;
};

// Wraps the records in the "data" array, where level 1 is the first entry.
engine::Json levelsOf(const std::vector<Record>& records) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const Record& r : records)
        set["data"].push_back({{"rules", r.rules}, {"items", r.items}});
    return set;
}

// With an intro of 0 the game is set up without delay; a longer intro leaves a gap between the
// pictures being ready and the set-up.
GameHarnessOptions optionsFor(uint64_t seed = 12345, double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::C17});
    o.seed = seed;
    o.introLength = intro;
    o.templateParams = {{"backgrounds", {"c17-bg"}},  {"question", "c17-question"}, {"done", "c17-done"},
                        {"answerFrame", "c17-frame"}, {"popSounds", {kPop}},        {"material", "c17-glow"}};
    return o;
}

// Serve each key with a picture named after it.
void serve(GameHarness& h, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        testing::FakeLibraryItem item;
        item.key = key;
        item.imageName = key;
        h.addLibraryItem(item);
    }
}

struct C17Run {
    // The level set is declared before the harness and so is built first, which matters because
    // the harness is constructed from it. The pictures are served before a test can create a
    // level.
    explicit C17Run(const std::vector<Record>& records, GameHarnessOptions o = optionsFor())
        : set(levelsOf(records)), h(GAME_TYPE::C17, set, o) {
        serve(h, {"cat", "dog", "sun", "car", "fish"});
    }
    C17Controller* game() const { return h.controller<C17Controller>(); }
    // Finds an answer by the picture it shows, because its place on screen changes with the seed.
    // Returns null when no answer shows that picture.
    engine::GameObject* answer(const std::string& pictureName) const {
        for (const auto& a : game()->Answers)
            if (pictureOf(a.get()) == pictureName) return a.get();
        return nullptr;
    }
    static std::string pictureOf(const engine::GameObject* obj) {
        const auto* r = obj->getComponent<engine::SpriteRenderer>();
        // A missing renderer and a missing sprite both give an empty name, so a cleared slot can
        // be compared with "".
        return r && r->sprite() ? r->sprite()->name : "";
    }
    // Create the level and run until its pictures are in.
    void build(int level = 1) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(h.create(level));
        ASSERT_TRUE(h.runUntil([&] { return h.count(ContractCall::Kind::DownloadDataDone) > 0; }, 5));
    }
    // Start the level and let the row and the "?" pop in.
    void play(int level = 1) {
        ASSERT_TRUE(h.start(level));
        // Half a second for each picture and for the question, plus a margin: five pictures give
        // 0.5 * 6 + 0.1 = 3.1 s.
        h.advance(0.5 * static_cast<double>(game()->Items.size() + 1) + 0.1);
    }
    engine::Json set;
    GameHarness h;
};

// Five row pictures from two of the three keys: cat, dog, cat, dog, cat. The tap tests treat cat
// as the right answer and dog as a wrong one.
const std::vector<Record> kOneLevel = {{"12121", {"cat", "dog", "sun"}}};

TEST(C17, TheRowFollowsTheRulesWithTheQuestionOneStepAfterItAndTheAnswersShowTheFirstThreePictures) {
    // Several seeds, because the answers' places are random while the row must not change.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        C17Run run({{"1231231", {"cat", "dog", "sun"}}}, optionsFor(seed));
        run.build();
        C17Controller* game = run.game();
        ASSERT_EQ(game->Items.size(), 7u);
        const char* expected[] = {"cat", "dog", "sun"};
        const float first = game->MinPos->transform().position().x;
        // Divided by the number of pictures, not by the gaps between them: the seventh picture
        // stands six steps from the first, and the slot is the seventh step.
        const float step = (game->MaxPos->transform().position().x - first) / 7;
        for (size_t i = 0; i < 7; ++i) {
            const engine::GameObject* picture = game->Items[i].get();
            EXPECT_EQ(picture->name(), std::to_string(i + 1));
            // The rules repeat 1, 2, 3, so the index modulo 3 gives the expected key.
            EXPECT_EQ(C17Run::pictureOf(picture), expected[i % 3]);
            EXPECT_NEAR(picture->transform().position().x, first + step * static_cast<float>(i), 1e-4f);
            EXPECT_FLOAT_EQ(picture->transform().localScale().x, 0) << "hidden until the show";
            EXPECT_EQ(picture->getComponent<engine::SpriteRenderer>()->material(), "c17-glow");
        }
        // Answers "1", "2", "3" show pictures 0, 1, 2 and, swapped, still stand on the three places.
        std::vector<float> places;
        for (const auto& a : game->Answers) {
            // The name's digit picks the picture: answer "1" gives index 0, whatever place it was
            // moved to.
            EXPECT_EQ(C17Run::pictureOf(a.get()), expected[a->name()[0] - '1']);
            // The home place must be the one after the swap, or a wrong tap would send the answer
            // to another's place.
            EXPECT_EQ(a->getComponent<C17Drag>()->OldPos, a->transform().position().xy());
            places.push_back(a->transform().position().x);
        }
        // Sorted, since the seed decides which answer stands where; only the set of places is
        // fixed.
        std::sort(places.begin(), places.end());
        EXPECT_EQ(places, (std::vector<float>{-3.0f, 0, 3.0f}));
    }
}

TEST(C17, TheShowPopsEachPictureWithASoundThenTheQuestion) {
    C17Run run(kOneLevel);
    ASSERT_TRUE(run.h.start(1));
    // Five pictures and the question at 0.5 s each take 3.0 s; the rest is margin.
    run.h.advance(3.1);
    const auto times = run.h.soundTimes(kPop);
    // One sound for each row picture and none for the question.
    ASSERT_EQ(times.size(), 5u);
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.5, 2 * kFrame);
    for (const auto& picture : run.game()->Items)
        EXPECT_FLOAT_EQ(picture->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(run.game()->MaxPos->transform().localScale().x, 0.75f);
    EXPECT_EQ(C17Run::pictureOf(run.game()->MaxPos.get()), "c17-question");
}

TEST(C17, AWrongTapShakesBackToItsPlaceAndTheRightTapEndsThreeSecondsLater) {
    C17Run run(kOneLevel);
    run.play();
    engine::GameObject* wrong = run.answer("dog");
    engine::GameObject* right = run.answer("cat");
    ASSERT_TRUE(wrong && right);
    // Taken before the tap, as the reference for both the shake and the return.
    const engine::Vec2 home = wrong->getComponent<C17Drag>()->OldPos;
    run.h.tap(wrong);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    float furthest = 0;
    // 90 frames are 1.5 s, long enough for the shake to finish. The largest offset is sampled once
    // a frame and can miss the exact peak, hence the tolerance of 0.01 around 0.2.
    for (int i = 0; i < 90; ++i) {
        run.h.frames(1);
        furthest = std::max(furthest, std::abs(wrong->transform().position().x - home.x));
    }
    EXPECT_NEAR(furthest, 0.2f, 0.01f);
    EXPECT_NEAR(wrong->transform().position().x, home.x, 1e-4f);
    // The height is compared without a tolerance of its own, as the shake is sideways.
    EXPECT_FLOAT_EQ(wrong->transform().position().y, home.y);

    // Tapped after the wrong one, which also shows that a mistake leaves the other answers open.
    run.h.tap(right);
    const double tapped = run.h.now();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_EQ(C17Run::pictureOf(run.game()->MaxPos.get()), "") << "the ? goes";
    for (const auto& a : run.game()->Answers)
        EXPECT_FALSE(a->getComponent<engine::BoxCollider>()->isEnabled());
    // The slot's first child is the win badge.
    engine::GameObject* done = run.game()->MaxPos->child(0);
    // The two waits bracket the badge's appearance between 0.9 s and 1.1 s after the tap.
    run.h.advance(0.9);
    EXPECT_FALSE(done->activeSelf());
    run.h.advance(0.2);
    EXPECT_TRUE(done->activeSelf());
    // By now the right answer must have arrived exactly at the question's place.
    EXPECT_EQ(right->transform().position(), run.game()->MaxPos->transform().position());
    ASSERT_TRUE(run.h.runUntilDone(5));
    EXPECT_NEAR(run.h.doneAt() - tapped, 3.0, 2 * kFrame);
}

TEST(C17, AnswersTakeNoTapBeforeTheShow) {
    // The intro of 6 s keeps the game from being set up while its pictures are already in, which
    // is when the early taps are made.
    C17Run run(kOneLevel, optionsFor(12345, /*intro=*/6));
    run.build();
    run.h.advance(1);
    // The right and a wrong answer are both tried, so silence from both shows that the tap was
    // ignored and not merely judged.
    run.h.tap(run.answer("cat"));
    run.h.tap(run.answer("dog"));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.isSetUp(); }, 10));
    run.h.advance(0.1);
    // Only 0.1 s after set-up the row is still popping in, yet the tap counts.
    run.h.tap(run.answer("cat"));
    ASSERT_TRUE(run.h.runUntilDone(5));
    // The end comes 0.1 s of waiting plus the 3 s after a right tap.
    EXPECT_NEAR(run.h.doneTime(), 3.1, 3 * kFrame);
}

TEST(C17, ARecordOfTwoKeysBorrowsTheNeighboursFirstKey) {
    // Ten records (half is 5): level 5 borrows from the previous level's record, level 4 from the next one.
    std::vector<Record> records(10, Record{"123", {"cat", "dog", "sun"}});
    // Level 4 is index 3. It takes "sun" from index 4; the record before it would have given
    // "cat".
    records[3] = {"1213", {"dog", "cat"}};
    records[4] = {"1213", {"sun", "car"}};
    // The record after level 5 starts with "fish", so a loan from the wrong side would show there
    // instead of "dog".
    records[5] = {"123", {"fish", "cat", "dog"}};
    struct Case {
        int level;
        const char* borrowed;
    };
    for (Case c : {Case{4, "sun"}, Case{5, "dog"}}) {
        SCOPED_TRACE(c.level);
        C17Run run(records);
        run.build(c.level);
        ASSERT_EQ(run.game()->Sprites.size(), 3u);
        EXPECT_EQ(run.game()->Sprites[2]->name, c.borrowed);
        // The fourth digit of "1213" is 3, so the fourth row picture must show the borrowed key.
        EXPECT_EQ(C17Run::pictureOf(run.game()->Items[3].get()), c.borrowed);
    }
}

TEST(C17, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        std::vector<Record> records;
        int level;
        // Null where the test expects no particular message.
        const char* log;
    };
    const Case cases[] = {
        {"beyond the set", kOneLevel, 2, "Out Level"},
        {"a key the library lacks", {{"121", {"cat", "ghost", "sun"}}}, 1, "1 No Sprite Next Game"},
        {"two keys sharing a picture", {{"121", {"cat", "dog", "kitty"}}}, 1, "2 No Sprite Next Game"},
        {"no record to borrow from", {{"121", {"cat", "dog"}}, {"12", {"sun", "car", "fish"}}}, 1, nullptr},
        {"a digit past the key list", {{"124", {"cat", "dog", "sun"}}}, 1, nullptr},
        {"a row without pictures", {{"", {"cat", "dog", "sun"}}}, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Json set = levelsOf(c.records);
        GameHarness h(GAME_TYPE::C17, set, optionsFor());
        serve(h, {"cat", "dog", "sun", "car", "fish"});
        testing::FakeLibraryItem kitty;
        // A different key with the image name "cat", which gives two keys one picture.
        kitty.key = "kitty";
        kitty.imageName = "cat";
        h.addLibraryItem(kitty);
        ASSERT_TRUE(h.start(c.level));
        ASSERT_TRUE(h.runUntilDone(1));
        // The end must fall at the very moment of set-up, with no show before it.
        EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
        // Readiness is still reported, and exactly once, even though the level cannot be played.
        EXPECT_EQ(h.count(ContractCall::Kind::DownloadDataDone), 1);
        // The check is true for each of these cases, not just for a level number beyond the set.
        EXPECT_TRUE(h.controller<C17Controller>()->checkGame());
        if (c.log) {
            EXPECT_TRUE(h.logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo

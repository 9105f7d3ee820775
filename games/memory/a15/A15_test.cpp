/*
 * Plays the A15 memory game through a simulated harness and checks its timing, tap rules and end
 * reports. Each test builds an A15Run from its level records, starts a level, moves the harness
 * clock forward and taps objects, then reads the results from sound counts, log lines, the
 * picture's brightness and the contract calls. Times passed to at() count from SetupGame and must
 * not go backwards within a test, since it advances by the difference to the time already elapsed.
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
#include "games/memory/a15/A15Answer.h"
#include "games/memory/a15/A15GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// Stand as the template's two sounds, so a test can count them apart: "hien" is heard at each
// pop-up and each accepted silhouette tap, "an" when the picture turns black.
constexpr const char* kHien = "a15-hien";
constexpr const char* kAn = "a15-an";
// Four slots: 4 s on show, 0.5 s fade, four pop-ups 0.5 s apart, then the taps open.
constexpr double kTapsOpen = 4.0 + 0.5 + 4 * 0.5;
// One key per answer slot, and also the whole content of the library in every run.
const std::vector<std::string> kKeys = {"cat", "dog", "bird", "fish"};

using Levels = std::vector<std::vector<std::string>>;

struct A15Run {
    // The levels become records of the form {"data": [{"imgKeys": [...]}]}. The library is filled
    // from kKeys whatever the levels name, which is how a level can ask for a key that is missing.
    // The fixed seed makes a run repeatable.
    explicit A15Run(Levels levels, uint64_t seed = 5) {
        engine::Json set = {{"data", engine::Json::array()}};
        for (auto& keys : levels)
            set["data"].push_back({{"imgKeys", keys}});
        GameHarnessOptions o;
        o.seed = seed;
        o.games = registerGames({GAME_TYPE::A15});
        o.templateParams = {{"slot", "a15-slot"}, {"hien", kHien}, {"an", kAn}};
        h = std::make_unique<GameHarness>(GAME_TYPE::A15, set, o);
        h->addLibraryItems(kKeys);
    }
    A15GameController* game() const { return h->controller<A15GameController>(); }
    engine::GameObject* slot(size_t i) const { return game()->answers[i].get(); }
    // Found by the flag on the answer, because the seed decides which slot is right; null when no
    // slot is marked.
    engine::GameObject* rightSlot() const {
        for (const auto& s : game()->answers)
            if (s->getComponent<A15Answer>()->isCorrectAnswer) return s.get();
        return nullptr;
    }
    engine::GameObject* wrongSlot() const {
        for (const auto& s : game()->answers)
            if (!s->getComponent<A15Answer>()->isCorrectAnswer) return s.get();
        return nullptr;
    }
    // Red alone stands for the tint: 1 shows the picture in full, 0 leaves the black silhouette.
    float brightness() const { return game()->levelImg->getComponent<engine::SpriteRenderer>()->color().r; }
    // Advance to `t` seconds after SetupGame.
    void at(double t) { h->advance(t - (h->now() - h->setupGameAt())); }
    std::unique_ptr<GameHarness> h;
};

TEST(A15, OneSlotShowsTheSilhouettesPictureAndTheOrderVaries) {
    std::set<std::string> answers;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        A15Run run(Levels{kKeys}, seed);
        ASSERT_TRUE(run.h->start(1));
        int right = 0;
        // Each true adds 1, so the sum is the number of slots marked right.
        for (size_t i = 0; i < 4; ++i)
            right += run.slot(i)->getComponent<A15Answer>()->isCorrectAnswer;
        ASSERT_EQ(right, 1);
        const auto& picture = run.game()->levelImg->getComponent<engine::SpriteRenderer>()->sprite();
        ASSERT_NE(picture, nullptr);
        // Compares the sprite objects themselves, so the right slot must hold the very picture
        // that turns into the silhouette.
        EXPECT_EQ(run.rightSlot()->findChild("img")->getComponent<engine::SpriteRenderer>()->sprite(),
                  picture);
        // The chosen key is read back from the log; it stays empty, and fails below, if no known
        // key was logged.
        std::string key;
        for (const auto& k : kKeys)
            if (run.h->logged("Answer: " + k)) key = k;
        EXPECT_FALSE(key.empty());
        answers.insert(key);
    }
    // Twelve seeds must give at least three of the four keys as the answer; a draw stuck on one or
    // two would fail.
    EXPECT_GT(answers.size(), 2u);
}

TEST(A15, ThePictureShowsFourSecondsTurnsBlackAndTheAnswersPopUpBeforeTapsOpen) {
    A15Run run(Levels{kKeys});
    ASSERT_TRUE(run.h->start(1));
    // The picture has no collider while it is first on show; one is expected only once it has
    // turned black.
    EXPECT_FALSE(run.game()->levelImg->getComponent<engine::BoxCollider>());
    run.at(3.95);
    EXPECT_FLOAT_EQ(run.brightness(), 1);
    EXPECT_EQ(run.h->soundCount(kAn), 0);
    // 4 s on show and 0.5 s of fade, with two frames of slack for the step on which the fade ends.
    run.at(4.0 + 0.5 + 2 * kFrame);
    EXPECT_FLOAT_EQ(run.brightness(), 0);
    EXPECT_EQ(run.h->soundCount(kAn), 1);
    EXPECT_TRUE(run.game()->levelImg->getComponent<engine::BoxCollider>()) << "the silhouette takes taps";
    // A further 6.5 s on top of the 4.53 s already played, well past the last pop-up.
    run.h->advance(kTapsOpen);
    const std::vector<double> pops = run.h->soundTimes(kHien);
    ASSERT_EQ(pops.size(), 4u);
    // The pop-ups are due at 4.5, 5.0, 5.5 and 6.0 s, each within two frames.
    for (size_t i = 0; i < pops.size(); ++i)
        EXPECT_NEAR(pops[i] - run.h->setupGameAt(), 4.5 + 0.5 * static_cast<double>(i), 2 * kFrame);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(run.slot(i)->findChild("img")->transform().localScale().x, 0.6f, 1e-4);
}

TEST(A15, AnswerTapsOpenOnlyAfterTheLastPopUp) {
    A15Run run(Levels{kKeys});
    ASSERT_TRUE(run.h->start(1));
    // At 6.4 s the last answer has begun to pop up (6.0 s), yet the tap must still be ignored.
    run.at(kTapsOpen - 0.1);
    run.h->tap(run.rightSlot());
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    run.at(kTapsOpen + 2 * kFrame);
    run.h->tap(run.rightSlot());
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
}

TEST(A15, ASilhouetteTapShowsThePictureForTwoSecondsAndIsIgnoredWhileShowing) {
    A15Run run(Levels{kKeys});
    ASSERT_TRUE(run.h->start(1));
    run.at(kTapsOpen + 0.5);
    run.h->tap(run.game()->levelImg.get());
    // Four pop-ups and this tap make five.
    EXPECT_EQ(run.h->soundCount(kHien), 5);
    EXPECT_TRUE(run.game()->isWatching);
    run.h->advance(0.6);
    EXPECT_FLOAT_EQ(run.brightness(), 1);
    run.h->tap(run.game()->levelImg.get());
    EXPECT_EQ(run.h->soundCount(kHien), 5) << "ignored while the picture shows";
    // Answer taps stay possible meanwhile.
    run.h->tap(run.wrongSlot());
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // Now 2.1 s after the tap: the fade back has begun, giving the second "an" after the one of
    // the opening. Another 0.6 s takes it past the end of the fade.
    run.h->advance(1.5);
    EXPECT_EQ(run.h->soundCount(kAn), 2);
    run.h->advance(0.6);
    EXPECT_FLOAT_EQ(run.brightness(), 0);
    EXPECT_FALSE(run.game()->isWatching);
    run.h->tap(run.game()->levelImg.get());
    EXPECT_EQ(run.h->soundCount(kHien), 6) << "and taken again once black";
}

TEST(A15, AWrongTapLocksTheAnswersForHalfASecond) {
    A15Run run(Levels{kKeys});
    ASSERT_TRUE(run.h->start(1));
    run.at(kTapsOpen + 0.1);
    run.h->tap(run.wrongSlot());
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // 0.4 s after the wrong tap is inside the lock; the further 0.15 s makes 0.55 s, just outside
    // it.
    run.h->advance(0.4);
    run.h->tap(run.rightSlot());
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    run.h->advance(0.15);
    run.h->tap(run.rightSlot());
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
}

TEST(A15, TheRightTapRevealsThePictureForGoodAndEndsTheLevelTwoAndAHalfSecondsLater) {
    // Seconds from a silhouette tap to the right tap: none, during the show, during the fade back to black.
    for (double watched : {-1.0, 1.8, 2.2}) {
        SCOPED_TRACE(watched);
        A15Run run(Levels{kKeys});
        ASSERT_TRUE(run.h->start(1));
        run.at(kTapsOpen + 0.1);
        if (watched > 0) {
            run.h->tap(run.game()->levelImg.get());
            run.h->advance(watched);
        }
        run.h->tap(run.rightSlot());
        const double right = run.h->now();
        EXPECT_FALSE(run.rightSlot()->findChild("img")->getComponent<engine::SpriteRenderer>()->isEnabled());
        run.h->tap(run.wrongSlot());
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0) << "answer taps stay closed";
        run.h->advance(0.6);
        EXPECT_FLOAT_EQ(run.brightness(), 1);
        // A tap on the found picture must not start another show, which would end by turning it
        // black; the brightness check at the end of the level would catch that.
        run.h->tap(run.game()->levelImg.get());
        ASSERT_TRUE(run.h->runUntilDone(5));
        EXPECT_NEAR(run.h->doneAt() - right, 2.5, 3 * kFrame);
        EXPECT_FLOAT_EQ(run.brightness(), 1) << "the found picture is not hidden again";
        // Leaves time for a second end report or a late sound to show up before the counts are
        // taken.
        run.h->advance(3);
        EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    }
}

TEST(A15, LevelsThatCannotBePlayedEndAtSetupGame) {
    // `level` counts from 1, while `videoRecord` is the index from 0 of the record expected at the
    // video manager: level 2 of a two-record set gives 1, and a level beyond the set falls back to
    // 0.
    struct Case {
        const char* what;
        Levels levels;
        int level;
        const char* log;
        int videoRecord;
    };
    const std::vector<Case> cases = {
        {"beyond the set", {kKeys}, 2, "Out Level", 0},
        {"a key the library lacks",
         {kKeys, {"cat", "dog", "unicorn", "fish"}},
         2,
         "missing from the library",
         1},
        {"fewer keys than slots", {{"cat", "dog", "bird"}}, 1, "one key per answer slot (4), not 3", 0},
        {"more keys than slots",
         {{"cat", "dog", "bird", "fish", "cat"}},
         1,
         "one key per answer slot (4), not 5",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A15Run run(c.levels);
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // The end must come within one frame of SetupGame, not after the usual opening.
        EXPECT_LE(run.h->doneTime(), kFrame);
        EXPECT_TRUE(run.h->logged(c.log));
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        // Longer than the whole 6.5 s opening, so a show started by mistake would be heard.
        run.h->advance(8);
        EXPECT_EQ(run.h->soundCount(kAn), 0);
        EXPECT_EQ(run.h->soundCount(kHien), 0);
        // The second contract call must be SetupVideos; the assertion on its kind comes first
        // because the record is compared only for that call.
        const auto& videos = run.h->calls()[1];
        ASSERT_EQ(videos.kind, ContractCall::Kind::SetupVideos);
        EXPECT_EQ(videos.record, const_cast<KiboAbstractLevel*>(videos.levels)->GetItem(c.videoRecord));
    }
}

} // namespace
} // namespace kibo

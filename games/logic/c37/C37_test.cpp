/*
 * Plays whole rounds through the game harness and checks what a child would see and hear. One test
 * looks at the numbers and cards over many seeds, one follows the timing of taps, sounds and the
 * end, and one covers levels that must end at once. Each game is started first and then run until
 * the tap lock opens or the end is reported, since cards and flags are filled in over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c37/C37Answer.h"
#include "games/logic/c37/C37GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One frame at 60 per second; the timing checks below allow two of them.
constexpr double kFrame = 1.0 / 60;

// Makes one record per pair, in the order numLoss, start.
engine::Json levelsOf(std::initializer_list<std::pair<int, int>> records) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (auto [loss, start] : records)
        set["data"].push_back({{"numLoss", loss}, {"start", start}});
    return set;
}

// A fixed seed makes the draws repeatable, and "c37-write" is the name under which the writing
// sound is counted later.
GameHarnessOptions optionsFor(uint64_t seed = 12345, int cards = 3) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::C37});
    o.seed = seed;
    o.templateParams = {{"background", "c37-bg"},     {"box", "c37-box"},       {"card", "c37-card"},
                        {"correctCard", "c37-right"}, {"suitcase", "c37-vali"}, {"suitcaseOpen", "c37-open"},
                        {"write", "c37-write"},       {"cards", cards}};
    return o;
}

std::string textOf(const engine::GameObject* obj, const char* child) {
    return obj->findChild(child)->getComponent<engine::TextRenderer>()->text();
}

std::string joined(const std::vector<int>& numbers) {
    std::string s;
    for (int n : numbers)
        s += std::to_string(n);
    return s;
}

// Two numbers are left out of 8 to 16, so the range mixes one and two digits. The 24 seeds give
// both allowed places a chance to appear.
TEST(C37, SevenOfTheNineNumbersShowAndTheRightCardListsTheOthersAscendingFirstOrSecond) {
    std::set<size_t> rightPlaces;
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        engine::Json set = levelsOf({{2, 8}});
        GameHarness h(GAME_TYPE::C37, set, optionsFor(seed));
        ASSERT_TRUE(h.start(1));
        auto* game = h.controller<C37GameController>();
        // Three cards of two numbers take 6 x 0.3 = 1.8 s to write, well within the limit of 5 s.
        ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 5));
        std::vector<int> shown, missing;
        for (const auto& box : game->boxs) {
            const std::string t = textOf(box.get(), "num");
            // A box that still shows "?" stands for a missing number.
            if (t != "?") shown.push_back(std::stoi(t));
        }
        for (int n = 8; n <= 16; ++n)
            if (std::find(shown.begin(), shown.end(), n) == shown.end()) missing.push_back(n);
        EXPECT_EQ(shown.size(), 7u);
        ASSERT_EQ(missing.size(), 2u);
        int right = 0;
        for (size_t i = 0; i < game->answers.size(); ++i) {
            const engine::GameObject* card = game->answers[i].get();
            const bool isRight = card->getComponent<C37Answer>()->isCorrectAnswer;
            // The texts must match exactly when the card is flagged right: with 9 and 12 missing,
            // the right card reads "912" and no wrong card may.
            EXPECT_EQ(textOf(card, "nums") == joined(missing), isRight) << textOf(card, "nums");
            if (isRight) ++right, rightPlaces.insert(i);
        }
        EXPECT_EQ(right, 1);
        EXPECT_EQ(rightPlaces.count(2), 0u) << "never the third card";
    }
    EXPECT_EQ(rightPlaces, (std::set<size_t>{0, 1}));
}

TEST(C37, CardsTakeTapsOnlyOnceWrittenAndNotForHalfASecondAfterAWrongOne) {
    engine::Json set = levelsOf({{2, 1}});
    GameHarness h(GAME_TYPE::C37, set, optionsFor(7, /*cards=*/2));
    ASSERT_TRUE(h.start(1));
    auto* game = h.controller<C37GameController>();
    // Flags are set as cards are finished, so an early call may find no right card; it then falls
    // back to the first one.
    auto card = [&](bool right) {
        for (const auto& a : game->answers)
            if (a->getComponent<C37Answer>()->isCorrectAnswer == right) return a.get();
        return game->answers[right ? 0 : 1].get();
    };
    // Writing ends at 1.2 s, so both taps below come while the lock is still closed.
    h.advance(1.1);
    h.tap(card(false));
    h.tap(card(true));
    EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound) + h.soundCount(GameHarness::kCorrectSound), 0);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 1));
    // Two cards x two numbers x 0.3 s make 1.2 s.
    EXPECT_NEAR(h.now() - h.setupGameAt(), 1.2, 2 * kFrame) << "two cards of two numbers";
    EXPECT_EQ(h.soundCount("c37-write"), 4);
    h.tap(card(false));
    EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound), 1);
    // 0.3 s after the wrong tap is still inside the pause of 0.5 s; a further 0.3 s brings it to
    // about 0.6 s, and the tap counts.
    h.advance(0.3);
    h.tap(card(true));
    EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 0);
    h.advance(0.3);
    h.tap(card(true));
    // One frame is taken off to get from the time after the tap back to the tap itself.
    const double tapped = h.now() - kFrame;
    EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_FALSE(h.find("GameZone/Vali")->activeSelf());
    EXPECT_TRUE(h.find("GameZone/Open")->activeSelf());
    h.tap(card(false));
    EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound), 1) << "taps stay refused after the right one";
    ASSERT_TRUE(h.runUntilDone(5));
    EXPECT_NEAR(h.doneAt() - tapped, 2.5, 2 * kFrame);
}

TEST(C37, ALevelThatCannotBePlayedReportsReadyAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int numLoss;
        int level;
    };
    // The first case asks for level 2 of a set with one record; the other two lie just outside the
    // range 1 to 8.
    for (Case c : {Case{"beyond the set", 2, 2}, Case{"numLoss 0", 0, 1}, Case{"numLoss 9", 9, 1}}) {
        SCOPED_TRACE(c.what);
        engine::Json set = levelsOf({{c.numLoss, 1}});
        GameHarness h(GAME_TYPE::C37, set, optionsFor());
        ASSERT_TRUE(h.start(c.level));
        ASSERT_TRUE(h.runUntilDone(1));
        // The end must carry the same time as SetupGame, with no delay at all.
        EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
        EXPECT_EQ(h.count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo

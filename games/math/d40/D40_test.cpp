/*
 * Plays D40 in a simulated game and checks the texts and font sizes, the gate on taps, the fruit's
 * way out, the choice of spoken clip and the refusal of unusable records. D40Run builds a game
 * with a single level and, if wanted, a library that knows the word of the first answer. Most
 * steps follow the game's own course: start, wait until the buttons open, tap a button by its
 * answer, then compare state and times. Tapping earlier has no effect, which one test uses on
 * purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d40/D40Controller.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// Three labels 0.75 s apart: the buttons open after the last wait.
constexpr double kLabelsShown = 3 * 0.75;
constexpr double kWordSeconds = 1.5;

struct D40Run {
    // The first answer is the right one, as in a level record. With served false the library stays
    // empty and the game has to end without a word.
    D40Run(const std::string& question, std::vector<std::string> answers, Lang lang = Lang::VI,
           bool served = true) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D40});
        o.lang = lang;
        o.templateParams = {{"fruits", {"apple", "pear", "plum"}}, {"appearSounds", {"appear"}}};
        h = std::make_unique<GameHarness>(
            GAME_TYPE::D40, engine::Json{{"data", {{{"Question", question}, {"Answers", answers}}}}}, o);
        // The test for an empty list protects answers[0] below.
        if (served && !answers.empty())
            for (const char* suffix : {"_vl", "_eng"}) {
                testing::FakeLibraryItem item;
                item.key = answers[0] + suffix;
                // Both keys carry both clips, so the clip that sounds shows which language's word
                // the game chose.
                item.wordSoundVIName = "word_vl";
                item.wordSoundEngName = "word_eng";
                item.wordSoundVI = item.wordSoundEng = kWordSeconds;
                h->addLibraryItem(item);
            }
    }
    D40Controller* game() const { return h->controller<D40Controller>(); }
    engine::TextRenderer* question() const {
        return game()->Question->child(0)->getComponent<engine::TextRenderer>();
    }
    // Buttons have to be looked up by answer, since their places are mixed. It works only after
    // the start, when SetupGameData() has named them; an unknown answer gives null.
    engine::GameObject* button(const std::string& name) const {
        for (auto& b : game()->Answers)
            if (b->name() == name) return b.get();
        return nullptr;
    }
    std::unique_ptr<GameHarness> h;
};

TEST(D40, TheQuestionsFontSizeFollowsItsCodePointsBeforeAndAfterTheAnswer) {
    struct Case {
        const char* question;
        const char* answer;
        float before;
        const char* filled;
        float after;
    };
    // The sizes are chosen around the limits: 14 and 15 code points before the answer, 6, 9 and 10
    // after it.
    const Case cases[] = {
        {"1+2=?", "10", 9, "1+2=10", 12},
        {"2 + 3 = ?", "5", 9, "2 + 3 = 5", 9},
        {"10 - 1 = ?", "9", 9, "10 - 1 = 9", 6},
        {"10 + 10 + 1 =?", "21", 9, "10 + 10 + 1 =21", 6},
        {"10 + 10 + 1 = ?", "21", 6, "10 + 10 + 1 = 21", 6},
        // Letters of more than one byte count once, and a blank of three bytes goes whole.
        {"Mười + bốn = ?", "14", 9, "Mười + bốn = 14", 6},
        {"2 + 3 = □", "5", 9, "2 + 3 = 5", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        D40Run run(c.question, {c.answer, "0", "1"});
        ASSERT_TRUE(run.h->start(1));
        EXPECT_EQ(run.question()->text(), c.question);
        EXPECT_FLOAT_EQ(run.question()->fontSize(), c.before);
        run.h->advance(kLabelsShown + 0.1);
        run.h->tap(run.button(c.answer));
        // Text and size change at once on the tap, before the routine's first wait.
        EXPECT_EQ(run.question()->text(), c.filled);
        EXPECT_FLOAT_EQ(run.question()->fontSize(), c.after);
    }
}

TEST(D40, TapsAreRefusedUntilEveryLabelIsShownAndWrongTapsOnlySound) {
    D40Run run("2 + 3 = ?", {"5", "4", "6"});
    ASSERT_TRUE(run.h->start(1));
    // At 2.05 s all three labels have begun to fade in, but the buttons open only at 2.25 s, so
    // the tap makes no sound and changes nothing.
    run.h->advance(kLabelsShown - 0.2);
    run.h->tap(run.button("5"));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.question()->text(), "2 + 3 = ?");
    // Now 2.55 s have passed. The last fade began at 1.5 s and lasts 1 s, so every label is fully
    // opaque.
    run.h->advance(0.5);
    for (auto& b : run.game()->Answers)
        EXPECT_FLOAT_EQ(b->child(0)->getComponent<engine::TextRenderer>()->color().a, 1.0f);
    run.h->tap(run.button("4"));
    // The second wrong tap also sounds, which shows that a wrong answer leaves the buttons open.
    run.h->tap(run.button("6"));
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2);
    EXPECT_EQ(run.question()->text(), "2 + 3 = ?");
    EXPECT_FALSE(run.h->isDone());
}

TEST(D40, TheRightFruitLeavesToTheRightTheBlankFillsAndTheGameEnds) {
    for (bool served : {true, false}) {
        SCOPED_TRACE(served ? "with the word" : "without the word");
        D40Run run("7 - 4 = ?", {"3", "2", "5"}, Lang::VI, served);
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(kLabelsShown + 0.1);
        engine::GameObject* right = run.button("3");
        engine::GameObject* fruit = right->child(1);
        // The start is noted before the tap, as the button may stand at any of the three places.
        const engine::Vec3 from = fruit->transform().position();
        const double tapped = run.h->now();
        run.h->tap(right);
        EXPECT_EQ(run.question()->text(), "7 - 4 = 3");
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
        // All buttons close, not just the tapped one, so the game cannot be answered twice.
        for (auto& b : run.game()->Answers)
            EXPECT_FALSE(b->getComponent<engine::Collider>()->isEnabled());
        // Outlasts both the 1 s jump and the label's half-second fade.
        run.h->advance(1.05);
        EXPECT_NEAR(fruit->transform().position().x, from.x + 10, 1e-3);
        EXPECT_NEAR(fruit->transform().position().y, from.y, 1e-3);
        EXPECT_FLOAT_EQ(right->child(0)->getComponent<engine::TextRenderer>()->color().a, 0.0f);
        ASSERT_TRUE(run.h->runUntilDone(10));
        // Expected after the tap: 0.75 + 1.5 + 2.5 = 4.75 s with the word, 3.25 s without it.
        EXPECT_NEAR(run.h->doneAt() - tapped, 0.75 + (served ? kWordSeconds : 0) + 2.5, 3 * kFrame);
        EXPECT_EQ(run.h->soundCount("word_vl"), served ? 1 : 0);
    }
}

TEST(D40, FruitsAreDistinctAndSitCentredOnTheirButtons) {
    D40Run run("2 + 3 = ?", {"5", "4", "6"});
    ASSERT_TRUE(run.h->start(1));
    // A set drops repeated pictures, so three entries mean three different ones. A missing picture
    // would count as an entry too, hence the separate check for null.
    std::set<const engine::Sprite*> fruits;
    for (auto& f : run.game()->HoaQua) {
        fruits.insert(f->getComponent<engine::SpriteRenderer>()->sprite().get());
        EXPECT_FLOAT_EQ(f->transform().localPosition().x, 0);
    }
    EXPECT_EQ(fruits.size(), 3u);
    EXPECT_EQ(fruits.count(nullptr), 0u);
}

TEST(D40, TheSpokenAnswerByLanguage) {
    // Vietnamese gets its own clip; Indonesian, like English, gets the English one.
    for (auto [lang, clip] : {std::pair{Lang::VI, "word_vl"}, std::pair{Lang::ENG, "word_eng"},
                              std::pair{Lang::INDO, "word_eng"}}) {
        SCOPED_TRACE(langName(lang));
        D40Run run("2 + 3 = ?", {"5", "4", "6"}, lang);
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(kLabelsShown + 0.1);
        run.h->tap(run.button("5"));
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_EQ(run.h->soundCount(clip), 1);
    }
}

TEST(D40, RecordsItCannotServeAreReadyOnceAndEndAtSetupGame) {
    // The first record lacks its question, the second has two answers for three buttons; either
    // alone is enough for SetupGameData() to refuse it.
    for (auto [question, answers] :
         {std::pair{std::string(), std::vector<std::string>{"1", "2", "3"}},
          std::pair{std::string("1 + 1 = ?"), std::vector<std::string>{"2", "3"}}}) {
        SCOPED_TRACE(question);
        D40Run run(question, answers);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // A refused level ends at the moment of SetupGame(), with no labels shown first.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        // Even a refused level reports ready, and does so once, although it does not reach the
        // library request.
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo

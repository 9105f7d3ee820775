/*
 * Plays D45 in a game harness, each run with a level set of one record, and checks what a player
 * would see and hear: texts, pictures, font sizes, sounds and the time of the end. D45Run builds
 * the harness and finds buttons by their answer; a test then starts the level, advances the clock,
 * taps and compares. Times are in seconds of the harness clock, with a tolerance of a few frames
 * where an end time is measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d45/D45Controller.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// Length given to both spoken words, so that the end time can be computed whichever language is
// played.
constexpr double kWordSeconds = 1.25;

// The input of one run, written to the level JSON under the keys "Question", "Result", "Answers"
// and "isNotSound". Entry 0 of the answers is the right one.
struct D45Record {
    std::string question;
    std::string result;
    std::vector<std::string> answers;
    bool isNotSound = false;
};

// One harness with D45 registered and a single level. The fixed default seed keeps random choices
// the same from run to run, and an `intro` above 0 delays play so that taps before it can be
// tested.
struct D45Run {
    explicit D45Run(const D45Record& r, Lang lang = Lang::VI, double intro = 0, uint64_t seed = 3) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D45});
        o.lang = lang;
        o.seed = seed;
        o.introLength = intro;
        o.templateParams = {{"button", "button"}, {"buttonTrue", "button-true"},
                            {"equal", "equal"},   {"greater", "greater"},
                            {"less", "less"},     {"appearSounds", {"appear"}}};
        engine::Json record = {{"Question", r.question},
                               {"Result", r.result},
                               {"Answers", r.answers},
                               {"isNotSound", r.isNotSound}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D45, engine::Json{{"data", {record}}}, o);
        // The spoken word belongs to the right answer, so a record without answers gets no library
        // item; reading entry 0 would be out of range there.
        if (!r.answers.empty())
            for (const char* suffix : {"_vl", "_eng"}) {
                testing::FakeLibraryItem item;
                // The item is stored under both language keys, for example "7_vl" and "7_eng". Its
                // two clips have different names, so a sound count tells which language was
                // spoken.
                item.key = r.answers[0] + suffix;
                item.wordSoundVIName = "word_vl";
                item.wordSoundEngName = "word_eng";
                item.wordSoundVI = item.wordSoundEng = kWordSeconds;
                h->addLibraryItem(item);
            }
    }
    D45Controller* game() const { return h->controller<D45Controller>(); }
    engine::TextRenderer* question() const {
        return game()->objQuestion->getComponent<engine::TextRenderer>();
    }
    engine::TextRenderer* label(engine::GameObject* b) const {
        return b->child(0)->getComponent<engine::TextRenderer>();
    }
    engine::SpriteRenderer* sign(engine::GameObject* b) const {
        return b->child(1)->getComponent<engine::SpriteRenderer>();
    }
    // Finds a button by its label text, so a test need not know which place an answer was given.
    // This works for signs too, because their label keeps its text while it is inactive. Hidden
    // buttons are skipped, and a miss is recorded as a test failure.
    engine::GameObject* button(const std::string& answer) const {
        for (auto& b : game()->objAnswers)
            if (b->activeSelf() && label(b.get())->text() == answer) return b.get();
        ADD_FAILURE() << "no button " << answer;
        return nullptr;
    }
    std::unique_ptr<GameHarness> h;
};

// A sign answer hides its label and shows a picture instead, yet the label text still decides
// whether the tap is right. The wrong tap comes first, to show that it leaves the question
// unchanged and the right button still usable.
TEST(D45, ASignAnswerShowsItsPictureAndIsJudgedByItsHiddenLabel) {
    D45Run run({"5 ? 3", "5 > 3", {">", "<", "="}});
    ASSERT_TRUE(run.h->start(1));
    D45Controller* g = run.game();
    for (const auto& [answer, picture] :
         {std::pair{">", g->DauLon}, std::pair{"<", g->DauNho}, std::pair{"=", g->DauBang}}) {
        engine::GameObject* b = run.button(answer);
        EXPECT_FALSE(b->child(0)->activeSelf()) << answer << ": no label";
        EXPECT_EQ(run.sign(b)->sprite(), picture) << answer;
    }
    // Runs 2.25 s, by which time the signs have faded in from alpha 0.
    run.h->advance(3 * 0.75);
    EXPECT_FLOAT_EQ(run.sign(run.button("<"))->color().a, 1.0f);
    run.h->tap(run.button("<"));
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(run.question()->text(), "5 ? 3");
    engine::GameObject* right = run.button(">");
    // Taken before the right tap: "5 > 3" is short, so the completed text must keep this size.
    const float size = run.question()->fontSize();
    run.h->tap(right);
    EXPECT_EQ(run.question()->text(), "5 > 3");
    EXPECT_FLOAT_EQ(run.question()->fontSize(), size);
    EXPECT_EQ(right->getComponent<engine::SpriteRenderer>()->sprite(), g->spTrue);
    // After the right tap each button's collider is off, which keeps further taps out while the
    // ending plays.
    for (auto& b : g->objAnswers)
        EXPECT_FALSE(b->getComponent<engine::Collider>()->isEnabled());
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_EQ(run.h->soundCount("word_vl"), 1);
}

// Pins both limits from each side. An answer of three characters ("100") gets size 6 while "90"
// keeps its own. A result of ten characters ("4 + 6 = 10") gets size 10 while nine ("4 + 5 = 9")
// keep the authored size. The accented case shows that characters are counted, not bytes.
TEST(D45, FontSizesOfLongAnswersAndLongResults) {
    struct Case {
        D45Record record;
        const char* answer; // its label's font size: 6 when longer than two characters
        float answerSize;
        float resultSize; // 0: unchanged
    };
    const Case cases[] = {
        {{"? - 5 = 95", "100 - 5 = 95", {"100", "90", "9"}}, "100", 6, 10},
        {{"? - 5 = 95", "100 - 5 = 95", {"100", "90", "9"}}, "90", 0, 10},
        {{"4 + 5 = ?", "4 + 5 = 9", {"9", "8"}}, "9", 0, 0},
        {{"4 + 6 = ?", "4 + 6 = 10", {"10", "11"}}, "10", 0, 10},
        // Nine letters in ten bytes.
        {{"Tám + 1=?", "Tám + 1=9", {"9", "11"}}, "9", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.result + " / " + c.answer);
        D45Run run(c.record);
        ASSERT_TRUE(run.h->start(1));
        const float authored = run.question()->fontSize();
        // With two answers the loop covers index 2 alone: the buttons in use come first in the
        // list and the rest must be inactive.
        for (size_t i = c.record.answers.size(); i < run.game()->objAnswers.size(); ++i)
            EXPECT_FALSE(run.game()->objAnswers[i]->activeSelf())
                << "a button without an answer is not shown";
        engine::TextRenderer* label = run.label(run.button(c.answer));
        if (c.answerSize > 0)
            EXPECT_FLOAT_EQ(label->fontSize(), c.answerSize);
        else
            EXPECT_NE(label->fontSize(), 6.0f);
        run.h->advance(3);
        run.h->tap(run.button(c.record.answers[0]));
        EXPECT_EQ(run.question()->text(), c.record.result);
        EXPECT_FLOAT_EQ(run.question()->fontSize(), c.resultSize > 0 ? c.resultSize : authored);
    }
}

// With the spoken answer the end comes 0.75 + 1.25 + 3 = 5 s after the tap; without it the word's
// length drops out and 3.75 s remain. The tolerance of three frames is 0.05 s.
TEST(D45, TheEndFollowsTheRightTapWithOrWithoutTheSpokenAnswer) {
    struct Case {
        bool isNotSound;
        double end;
    };
    for (const Case& c : {Case{false, 0.75 + kWordSeconds + 3}, Case{true, 0.75 + 3}}) {
        SCOPED_TRACE(c.isNotSound);
        D45Run run({"3 + 4 = ?", "3 + 4 = 7", {"7", "6", "8"}, c.isNotSound});
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(3);
        const double tapped = run.h->now();
        run.h->tap(run.button("7"));
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_NEAR(run.h->doneAt() - tapped, c.end, 3 * kFrame);
        EXPECT_EQ(run.h->soundCount("word_vl"), c.isNotSound ? 0 : 1);
    }
}

// Covers both sides of the moment play begins: a tap in the 3 s intro does nothing, and a tap one
// frame after set-up already counts although the answers are still appearing.
TEST(D45, ButtonsStayClosedUntilPlayBeginsThenCountWhileTheAnswersAppear) {
    D45Run run({"3 + 4 = ?", "3 + 4 = 7", {"7", "6", "8"}}, Lang::VI, 3);
    // Uses create instead of start, because the test needs to stop inside the intro. It then waits
    // until the controller exists and has reported its data as ready, so that there are buttons to
    // tap.
    ASSERT_TRUE(run.h->create(1));
    ASSERT_TRUE(run.h->runUntil(
        [&] { return run.game() && run.h->count(ContractCall::Kind::DownloadDataDone) > 0; }, 5));
    run.h->advance(1);
    ASSERT_FALSE(run.h->isSetUp()) << "still in the intro";
    run.h->tap(run.button("7"));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.question()->text(), "3 + 4 = ?");
    ASSERT_TRUE(run.h->runUntil([&] { return run.h->isSetUp(); }, 10));
    run.h->frames(1);
    run.h->tap(run.button("7"));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(run.h->runUntilDone(10));
}

// Vietnamese plays the Vietnamese clip; English and Indonesian both play the English one.
TEST(D45, TheSpokenAnswerByLanguage) {
    for (auto [lang, clip] : {std::pair{Lang::VI, "word_vl"}, std::pair{Lang::ENG, "word_eng"},
                              std::pair{Lang::INDO, "word_eng"}}) {
        SCOPED_TRACE(langName(lang));
        D45Run run({"3 + 4 = ?", "3 + 4 = 7", {"7", "6"}}, lang);
        ASSERT_TRUE(run.h->start(1));
        run.h->advance(2);
        run.h->tap(run.button("7"));
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_EQ(run.h->soundCount(clip), 1);
    }
}

// One record has no answers, the other has four for three buttons. Both must still report ready,
// and exactly once, and then end at the very time of SetupGame, so that the caller is not left
// waiting for a level that cannot be played.
TEST(D45, RecordsItCannotServeAreReadyOnceAndEndAtSetupGame) {
    for (const D45Record& r :
         {D45Record{"1 ? 2", "1 < 2", {}}, D45Record{"1 + 1 = ?", "1 + 1 = 2", {"2", "3", "4", "5"}}}) {
        SCOPED_TRACE(r.answers.size());
        D45Run run(r);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo

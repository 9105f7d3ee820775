/*
 * Plays the dot-board game in a simulated harness and checks what a child would see and hear. The
 * pattern test calls the static helpers directly, while the others start a level, advance the
 * harness clock, tap buttons and read back labels, colliders, sounds and end times. They share a
 * fixture whose first level is playable and whose other levels each break one condition. Exact
 * waits matter here, so a change to the game's timings means changing the numbers in these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d39/D39Controller.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Time tolerances are counted in frames: three of them allow 0.05 s.
constexpr double kFrame = 1.0 / 60;

struct Rec {
    const char* key;
    std::vector<std::string> questions;
    std::vector<std::string> answers;
    const char* right;
};

// Wraps the records in the "data" list that a level set is read from, using the member names
// D39CustomData::read expects.
engine::Json levelsOf(const std::vector<Rec>& recs) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const Rec& r : recs)
        set["data"].push_back(
            {{"keyImg", r.key}, {"Questions", r.questions}, {"Answers", r.answers}, {"TrueAnswer", r.right}});
    return set;
}

// Levels count from 1, so level 1 is the first record and the only playable one. The failure test
// picks the others by position; add new records at the end.
const std::vector<Rec> kLevels = {
    {"apple", {"3", "+", "5"}, {"7", "8", "9", "6"}, "8"},
    {"ghost", {"3", "+", "5"}, {"7", "8", "9", "6"}, "8"},
    {"blank", {"3", "+", "5"}, {"7", "8", "9", "6"}, "8"},
    {"apple", {"3", "+", "11"}, {"7", "8", "9", "6"}, "8"},
    {"apple", {"3", "+"}, {"7", "8", "9", "6"}, "8"},
    {"apple", {"3", "+", "5"}, {"7", "8", "9"}, "8"},
    {"apple", {"3", "+", "5"}, {"7", "8", "9", "6"}, "4"},
    {"apple", {"x", "+", "5"}, {"7", "8", "9", "6"}, "8"},
};

struct D39Run {
    // With the default intro of 0 a level gets to SetupGame without a wait; a longer intro lets a
    // test look at the state before it.
    explicit D39Run(Lang lang = Lang::VI, double intro = 0) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D39});
        o.lang = lang;
        o.introLength = intro;
        o.templateParams = {{"background", "d39-bg"},
                            {"board", "d39-board"},
                            {"slot", "d39-slot"},
                            {"button", "d39-button"},
                            {"appearSounds", {"d39-appear-1", "d39-appear-2"}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D39, levelsOf(kLevels), o);
        h->addLibraryItems({"apple"});
        // "blank" is in the library but has no picture, whereas "ghost" is not added at all. This
        // separates the two ways a picture can be missing, levels 3 and 2.
        testing::FakeLibraryItem blank;
        blank.key = "blank";
        blank.image = false;
        h->addLibraryItem(blank);
        // The two words differ in sound name and length, so a test can tell which language was
        // fetched and spoken.
        for (const char* key : {"8_vl", "8_eng"}) {
            testing::FakeLibraryItem word;
            word.key = key;
            word.image = false;
            word.wordSoundVI = 1.5;
            word.wordSoundEng = 1.25;
            word.wordSoundVIName = "8-vi";
            word.wordSoundEngName = "8-eng";
            h->addLibraryItem(word);
        }
    }
    D39Controller* game() const { return h->controller<D39Controller>(); }
    // Finds a button by its text, so tests don't depend on the order of the answers on screen. It
    // needs the labels filled in, and gives null when no label matches.
    engine::GameObject* button(const std::string& text) const {
        for (auto& a : game()->Answer)
            if (label(a.get())->text() == text) return a.get();
        return nullptr;
    }
    // Relies on the template making the label the button's first child.
    static engine::TextRenderer* label(engine::GameObject* b) {
        return b->children().front()->getComponent<engine::TextRenderer>();
    }
    static bool collider(engine::GameObject* b) { return b->getComponent<engine::Collider>()->isEnabled(); }
    std::unique_ptr<GameHarness> h;
};

// The ten patterns: dots per row, the box, and the row start rule (checked through the x of each dot).
TEST(D39, NumbersOneToTenAreDicePatternsInTheNarrowOrWideBox) {
    struct Case {
        int n;
        float scale;
        std::vector<std::vector<float>> rows; // x of each dot, row by row (rows without dots left out)
        std::vector<float> ys;
    };
    // Numbers up to 6 use a box reaching 0.7 sideways and 0.6 up, larger ones 0.9 and 0.8. Shorter
    // rows are centred: the middle row of 8 has two dots 0.9 apart, at -0.45 and 0.45, and that of
    // 10 keeps the 0.6 spacing of its four-dot rows, at -0.3 and 0.3.
    const Case cases[] = {
        {1, 0.4f, {{0}}, {0}},
        {2, 0.4f, {{-0.7f, 0.7f}}, {0}},
        {3, 0.3f, {{-0.7f, 0.7f}, {0}}, {0.6f, -0.6f}},
        {4, 0.3f, {{-0.7f, 0.7f}, {-0.7f, 0.7f}}, {0.6f, -0.6f}},
        {5, 0.25f, {{-0.7f, 0.7f}, {0}, {-0.7f, 0.7f}}, {0.6f, 0, -0.6f}},
        {6, 0.25f, {{-0.7f, 0, 0.7f}, {-0.7f, 0, 0.7f}}, {0.6f, -0.6f}},
        {7, 0.2f, {{-0.9f, 0, 0.9f}, {0}, {-0.9f, 0, 0.9f}}, {0.8f, 0, -0.8f}},
        {8, 0.2f, {{-0.9f, 0, 0.9f}, {-0.45f, 0.45f}, {-0.9f, 0, 0.9f}}, {0.8f, 0, -0.8f}},
        {9, 0.2f, {{-0.9f, 0, 0.9f}, {-0.9f, 0, 0.9f}, {-0.9f, 0, 0.9f}}, {0.8f, 0, -0.8f}},
        {10,
         0.18f,
         {{-0.9f, -0.3f, 0.3f, 0.9f}, {-0.3f, 0.3f}, {-0.9f, -0.3f, 0.3f, 0.9f}},
         {0.8f, 0, -0.8f}},
    };
    // A centre away from the origin shows that places are offset by it: the dots of 2 land at x
    // 1.3 and 2.7, both at y 1.
    const engine::Vec3 centre{2, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        float scale = 0;
        const auto pattern = D39Controller::patternOf(c.n, &scale);
        EXPECT_FLOAT_EQ(scale, c.scale);
        const std::vector<engine::Vec3> dots = D39Controller::dotPlaces(pattern, centre);
        size_t k = 0;
        for (size_t j = 0; j < c.rows.size(); ++j)
            for (float x : c.rows[j]) {
                // Stops the test before it reads past the end when the pattern has too few dots;
                // the count after the loops catches too many.
                ASSERT_LT(k, dots.size());
                EXPECT_NEAR(dots[k].x, centre.x + x, 1e-5f) << "row " << j;
                EXPECT_NEAR(dots[k].y, centre.y + c.ys[j], 1e-5f) << "row " << j;
                EXPECT_FLOAT_EQ(dots[k].z, 0);
                ++k;
            }
        EXPECT_EQ(k, dots.size());
        EXPECT_EQ(static_cast<int>(dots.size()), c.n);
    }
    EXPECT_TRUE(D39Controller::patternOf(0).empty());
    EXPECT_TRUE(D39Controller::patternOf(11).empty());
}

TEST(D39, TheBoardsShowTheNumbersAndTheButtonsOpenAsTheirLabelsFadeIn) {
    // The 5 s intro holds SetupGame back, leaving a stretch where the data is ready but the
    // buttons are still closed.
    D39Run run(Lang::VI, /*intro=*/5);
    ASSERT_TRUE(run.h->create(1));
    ASSERT_TRUE(run.h->runUntil([&] { return run.h->count(ContractCall::Kind::DownloadDataDone) > 0; }, 5));
    D39Controller* game = run.game();
    EXPECT_EQ(game->Board1->childCount(), 1 + 3); // the art and three dots
    EXPECT_EQ(game->Board2->childCount(), 1 + 5);
    EXPECT_EQ(game->Dau->getComponent<engine::TextRenderer>()->text(), "+");
    for (auto& b : game->Answer) {
        EXPECT_FLOAT_EQ(D39Run::label(b.get())->color().a, 0);
        EXPECT_FALSE(D39Run::collider(b.get())) << "no taps on an invisible button";
    }
    run.h->tap(run.button("8")); // before SetupGame: not taken
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    ASSERT_TRUE(run.h->runUntil([&] { return run.h->isSetUp(); }, 30));
    // One frame into the fade-in just the first button is open, which shows that the buttons open
    // one after another.
    run.h->frames(1);
    EXPECT_TRUE(D39Run::collider(game->Answer[0].get()));
    EXPECT_FALSE(D39Run::collider(game->Answer[1].get()));
    // Four steps of 0.75 s, one for each button, bring the last label to full alpha after 3 s.
    run.h->advance(4 * 0.75);
    for (auto& b : game->Answer) {
        EXPECT_FLOAT_EQ(D39Run::label(b.get())->color().a, 1);
        EXPECT_TRUE(D39Run::collider(b.get()));
    }
}

TEST(D39, AWrongButtonShakesBlockedAloneThenTheRightOneShowsTheResultAndSaysIt) {
    D39Run run;
    ASSERT_TRUE(run.h->start(1));
    D39Controller* game = run.game();
    // Just past the 3 s fade-in, so all four buttons take taps.
    run.h->advance(3.1);
    engine::GameObject* wrong = run.button("7");
    const float x = wrong->transform().position().x;
    run.h->tap(wrong);
    const double shaken = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_FALSE(D39Run::collider(wrong));
    EXPECT_TRUE(D39Run::collider(run.button("9"))) << "only the shaking button is blocked";
    run.h->tap(wrong); // its collider is off: not counted
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    // The shake is sampled twice: at 0.2 s the button is right of its resting place, at 0.45 s
    // left of it.
    run.h->advance(0.2);
    EXPECT_GT(wrong->transform().position().x, x + 0.1f);
    run.h->advance(0.25);
    EXPECT_LT(wrong->transform().position().x, x);
    ASSERT_TRUE(run.h->runUntil([&] { return D39Run::collider(wrong); }, 1));
    EXPECT_NEAR(run.h->now() - shaken, 0.5, 3 * kFrame) << "on again 0.5 s after the tap";
    // The collider returns at 0.5 s, before the motion is checked for rest; at about 0.7 s the
    // button must be back where it began.
    run.h->advance(0.2);
    EXPECT_NEAR(wrong->transform().position().x, x, 1e-3f);

    engine::GameObject* right = run.button("8");
    auto* result = game->Result->getComponent<engine::TextRenderer>();
    EXPECT_EQ(result->text(), "?");
    run.h->tap(right);
    const double tapped = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    // A right answer closes all buttons at once, unlike a wrong one, which blocks only itself.
    for (auto& b : game->Answer)
        EXPECT_FALSE(D39Run::collider(b.get()));
    ASSERT_TRUE(run.h->runUntil([&] { return result->text() == "8"; }, 2));
    EXPECT_NEAR(run.h->now() - tapped, 0.75, 2 * kFrame);
    EXPECT_EQ(run.h->soundCount("8-vi"), 1);
    ASSERT_TRUE(run.h->runUntilDone(10));
    // 0.75 s until the result shows, 1.5 s for the Vietnamese word and 3 s more make 5.25 s from
    // the tap to the end.
    EXPECT_NEAR(run.h->doneAt() - tapped, 0.75 + 1.5 + 3, 3 * kFrame);
    EXPECT_FLOAT_EQ(result->color().a, 1);
    // The answer has left its button for the slot: the label has faded out and the result is fully
    // visible.
    EXPECT_FLOAT_EQ(D39Run::label(right)->color().a, 0);
}

TEST(D39, AButtonShakingWhenTheRightAnswerComesStaysOffAndIsNotJudged) {
    D39Run run(Lang::INDO);
    ASSERT_TRUE(run.h->start(1));
    run.h->advance(3.1);
    engine::GameObject* wrong = run.button("9");
    run.h->tap(wrong);
    run.h->tap(run.button("8"));
    // A lone shake would switch the collider on again at 0.5 s, so by 0.7 s a button wrongly
    // reopened would show.
    run.h->advance(0.7); // the shake ends after the win
    EXPECT_FALSE(D39Run::collider(wrong));
    run.h->tap(wrong);
    // The one wrong sound comes from the tap before the win; the second tap adds none.
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 1);
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_EQ(run.h->soundCount("8-eng"), 1) << "INDO fetches and speaks the English word";
    EXPECT_EQ(run.h->soundCount("8-vi"), 0);
}

TEST(D39, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    const Case cases[] = {
        {"beyond the set", 20, "Out Level"},
        {"a key the library lacks", 2, "Ko co anh"},
        {"an item without a picture", 3, "Ko co anh"},
        {"a number outside 1 to 10", 4, "D39"},
        {"two questions", 5, "D39"},
        {"fewer answers than buttons", 6, "D39"},
        {"the right answer on no button", 7, "D39"},
        {"a question that is no number", 8, "D39"},
    };
    // Each case gets a fresh run, so sounds, logs and event counts from one broken level can't
    // leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D39Run run;
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // The end comes at the very time of SetupGame, with no effect or wait in between.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        // Only the art is on the board, so a refused level must leave no dots behind, even when
        // its left number is valid.
        EXPECT_EQ(run.game()->Board1->childCount(), 1);
        EXPECT_TRUE(run.h->logged(c.log));
    }
}

} // namespace
} // namespace kibo

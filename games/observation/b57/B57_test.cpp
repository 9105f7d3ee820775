/*
 * Runs whole levels through a simulated harness. Each test takes options from optionsFor and
 * records from levels, fills the library, starts or creates a level, then moves time on and taps
 * answers. Since the answers' places are shuffled, rightAnswer and wrongAnswer find them by
 * comparing the picture on the answer with the controller's sprites. Results are read back from
 * sound counts and times, ring state, logs and contract calls. The library has to be filled before
 * the level begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/AnswerRing.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b57/B57Controller.h"
#include "games/observation/b57/B57OnClick.h"
#include "games/observation/b57/B57Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::FakeLibraryItem;
using testing::GameHarness;
using testing::GameHarnessOptions;

// One step at 60 frames a second; time checks allow three of these, 0.05 s.
constexpr double kFrame = 1.0 / 60;

engine::Json record(const char* photo, const char* right, const char* wrong1, const char* wrong2) {
    return {{"NamePhoto", photo}, {"NameTrue", right}, {"NameFalse1", wrong1}, {"NameFalse2", wrong2}};
}

// Level 1 can be played; level 2 asks for "unicorn", which addItems leaves out, so it has to fail.
engine::Json levels() {
    return {{"data", {record("cat", "fish", "car", "star"), record("cat", "fish", "unicorn", "star")}}};
}

// B57 as the table registers it, or with its template cut to `answers` answers.
GameHarnessOptions optionsFor(double intro = 0, Lang lang = Lang::VI, size_t answers = 3) {
    GameHarnessOptions o;
    o.lang = lang;
    o.introLength = intro;
    o.games = registerGames({GAME_TYPE::B57});
    // With three answers the registered table entry stands; a smaller count replaces it with a
    // builder that trims the finished template.
    if (answers < 3)
        o.games = [answers](GameRegistry& r) {
            r.add(
                GAME_TYPE::B57,
                [answers](const engine::Json& p, const AssetResolver& a) {
                    auto root = buildB57Template(p, a);
                    // Cuts the controller's list, which is what the game reads, not the object
                    // tree.
                    root->getComponent<B57Controller>()->Answers.resize(answers);
                    return root;
                },
                GameRegistry::levelReader<B57Level>());
        };
    o.templateParams = {{"backgrounds", {"b57-bg-1", "b57-bg-2"}},
                        {"boardFrame", "b57-board"},
                        {"answerFrame", "b57-frame"},
                        {"correct", "b57-correct"},
                        {"appearSounds", {"b57-appear"}}};
    return o;
}

void addItems(GameHarness& h) {
    for (const char* key : {"cat", "fish", "car", "star"}) {
        FakeLibraryItem item;
        item.key = key;
        // Each language gets its own clip name, so a test can tell "fish_vl" from "fish_eng".
        item.wordSoundVIName = std::string(key) + "_vl";
        item.wordSoundEngName = std::string(key) + "_eng";
        h.addLibraryItem(item);
    }
}

B57Controller* game(const GameHarness& h) {
    return h.controller<B57Controller>();
}
// The picture sits on the first child; the answer's own sprite is its frame.
const SpritePtr& pictureOf(const engine::GameObject* answer) {
    return answer->child(0)->getComponent<engine::SpriteRenderer>()->sprite();
}
// The answer showing the picture that goes with the board.
engine::GameObject* rightAnswer(const GameHarness& h) {
    // Compares the sprites themselves, not their names, so two pictures sharing a name stay
    // distinct.
    for (auto& a : game(h)->Answers)
        if (pictureOf(a.get()) == game(h)->sprites[1]) return a.get();
    return nullptr;
}
// Gives the first wrong answer in list order, or null if there is none.
engine::GameObject* wrongAnswer(const GameHarness& h) {
    for (auto& a : game(h)->Answers)
        if (pictureOf(a.get()) != game(h)->sprites[1]) return a.get();
    return nullptr;
}

TEST(B57, TheAnswerShowingTheRightPictureIsRightWhereverTheSwapsPutIt) {
    struct Case {
        Lang lang;
        const char* word;
        double endAfterTap;
    };
    // INDO expects no word clip, and the end then comes one second sooner: 3 s after the tap
    // instead of 4.
    const Case cases[] = {{Lang::VI, "fish_vl", 4}, {Lang::ENG, "fish_eng", 4}, {Lang::INDO, nullptr, 3}};
    // Gathered over all 18 runs, three languages by six seeds, to show that the place varies.
    std::set<float> rightPlaces;
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(::testing::Message() << "lang " << static_cast<int>(c.lang) << " seed " << seed);
            GameHarnessOptions o = optionsFor(0, c.lang);
            o.seed = seed;
            GameHarness h(GAME_TYPE::B57, levels(), o);
            addItems(h);
            // In ascending order, because the places found are sorted before the comparison.
            const std::vector<float> authored{-4.5f, 0, 4.5f};
            ASSERT_TRUE(h.start(1));
            std::vector<float> places;
            for (auto& a : game(h)->Answers)
                places.push_back(a->transform().localPosition().x);
            std::sort(places.begin(), places.end());
            EXPECT_EQ(places, authored) << "the swaps only exchange places";
            EXPECT_EQ(h.find("Board")->getComponent<engine::SpriteRenderer>()->sprite(), game(h)->sprites[0]);
            // Long enough for the pictures to reach their half scale and for taps to count.
            h.advance(1.1);
            EXPECT_FLOAT_EQ(game(h)->Answers[0]->child(0)->transform().localScale().x, 0.5f);
            EXPECT_EQ(h.soundCount("b57-appear"), 1);
            engine::GameObject* right = rightAnswer(h);
            ASSERT_NE(right, nullptr);
            rightPlaces.insert(right->transform().localPosition().x);
            h.tap(right);
            const double tapped = h.now();
            EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 1);
            EXPECT_EQ(right->getComponent<engine::SpriteRenderer>()->sprite()->name, "b57-correct");
            h.tap(wrongAnswer(h)); // the colliders are off for good
            EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound), 0);
            ASSERT_TRUE(h.runUntilDone(6));
            EXPECT_NEAR(h.doneAt() - tapped, c.endAfterTap, 3 * kFrame);
            if (c.word) {
                ASSERT_EQ(h.soundTimes(c.word).size(), 1u);
                // The word follows the tap by one second, after the correct sound.
                EXPECT_NEAR(h.soundTimes(c.word)[0] - tapped, 1.0, 3 * kFrame);
            } else {
                EXPECT_EQ(h.soundCount("fish_vl") + h.soundCount("fish_eng"), 0);
            }
        }
    EXPECT_GT(rightPlaces.size(), 1u) << "the right answer moves with the seed";
}

TEST(B57, AWrongTapBlinksThreeTimesAndLocksEveryAnswerForTwoSeconds) {
    GameHarness h(GAME_TYPE::B57, levels(), optionsFor());
    addItems(h);
    ASSERT_TRUE(h.start(1));
    h.advance(1.1);
    engine::GameObject* wrong = wrongAnswer(h);
    auto* line = wrong->getComponent<engine::LineRenderer>();
    // Holds the start width of the frame before. A blink is counted when the width falls from
    // above zero to zero, so several frames at zero count once.
    float last = line->startWidth();
    EXPECT_FALSE(line->isVisible());
    h.tap(wrong);
    const double tapped = h.now();
    EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->color(), AnswerRing::kWrongColor);
    // The tap itself may already have brought the width to zero; the loop below would miss that
    // first blink.
    int blinks = line->startWidth() == 0 && last > 0;
    last = line->startWidth();
    while (line->isVisible()) {
        h.frames(1);
        if (line->startWidth() == 0 && last > 0) ++blinks;
        last = line->startWidth();
        EXPECT_FLOAT_EQ(line->endWidth(), 0.2f) << "the end width stays as authored";
        // Bounds the loop, so a ring that never hides fails the test instead of hanging it.
        ASSERT_LT(h.now() - tapped, 2.0);
    }
    EXPECT_EQ(blinks, 3);
    // Three blinks in 1.2 s come to 0.4 s each.
    EXPECT_NEAR(h.now() - tapped, 1.2, 3 * kFrame);
    // The lock outlasts the ring: at 1.9 s the ring has been hidden for about 0.7 s, yet both taps
    // below must go unheard.
    h.advance(tapped + 1.9 - h.now());
    h.tap(rightAnswer(h));
    h.tap(wrong);
    EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound), 1);
    // Brings the time to 2.05 s after the wrong tap, just past the lock.
    h.advance(0.15);
    h.tap(rightAnswer(h));
    EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(h.runUntilDone(6));
}

TEST(B57, AWrongPictureWhoseSpriteBearsTheRightOnesNameIsStillWrong) {
    GameHarness h(GAME_TYPE::B57, levels(), optionsFor());
    for (const char* key : {"cat", "fish", "car", "star"}) {
        FakeLibraryItem item;
        item.key = key;
        // "fish" and "car" share one image name, so judging by name would accept the wrong
        // picture.
        if (key == std::string("fish") || key == std::string("car")) item.imageName = "fish-pic";
        h.addLibraryItem(item);
    }
    ASSERT_TRUE(h.start(1));
    h.advance(1.1);
    // Answers[0] was filled with the right picture, Answers[1] with the first wrong one.
    engine::GameObject* lookAlike = game(h)->Answers[1].get();
    // Checks the premise: unless both answers carry the same name, the test proves nothing.
    ASSERT_EQ(lookAlike->name(), game(h)->Answers[0]->name());
    h.tap(lookAlike);
    EXPECT_EQ(h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 0);
    // Waits out the two-second lock from the wrong tap, or the right one would be ignored.
    h.advance(2.1);
    h.tap(game(h)->Answers[0].get());
    EXPECT_EQ(h.soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(h.runUntilDone(6));
}

TEST(B57, ARightTapDuringTheIntroEndsTheLevelOnceRightAfterSetupGame) {
    // An eight-second intro leaves room for the tap and the game's end report before SetupGame.
    GameHarness h(GAME_TYPE::B57, levels(), optionsFor(/*intro=*/8));
    addItems(h);
    ASSERT_TRUE(h.create(1));
    // The sprites are filled once the library has answered; before that there is no right answer
    // to find.
    ASSERT_TRUE(h.runUntil([&] { return !game(h)->sprites.empty(); }, 5));
    h.frames(2);
    h.tap(rightAnswer(h));
    h.advance(4.5); // the end report comes while the intro still plays
    EXPECT_FALSE(h.isSetUp());
    ASSERT_TRUE(h.runUntilDone(10));
    // The early end is held until SetupGame and takes effect at that very moment.
    EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
    // Gives a late second report time to show up before the calls are counted.
    h.advance(3);
    int ends = 0;
    for (const ContractCall& c : h.calls())
        ends += c.kind == ContractCall::Kind::DoneGame && c.outcome != DoneGameOutcome::Ignored;
    EXPECT_EQ(ends, 2) << "the game's one early report and the runner's honouring of it";
    EXPECT_EQ(h.contractViolations(), std::vector<std::string>{});
}

TEST(B57, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        size_t answers;
        const char* log;
    };
    const Case cases[] = {
        {"beyond the set", 3, 3, "Out Level"},
        {"a key the library lacks", 2, 3, "2 No Sprite Next Game"},
        {"a template with two answers", 1, 2, "fewer than three answers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness h(GAME_TYPE::B57, levels(), optionsFor(0, Lang::VI, c.answers));
        addItems(h);
        ASSERT_TRUE(h.start(c.level));
        // One second is enough, as nothing is played before the end.
        ASSERT_TRUE(h.runUntilDone(1));
        EXPECT_DOUBLE_EQ(h.doneAt(), h.setupGameAt());
        // A level that cannot be played must still report its download, and just once.
        EXPECT_EQ(h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(h.logged(c.log));
        // No appear clip means the pop-in was never begun.
        EXPECT_EQ(h.soundCount("b57-appear"), 0);
    }
}

} // namespace
} // namespace kibo

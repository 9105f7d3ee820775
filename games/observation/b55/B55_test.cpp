/*
 * Plays the body-parts game through a harness with simulated time and checks what a player would
 * see and hear. A small set of parameters gives two figures and a few word clips, and each case
 * builds its own B55Run around one level record. The tests then advance the clock, tap parts by
 * name and compare sounds, highlights, text and end times with expected values. The timings rest
 * on a few steps: typing takes 0.5 s a letter, opening 0.8 s a letter, and the blink 1.4 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b55/B55Controller.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kClick = "b55-click";
// The display carries this zero-size dot while a word is being typed; the finished word is
// compared without it.
constexpr const char* kTail = "<size=0>.</size>";

// A part: a square outline around its place, a highlight and its words.
engine::Json part(const char* name, float x, float y, const char* vi) {
    // The outline reaches 0.4 from the part's place, and the closest parts below, head and hair,
    // are 1 apart. No outlines overlap, so a tap at one part's place cannot land on another. The
    // highlight is child 0 and starts inactive, so lit() is false until an answer.
    return {
        {"name", name},
        {"position", {x, y}},
        {"components",
         {{{"type", "polygon"}, {"points", {{-0.4, -0.4}, {0.4, -0.4}, {0.4, 0.4}, {-0.4, 0.4}}}},
          {{"type", "B55PartOnClick"}, {"soundENG", name}, {"soundVL", vi}}}},
        {"children", {{{"name", "Highlight"}, {"active", false}, {"components", {{{"type", "sprite"}}}}}}}};
}

engine::Json figure(const char* name, std::vector<engine::Json> parts) {
    return {{"name", name}, {"components", {{{"type", "B55Part"}}}}, {"children", parts}};
}

// Figure 0: a body without a mouth; figure 1: a face.
engine::Json params() {
    // Nose, tongue and ear have no clip in either language, and hair has none in Vietnamese. Tests
    // that need a silent word use nose.
    engine::Json eng = engine::Json::array(), vi = engine::Json::array();
    for (const char* word : {"head", "hair", "mouth", "teeth", "eye"})
        eng.push_back({{"word", word}, {"clip", std::string("eng-") + word}});
    for (const char* word : {"đầu", "miệng", "mắt", "răng"})
        vi.push_back({{"word", word}, {"clip", std::string("vi-") + word}});
    return {
        {"backgrounds", {"b55-bg-1", "b55-bg-2"}},
        {"overlay", "b55-overlay"},
        {"click", kClick},
        {"wordsEng", eng},
        {"wordsVi", vi},
        {"figures",
         {figure("Body", {part("head", 0, 2, "đầu"), part("hair", 0, 3, "tóc"), part("teeth", 2, 2, "răng")}),
          figure("Face",
                 {part("mouth", 0, -2, "miệng"), part("teeth", 2, -2, "răng"), part("tongue", -2, -2, "lưỡi"),
                  part("nose", 0, 0, "mũi"), part("eye", 2, 1, "mắt"), part("ear", -3, 1, "tai")})}}};
}

engine::Json record(int part, std::vector<std::string> names, std::vector<std::string> vi, int level = 1) {
    return {{"level", level}, {"Part", part}, {"PartNames", names}, {"PartNameVis", vi}};
}

struct B55Run {
    explicit B55Run(const engine::Json& one, Lang lang = Lang::ENG, double tutorial = 20, uint64_t seed = 1) {
        engine::Json set = {{"data", engine::Json::array({one})}};
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::B55});
        o.lang = lang;
        o.tutorialLength = tutorial;
        o.seed = seed;
        o.templateParams = params();
        // Both languages get the same record, so a case can switch language without changing the
        // level.
        o.templateParams["ViLevel"] = set;
        o.templateParams["EngLevel"] = set;
        // These lengths matter where the end waits for the word: the 0.8 s of eng-mouth enters the
        // expected end time of the last tap.
        o.clipSeconds = {{"eng-mouth", 0.8}, {"eng-eye", 0.6}, {"vi-mắt", 0.7}};
        h = std::make_unique<GameHarness>(GAME_TYPE::B55, set, o);
    }
    B55Controller* game() const { return h->controller<B55Controller>(); }
    // Looks in the figure made for the running level, so it can be used only after a level was set
    // up successfully.
    engine::GameObject* part(const std::string& name) const { return game()->Human->findChild(name); }
    bool lit(const std::string& name) const { return part(name)->child(0)->activeSelf(); }
    std::string shown() const { return h->find("Text")->getComponent<engine::TextRenderer>()->text(); }
    // Start and wait until the parts open for the first word.
    void startAndOpen() {
        // A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(h->start(1));
        // Two extra frames let the opening wait finish even when it ends between two frames.
        h->advance(game()->openingSeconds() + 2 * kFrame);
    }
    std::unique_ptr<GameHarness> h;
};

TEST(B55,
     TypesTheWordByCodePointWithBlanksCursorAndAClickPerLetterThenOpensThePartsAfterPointEightPerCharacter) {
    struct Step {
        double at;
        const char* text;
        int clicks;
    };
    struct Case {
        Lang lang;
        const char* word;
        std::vector<Step> steps;
    };
    const std::string t = kTail;
    // Typing moves in steps of 0.25 s, and the samples lie 0.1 s into each step, clear of the
    // changes. The current letter shows as two spaces, then as an underscore, then as itself with
    // a click; letters still to come are underscores. So "eye" goes from "  __" at 0.1 s to "eye"
    // at 1.6 s. The Vietnamese word has the same times because ắ counts as one letter despite its
    // several bytes.
    const Case cases[] = {
        {Lang::ENG,
         "eye",
         {{0.1, "  __", 0},
          {0.35, "___", 0},
          {0.6, "e  _", 1},
          {0.85, "e__", 1},
          {1.1, "ey  ", 2},
          {1.35, "ey_", 2},
          {1.6, "eye", 3}}},
        {Lang::VI,
         "mắt",
         {{0.1, "  __", 0},
          {0.35, "___", 0},
          {0.6, "m  _", 1},
          {0.85, "m__", 1},
          {1.1, "mắ  ", 2},
          {1.35, "mắ_", 2},
          {1.6, "mắt", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        B55Run run(record(1, {"eye", "nose"}, {"mắt", "mũi"}), c.lang);
        ASSERT_TRUE(run.h->start(1));
        const double start = run.h->setupGameAt();
        for (const Step& s : c.steps) {
            // Advancing by the difference from the current time keeps rounding to frames from
            // adding up over the steps.
            run.h->advance(start + s.at - run.h->now());
            const bool last = &s == &c.steps.back();
            EXPECT_EQ(run.shown(), last ? std::string(s.text) : s.text + t) << "at " << s.at;
            EXPECT_EQ(run.h->soundCount(kClick), s.clicks) << "at " << s.at;
        }
        // Three code points: the parts open 2.4 s after the figure is made, not before.
        run.h->advance(start + 2.35 - run.h->now());
        run.h->tap(run.part("eye"));
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
        EXPECT_FALSE(run.part("eye")->getComponent<engine::Collider>()->isEnabled());
        run.h->advance(start + 2.45 - run.h->now());
        run.h->tap(run.part("eye"));
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    }
}

TEST(B55, TheFirstWordIsSpokenAtTheTutorialEndMomentAndEveryLaterWordWhenItsTypingEnds) {
    struct Case {
        const char* what;
        double tutorial;
        double firstAt;                 // seconds after SetupGame
        std::vector<double> firstTimes; // every time the first word is heard
    };
    // The first word is due 0.25 s before the tutorial ends, so a 20 s tutorial gives 19.75. With
    // 0.1 s that moment has already passed, and the word is heard at 0. Its typing ends at 3 x 0.5
    // = 1.5 s, after the tutorial, so it is heard again.
    const Case cases[] = {
        {"a long tutorial: only at its end, though the typing ended long before", 20, 19.75, {19.75}},
        {"a tutorial shorter than the offset: at once, and again when typed", 0.1, 0, {0, 1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B55Run run(record(1, {"eye", "mouth"}, {"mắt", "miệng"}), Lang::ENG, c.tutorial);
        ASSERT_TRUE(run.h->start(1));
        const double start = run.h->setupGameAt();
        run.h->advance(21);
        // Read before the tap below, because finding the eye makes the part say the same word once
        // more. The clip is known by its word, not by the asset name "eng-eye".
        const auto times = run.h->soundTimes("eye");
        ASSERT_EQ(times.size(), c.firstTimes.size());
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - start, c.firstTimes[i], 2 * kFrame);
        // Found after the tutorial: the next word is spoken when its typing ends, 1.4 s + 2.5 s later.
        run.h->tap(run.part("eye"));
        const double tapped = run.h->now();
        run.h->advance(5);
        const auto mouth = run.h->soundTimes("mouth");
        ASSERT_EQ(mouth.size(), 1u);
        // The 1.4 s are the blink, after which the typing starts; the five letters of "mouth" then
        // take 2.5 s.
        EXPECT_NEAR(mouth[0] - tapped, 1.4 + 2.5, 3 * kFrame);
    }
}

TEST(B55, AFirstWordWithoutAClipLeavesLaterWordsSpoken) {
    B55Run run(record(1, {"nose", "eye"}, {"mũi", "mắt"}), Lang::ENG, 1);
    run.startAndOpen();
    run.h->tap(run.part("nose"));
    // Blink, then three letters at 0.5 s, then a small margin. Nose has no clip, so nothing was
    // spoken for it at the tutorial's end or on the tap.
    run.h->advance(1.4 + 1.5 + 0.1);
    EXPECT_EQ(run.h->soundCount("eye"), 1) << "the typing of the second word speaks it";
}

TEST(B55, TapsAreJudgedByPartNameWithTheCoveringTable) {
    struct Case {
        const char* what;
        const char* tapped;
        int correct, incorrect;
        const char* lit;  // the highlight that blinks, or ""
        const char* word; // the word heard after the blink, or ""
        size_t namesLeft;
    };
    const Case cases[] = {
        {"the target", "mouth", 1, 0, "mouth", "mouth", 1},
        {"a covering part: the mouth's highlight and word", "teeth", 1, 0, "mouth", "mouth", 1},
        {"another covering part", "tongue", 1, 0, "mouth", "mouth", 1},
        {"a wrong part", "nose", 0, 1, "", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B55Run run(record(1, {"mouth", "eye"}, {"miệng", "mắt"}));
        run.startAndOpen();
        run.h->tap(run.part(c.tapped));
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), c.correct);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), c.incorrect);
        // The two name lists must shrink together on a right answer and stay whole on a wrong one.
        EXPECT_EQ(run.game()->PartNames.size(), c.namesLeft);
        EXPECT_EQ(run.game()->PartNamesGame.size(), c.namesLeft);
        if (*c.lit) {
            EXPECT_TRUE(run.lit(c.lit));
            // The highlight is on until 0.35 s and off until 0.7 s, so 0.4 s falls in the first
            // hidden step.
            run.h->advance(0.4);
            EXPECT_FALSE(run.lit(c.lit)) << "blinking";
            // A tap during the blink is ignored.
            run.h->tap(run.part("nose"));
            // With mouth taken, eye is now the word to find, so this tap would count as a second
            // right answer if the parts were open. The nose tap would likewise play the wrong
            // sound.
            run.h->tap(run.part("eye"));
            // This brings the time to 1.5 s after the tap, just past the 1.4 s blink, when the
            // highlight is back on and the word has started.
            run.h->advance(1.1);
            EXPECT_TRUE(run.lit(c.lit)) << "shown for good after the blink";
            // The count is one because the 20 s tutorial is still running: neither the typing nor
            // the tutorial's end has spoken the word yet.
            EXPECT_EQ(run.h->soundCount(c.word), 1);
            EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
            EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
        }
        // A covering part lends its tap but not its highlight, so teeth and tongue stay dark even
        // when they were tapped.
        for (const char* other : {"teeth", "tongue", "nose"})
            EXPECT_FALSE(run.lit(other));
    }
}

TEST(B55, TheLastRightTapEndsTheLevelOnceAfterTheBlinkTheWordAndTwoAndAHalfSeconds) {
    struct Case {
        const char* what;
        const char* last;
        const char* word;
        double wordSeconds;
    };
    const Case cases[] = {
        {"the part itself", "mouth", "mouth", 0.8},
        {"a covering part: the one end sequence", "teeth", "mouth", 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B55Run run(record(1, {"eye", "mouth"}, {"mắt", "miệng"}));
        run.startAndOpen();
        run.h->tap(run.part("eye"));
        // Waits out the blink and the opening time of the five-letter "mouth", with 0.1 s to
        // spare, so that the next tap is accepted.
        run.h->advance(1.4 + 5 * 0.8 + 0.1);
        run.h->tap(run.part(c.last));
        const double tapped = run.h->now();
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 2);
        run.h->advance(1.0);
        // One second in, the blink is still running; a tap taken here would add a sound or a
        // second end.
        run.h->tap(run.part("eye"));
        ASSERT_TRUE(run.h->runUntilDone(10));
        // For "mouth" this is 1.4 + 0.8 + 2.5 = 4.7 s after the tap, whichever part was tapped.
        EXPECT_NEAR(run.h->doneAt() - tapped, 1.4 + c.wordSeconds + 2.5, 3 * kFrame);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 2) << "one right-answer sound per answer";
        // The typing of this word ended while the tutorial was still running and was silent, so
        // the one hearing comes from the answer.
        EXPECT_EQ(run.h->soundCount(c.word), 1) << "the word once";
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
        EXPECT_TRUE(run.lit("mouth"));
        // Extra time after the end would bring out a second end report from a sequence still
        // running.
        run.h->advance(3);
        EXPECT_EQ(run.h->count(ContractCall::Kind::DoneGame), 1);
    }
}

TEST(B55, FigureZeroWobblesAndTakesARandomBackdropWithoutTheOverlay) {
    for (int figure : {0, 1}) {
        SCOPED_TRACE(figure);
        B55Run run(figure == 0 ? record(0, {"head"}, {"đầu"}) : record(1, {"mouth"}, {"miệng"}));
        ASSERT_TRUE(run.h->start(1));
        engine::GameObject* bg = run.h->find("BG");
        // Child 0 of the backdrop is the overlay, which is hidden for figure 0 and stays for
        // figure 1.
        EXPECT_EQ(bg->child(0)->activeSelf(), figure != 0);
        const std::string picture = bg->getComponent<engine::SpriteRenderer>()->sprite()->name;
        EXPECT_TRUE(picture == "b55-bg-1" || picture == "b55-bg-2") << picture;
        // The signed angle over the wobble: out to +10 and -10 degrees, back to rest after 2.5 s.
        float high = 0, low = 0;
        // 160 frames are about 2.67 s, enough to cover the 2.5 s wobble and see the figure at
        // rest.
        for (int i = 0; i < 160; ++i) {
            run.h->frames(1);
            float z = run.game()->Human->transform().eulerAngles().z;
            // The angle is read as 0 to 360, so a tilt of -10 degrees may come back as 350;
            // without this step the low side would be missed.
            if (z > 180) z -= 360;
            high = std::max(high, z), low = std::min(low, z);
        }
        EXPECT_NEAR(high, figure == 0 ? 10 : 0, 0.1);
        EXPECT_NEAR(low, figure == 0 ? -10 : 0, 0.1);
        EXPECT_NEAR(run.game()->Human->transform().eulerAngles().z, 0, 1e-3);
    }
}

TEST(B55, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        engine::Json record;
        const char* log;
    };
    // The run uses English, so the Vietnamese case shows that the word counts must match in either
    // language. In the last case Body has teeth, which cover mouth, but no mouth to light up, so
    // the level is refused.
    const Case cases[] = {
        {"level 0", record(1, {"mouth"}, {"miệng"}, 0), "Chua co data level nay"},
        {"no part names", record(1, {}, {}), "No part names"},
        {"fewer Vietnamese words", record(1, {"mouth", "eye"}, {"miệng"}),
         "PartNameVis does not match PartNames"},
        {"a figure beyond the list", record(2, {"mouth"}, {"miệng"}), "No figure 2"},
        {"a negative figure", record(-1, {"mouth"}, {"miệng"}), "No figure -1"},
        {"a target the figure lacks, though it has a part covering it", record(0, {"mouth"}, {"miệng"}),
         "The figure has no part mouth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B55Run run(c.record);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // An exact comparison: the end must come at the very moment of SetupGame, with no wait
        // between. The load is still reported once, and no figure is made.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_FALSE(run.game()->Human);
        EXPECT_TRUE(run.h->logged(c.log));
    }
}

} // namespace
} // namespace kibo

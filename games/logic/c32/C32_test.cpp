/*
 * Plays both matching games through a harness with faked library items and checks layout, mixing,
 * drop judgement, the timing of words and end, and levels that cannot be played. C32Run is the
 * shared base: its constructor sets up levels and library, play() waits until the pictures are
 * laid out and grown, and dropOn() or dragTo() then acts as the finger. Every test builds its own
 * run, so sound counts start afresh. A drag tried before the layout is done would meet colliders
 * that are still off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c32/C32Controller.h"
#include "games/logic/c32/C32Drag.h"
#include "games/logic/c32/C32ZController.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kAppear = "c32-appear";
// Equal to the controller's kSpread, which is local to its source; both have to change together.
constexpr float kSpread = 1.5f;

GameHarnessOptions optionsFor(GAME_TYPE type, Lang lang = Lang::VI, uint64_t seed = 12345) {
    GameHarnessOptions o;
    o.lang = lang;
    o.seed = seed;
    o.games = registerGames({type});
    // The keys are the ones buildMatchPictures reads. With one clip in the list, the random pick
    // can be counted by name.
    o.templateParams = {{"background", "c32-bg"}, {"frame", "c32-frame"}, {"appearSounds", {kAppear}}};
    return o;
}

// C32's levels: 1 two pictures, 2 three pictures, 3 without data, 4 a key the library lacks.
constexpr const char* kC32Levels = R"({"data": [
    {"level": 1, "Item1": "apple", "Item2": "cat"},
    {"level": 2, "Item1": "apple", "Item2": "cat", "Item3": "sun"},
    {"level": 0, "Item1": "apple", "Item2": "cat"},
    {"level": 4, "Item1": "apple", "Item2": "ghost", "Item3": "sun"}]})";

// C32Z's levels: 1 two pictures, 2 three, 3 without data, 4 without image1.
constexpr const char* kC32ZLevels = R"({"data": [
    {"level": 1, "image1": "fish", "image2": "ball", "clip1": "fish_word", "clip2": "ball_word"},
    {"level": 2, "image1": "fish", "image2": "ball", "image3": "tree",
     "clip1": "fish_word", "clip2": "ball_word", "clip3": "tree_word"},
    {"level": 0, "image1": "fish", "image2": "ball"},
    {"level": 4, "image2": "ball", "image3": "tree"}]})";

// Holds one harness with either game; game() returns the base controller, so the same helpers
// serve C32 and C32Z.
struct C32Run {
    explicit C32Run(GAME_TYPE type = GAME_TYPE::C32, Lang lang = Lang::VI, uint64_t seed = 12345)
        : h(type, type == GAME_TYPE::C32 ? kC32Levels : kC32ZLevels, optionsFor(type, lang, seed)) {
        for (const char* key : {"apple", "cat", "sun"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.imageName = key;
            item.wordSoundVIName = std::string(key) + "_vl";
            item.wordSoundEngName = std::string(key) + "_eng";
            h.addLibraryItem(item);
        }
    }
    MatchPicturesController* game() const { return h.controller<MatchPicturesController>(); }
    engine::GameObject* loose(int i) const { return game()->Answers[static_cast<size_t>(i)].get(); }
    // The target showing the picture of that name.
    engine::GameObject* targetOf(const std::string& name) const {
        // Relies on every target in Items having a sprite, so call it after play().
        for (const auto& t : game()->Items)
            if (t->getComponent<engine::SpriteRenderer>()->sprite()->name == name) return t.get();
        return nullptr;
    }
    std::string pictureOf(int i) const {
        return loose(i)->getComponent<engine::SpriteRenderer>()->sprite()->name;
    }
    // Start the level and wait until its pictures take drags.
    void play(int level) {
        // A failed ASSERT leaves play() but not the test that called it.
        ASSERT_TRUE(h.start(level));
        ASSERT_TRUE(h.runUntil([&] { return game()->isLaidOut(); }, 5));
        // isLaidOut turns true while the growth is still running, so its full second is waited out
        // with a margin.
        h.advance(1.1); // the pictures have grown
    }
    // Drag loose picture i: its centre goes to `centre`, the finger is let go at `release`.
    void dragTo(int i, Vec3 centre, Vec3 release) {
        const Vec3 from = loose(i)->transform().position();
        h.press(from);
        h.frames(1);
        // A short first move turns the press into a drag; a press without one is a tap, which
        // C32Drag ignores.
        h.moveTo(from + Vec3{0.3f, 0.3f, 0});
        h.frames(1);
        // The picture follows the finger by its centre, so this sets where the centre is, apart
        // from the later release point.
        h.moveTo(centre);
        h.frames(1);
        h.release(release);
        h.frames(1);
    }
    void dropOn(int i, Vec3 at) { dragTo(i, at, at); }
    GameHarness h;
};

bool colliderOn(const engine::GameObject* obj) {
    return obj->getComponent<engine::BoxCollider>()->isEnabled();
}

TEST(C32, TwoAndThreePictureLayoutsStoreTheirPlacesAfterTheLayoutAndOnlyThenTakeDrags) {
    for (GAME_TYPE type : {GAME_TYPE::C32, GAME_TYPE::C32Z}) {
        // Level 1 fills these and level 2 compares with them, so the order of the levels matters.
        // With the outer places at 2.2 the gap goes from 4.4 to 4.4 + 2 * 1.5 = 7.4.
        float looseGap = 0, frameGap = 0; // of the two-picture level
        for (int level : {1, 2}) {
            SCOPED_TRACE(std::string(gameTypeName(type)) + " level " + std::to_string(level));
            C32Run run(type);
            ASSERT_TRUE(run.h.start(level));
            // C32Z is left out here, since its loadPictures does not wait and the layout may be
            // done by now.
            if (type == GAME_TYPE::C32) {
                // The pictures are still being fetched: nothing shows and nothing takes a drag.
                EXPECT_FALSE(run.game()->isLaidOut());
                EXPECT_EQ(run.loose(0)->transform().localScale().x, 0.0f);
                for (int i = 0; i < 3; ++i)
                    EXPECT_FALSE(colliderOn(run.loose(i))) << "no drag before the layout";
            }
            ASSERT_TRUE(run.h.runUntil([&] { return run.game()->isLaidOut(); }, 5));
            run.h.advance(1.1);
            const bool three = level == 2;
            EXPECT_EQ(run.game()->wingame, three ? 3 : 2);
            EXPECT_EQ(run.loose(2)->activeSelf(), three);
            // The third target has to be gone in a two-picture level, or the mixing could swap it
            // in.
            EXPECT_EQ(run.game()->Items.size(), three ? 3u : 2u);
            EXPECT_EQ(run.h.find("Frames/Frame3")->activeSelf(), three);
            const float gap = run.loose(1)->transform().position().x - run.loose(0)->transform().position().x;
            const float frames = run.h.find("Frames/Frame2")->transform().position().x -
                                 run.h.find("Frames/Frame1")->transform().position().x;
            if (!three) {
                looseGap = gap, frameGap = frames;
            } else {
                EXPECT_NEAR(gap, looseGap + 2 * kSpread, 1e-4);
                EXPECT_NEAR(frames, frameGap + 2 * kSpread, 1e-4);
            }
            const float grown = type == GAME_TYPE::C32 ? 0.75f : 0.25f;
            for (int i = 0; i < (three ? 3 : 2); ++i) {
                const engine::GameObject* loose = run.loose(i);
                EXPECT_NEAR(loose->transform().localScale().x, grown, 1e-4);
                EXPECT_TRUE(colliderOn(loose));
                // Had the place been stored before the spread, the outer pictures would differ
                // from it by 1.5.
                const Vec3 stored = loose->getComponent<C32Drag>()->oldPos;
                EXPECT_NEAR((stored - loose->transform().position()).length(), 0, 1e-4)
                    << "place stored late";
            }
            EXPECT_EQ(run.pictureOf(0), type == GAME_TYPE::C32 ? "apple" : "fish") << "\"1\" shows the first";
            EXPECT_EQ(run.h.soundCount(kAppear), 1);
        }
    }
}

// Reads the arrangement off the positions, frame by frame, because the mixing leaves the order of
// Items and their parents as they were.
TEST(C32, TheTargetsAreMixedAmongTheFramesOverSeeds) {
    std::set<std::string> arrangements;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        C32Run run(GAME_TYPE::C32, Lang::VI, seed);
        run.play(2);
        std::set<std::pair<float, float>> frames, targets;
        std::string arrangement;
        for (int i = 1; i <= 3; ++i) {
            const Vec3 f = run.h.find("Frames/Frame" + std::to_string(i))->transform().position();
            frames.insert({std::round(f.x * 100), std::round(f.y * 100)});
            const engine::GameObject* inFrame = nullptr;
            for (const auto& t : run.game()->Items) {
                const Vec3 p = t->transform().position();
                targets.insert({std::round(p.x * 100), std::round(p.y * 100)});
                if ((p - f).length() < 1e-3f) inFrame = t.get();
            }
            ASSERT_NE(inFrame, nullptr) << "each frame shows one target";
            arrangement += inFrame->getComponent<engine::SpriteRenderer>()->sprite()->name + " ";
        }
        // As sets of places both have to agree: no two targets share a frame, and none stands
        // between frames.
        EXPECT_EQ(frames, targets);
        arrangements.insert(arrangement);
    }
    // Two draws from 0 to 2 give nine pairs but five arrangements, for example 1, 1 and 2, 2 both
    // restore the start; three of the five have to turn up in 30 seeds.
    EXPECT_GE(arrangements.size(), 3u) << "the mixing moves the targets";
}

// Sets the picture's centre and the release point against each other: in the first case the centre
// is far off and the drop still counts, in the next two the centre is on the target and it does
// not.
TEST(C32, OnlyTheReleasePointCountsWithinLessThanPointSevenOnEachAxis) {
    struct Case {
        const char* what;
        float dx, dy;        // release point from the right target's centre
        bool centreOnTarget; // the picture's centre dragged onto the target, else far from it
        bool right;
    };
    const Case cases[] = {
        {"0.69 on both axes, the centre far away", 0.69f, -0.69f, false, true},
        // Just past 0.7, so that rounding of the world point cannot bring it back inside.
        {"0.7 on x, the centre on the target", 0.701f, 0, true, false},
        {"0.7 on y, the centre on the target", 0, -0.701f, true, false},
        {"dead centre", 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C32Run run;
        run.play(2);
        const Vec3 target = run.targetOf(run.pictureOf(0))->transform().position();
        const Vec3 home = run.loose(0)->transform().position();
        run.dragTo(0, c.centreOnTarget ? target : Vec3{0, -4, 0}, target + Vec3{c.dx, c.dy, 0});
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), c.right ? 1 : 0);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), c.right ? 0 : 1);
        // Longer than the 0.5 seconds of both the slide onto the target and the slide back.
        run.h.advance(0.6);
        const Vec3 at = run.loose(0)->transform().position();
        if (c.right) {
            EXPECT_NEAR(at.x, target.x, 1e-4);
            EXPECT_NEAR(at.y, target.y, 1e-4);
            EXPECT_NEAR(run.loose(0)->transform().localScale().x, 0.5f, 1e-4);
            // The word comes 1 second after the drop; at 0.6 the count has not gone down yet.
            EXPECT_EQ(run.game()->wingame, 3) << "counted when its word has come";
        } else {
            EXPECT_NEAR((at - home).length(), 0, 1e-4) << "back to its place";
            EXPECT_TRUE(colliderOn(run.loose(0)));
        }
    }
}

// The second drop catches the picture while it is still sliding back from the first, as there is
// no wait between them; dragTo reads the position anew, and both drops have to count as wrong.
TEST(C32, AFrameShowingAnotherPictureNeverTakesTheDrop) {
    C32Run run;
    run.play(2);
    for (int other = 1; other < 3; ++other)
        run.dropOn(0, run.targetOf(run.pictureOf(other))->transform().position());
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 2);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
}

// Drops follow each other in less than the second a word needs, so the CheckWin routines overlap
// and the countdown is tested with several of them running.
TEST(C32, APlacedPictureStaysAndEveryPictureEndsTheGameWithWordsOnTime) {
    C32Run run;
    run.play(2);
    std::vector<double> drops;
    for (int i = 0; i < 3; ++i) {
        const Vec3 target = run.targetOf(run.pictureOf(i))->transform().position();
        run.dropOn(i, target);
        // Taken one frame after the release, hence the wider tolerance on the end time below.
        drops.push_back(run.h.now());
        run.h.advance(0.6);
        // Taken again, a placed picture neither moves nor sounds.
        run.dropOn(i, Vec3{0, -4, 0});
        EXPECT_NEAR(run.loose(i)->transform().position().x, target.x, 1e-4);
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), i + 1);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    }
    const auto effect = run.game()->Answers[2]->getComponent<C32Drag>()->Effect;
    // One play in total: the second grab of the placed picture did not restart the effect.
    EXPECT_EQ(effect->getComponent<engine::ParticleEffect>()->plays().size(), 1u);
    ASSERT_TRUE(run.h.runUntilDone(10));
    const auto rights = run.h.soundTimes(GameHarness::kCorrectSound);
    for (int i = 0; i < 3; ++i) {
        const auto words = run.h.soundTimes(run.pictureOf(i) + "_vl");
        ASSERT_EQ(words.size(), 1u) << run.pictureOf(i);
        EXPECT_NEAR(words[0] - rights[static_cast<size_t>(i)], 1.0, 1.5 * kFrame);
    }
    // 3.0 is the word's delay of 1 second plus the 2 seconds from the last word to the end.
    EXPECT_NEAR(run.h.doneAt() - drops.back(), 3.0, 2.5 * kFrame);
}

// Win a two-picture level; the words heard.
std::vector<std::string> wordsOfAWin(GAME_TYPE type, Lang lang) {
    C32Run run(type, lang);
    run.play(1);
    for (int i = 0; i < 2; ++i)
        run.dropOn(i, run.targetOf(run.pictureOf(i))->transform().position());
    EXPECT_TRUE(run.h.runUntilDone(10));
    std::vector<std::string> heard;
    // Keeps the words by their name endings and leaves out the other sounds, as well as anything
    // played from the end on.
    for (const auto& s : run.h.sounds())
        if (s.time < run.h.doneAt() &&
            (s.clip.ends_with("_vl") || s.clip.ends_with("_eng") || s.clip.ends_with("_word")))
            heard.push_back(s.clip);
    return heard;
}

TEST(C32, C32SpeaksByLanguageAndIsSilentInIndoWhileC32ZSpeaksItsRecordClipsInEveryLanguage) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(wordsOfAWin(GAME_TYPE::C32, Lang::VI), (Words{"apple_vl", "cat_vl"}));
    EXPECT_EQ(wordsOfAWin(GAME_TYPE::C32, Lang::ENG), (Words{"apple_eng", "cat_eng"}));
    // Silence must not hold up the game: wordsOfAWin also checks that the level ended.
    EXPECT_EQ(wordsOfAWin(GAME_TYPE::C32, Lang::INDO), Words{});
    for (Lang lang : {Lang::VI, Lang::ENG, Lang::INDO})
        EXPECT_EQ(wordsOfAWin(GAME_TYPE::C32Z, lang), (Words{"fish_word", "ball_word"})) << langName(lang);
}

// The cases differ in when the level ends: trouble in the records is marked in SetupVid and ends
// the level in SetupGame, a missing library item ends it only after the fetch, while SetUpPos is
// waiting.
TEST(C32, LevelsThatCannotBePlayedEnd) {
    struct Case {
        GAME_TYPE type;
        int level;
        const char* logged;
        bool atSetupGame; // else once the fetch has answered, during play
    };
    const Case cases[] = {
        {GAME_TYPE::C32, 3, "Chua co data level nay", true},
        {GAME_TYPE::C32, 9, "Out Level", true},
        {GAME_TYPE::C32, 4, "1 No Sprite Next Game", false},
        {GAME_TYPE::C32Z, 3, "Chua co data level nay", true},
        {GAME_TYPE::C32Z, 4, "image1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(gameTypeName(c.type)) + " level " + std::to_string(c.level));
        C32Run run(c.type);
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(5));
        EXPECT_TRUE(run.h.logged(c.logged)) << run.h.logText();
        if (c.atSetupGame) {
            EXPECT_NEAR(run.h.doneTime(), 0, kFrame);
        }
        // SetUpPos has either not started or left before the layout, so no picture takes a drag
        // and the appear sound stays out.
        EXPECT_FALSE(run.game()->isLaidOut());
        EXPECT_EQ(run.h.soundCount(kAppear), 0) << "nothing shown";
    }
}

} // namespace
} // namespace kibo

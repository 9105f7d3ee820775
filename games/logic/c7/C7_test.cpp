/*
 * Plays the sorting game through a harness with simulated time, touches and a content library of
 * three items. C7Run sets up one game, play() starts a level and waits until the objects can be
 * taken, and dropAt() performs a whole drag. The tests then read positions, sound times, the log
 * and the WinGame counter to check appearing, swapping, right and wrong drops, the spoken words
 * and the end. Time tolerances are given in frames, since the game moves on one frame at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c7/C7Controller.h"
#include "games/logic/c7/C7Drag.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kAppear = "c7-appear";
// Every object has grown and taken its collider.
constexpr double kAllShown = 1.8 + 2 * kFrame;

// Levels: 1 playable, 2 without data, 3 a key the library lacks.
constexpr const char* kLevels = R"({"data": [
    {"level": 1, "Items": ["can", "teddy", "plate"]},
    {"level": 0, "Items": ["can", "teddy", "plate"]},
    {"level": 3, "Items": ["can", "ghost", "plate"]}]})";

// The seed decides the random choices, so a test that passes the same seed sees the same layout
// again.
GameHarnessOptions optionsFor(Lang lang, uint64_t seed) {
    GameHarnessOptions o;
    o.lang = lang;
    o.seed = seed;
    o.games = registerGames({GAME_TYPE::C7});
    o.templateParams = {{"background", "c7-bg"},
                        {"dustbin", "c7-dustbin"},
                        {"box", "c7-box"},
                        {"sink", "c7-sink"},
                        {"appearSounds", {kAppear}}};
    return o;
}

struct C7Run {
    explicit C7Run(Lang lang = Lang::VI, uint64_t seed = 12345)
        : h(GAME_TYPE::C7, kLevels, optionsFor(lang, seed)) {
        // Only these three keys exist, so "ghost" in level 3 finds nothing. Each item has a
        // Vietnamese and an English word but none for Indonesian, and the suffixes "_vl" and
        // "_eng" let isWord() pick the words out of all sounds.
        for (const char* key : {"can", "teddy", "plate"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.imageName = key;
            item.wordSoundVIName = std::string(key) + "_vl";
            item.wordSoundEngName = std::string(key) + "_eng";
            h.addLibraryItem(item);
        }
    }
    C7Controller* game() const { return h.controller<C7Controller>(); }
    // Counts from 0, so object(0) is the one named "1".
    engine::GameObject* object(int i) const { return game()->Items[static_cast<size_t>(i)].get(); }
    Vec3 at(const char* name) const { return h.find(name)->transform().position(); }
    // A failed ASSERT leaves only this function, not the test that called it.
    void play(int level = 1) {
        ASSERT_TRUE(h.start(level));
        h.advance(kAllShown);
    }
    // Drag object i by its centre to `to` and let go there.
    void dropAt(int i, Vec3 to) {
        // The press, a small first step, the long move and the release each get a frame of their
        // own, so the game handles them one after another. A call therefore takes four frames of
        // game time.
        const Vec3 from = object(i)->transform().position();
        h.press(from);
        h.frames(1);
        h.moveTo(from + Vec3{0.3f, -0.3f, 0});
        h.frames(1);
        h.moveTo(to);
        h.frames(1);
        h.release(to);
        h.frames(1);
    }
    GameHarness h;
};

TEST(C7, ObjectsAppearOneByOneAndTakeDragsOnlyOnceTheirColliderIsThere) {
    C7Run run;
    ASSERT_TRUE(run.h.start(1));
    const double start = run.h.now();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run.object(i)->getComponent<engine::Collider>(), nullptr);
    // Pressed while growing, the last object neither moves nor sounds.
    run.h.advance(0.3);
    // At 0.3 s the third object is not due yet, as its appear sound comes at 1.2 s.
    const Vec3 third = run.object(2)->transform().position();
    run.dropAt(2, run.at("Sink"));
    EXPECT_NEAR((run.object(2)->transform().position() - third).length(), 0, 1e-4);
    // Neither sound was played, so the drop was not judged at all, not even as a wrong one.
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound) + run.h.soundCount(GameHarness::kIncorrectSound),
              0);
    // The wait is counted from the start; the four frames spent in dropAt() come on top.
    run.h.advance(kAllShown - 0.3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(run.object(i)->getComponent<engine::PolygonCollider>(), nullptr) << i;
        EXPECT_NEAR(run.object(i)->transform().localScale().x, 0.8f, 1e-4);
    }
    const auto appear = run.h.soundTimes(kAppear);
    ASSERT_EQ(appear.size(), 3u);
    // Expected at 0, 0.6 and 1.2 s, each within 1.5 frames (25 ms).
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(appear[static_cast<size_t>(i)] - start, 0.6 * i, 1.5 * kFrame);
}

// Whether "1" and "2" swap is random, so 40 seeds are played and the swaps counted. OldPos must
// match the place after the swap, or a wrong drop would send the object to the wrong spot.
TEST(C7, ObjectThreeKeepsItsPlaceWhileOneAndTwoSometimesSwap) {
    int swapped = 0;
    constexpr int kSeeds = 40;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        C7Run run(Lang::VI, seed);
        run.play();
        const Vec3 one = run.object(0)->transform().position();
        EXPECT_NEAR(run.object(2)->transform().position().x, 3.0f, 1e-4) << seed;
        // "1" is authored at x -3 and "2" at x 0, so a limit of -1 tells the two places apart.
        if (one.x > -1) ++swapped; // "1" stands where "2" was authored
        EXPECT_NEAR((run.object(0)->getComponent<C7Drag>()->OldPos - one.xy()).length(), 0, 1e-4);
    }
    // Between 9 and 31 swaps in 40 games pass, which rules out a swap that happens every time or
    // not at all without asking for an exact half.
    EXPECT_GT(swapped, kSeeds / 5);
    EXPECT_LT(swapped, kSeeds * 4 / 5);
}

// Each case starts a new game, drops one object once and checks the sound, the resting place, the
// mask setting and the counter.
TEST(C7, ADropIsRightOnlyWhileTheObjectTouchesItsOwnContainer) {
    struct Case {
        const char* what;
        int object;
        const char* container; // dropped on its centre; null: over no container
        float shiftBox;        // the Box moved this far right of the Dustbin first (0: where it stands)
        bool right;
    };
    const Case cases[] = {
        {"1 into the Dustbin", 0, "Dustbin", 0, true},
        {"1 into the Box", 0, "Box", 0, false},
        {"1 over nothing", 0, nullptr, 0, false},
        {"2 into the Box", 1, "Box", 0, true},
        {"3 into the Sink", 2, "Sink", 0, true},
        {"1 touching the Dustbin and the Box", 0, "Dustbin", 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C7Run run;
        run.play();
        if (c.shiftBox > 0)
            run.h.find("Box")->transform().setPosition(run.at("Dustbin") + Vec3{2 * c.shiftBox, 0, 0});
        const Vec3 home = run.object(c.object)->transform().position();
        // With no container named, the drop goes to y 4.5, far above the containers at y -2.3.
        Vec3 to = c.container ? run.at(c.container) : Vec3{0, 4.5f, 0};
        // With shiftBox 1.5 the Box centre is set 3 units right of the Dustbin's, from -4.2 to
        // -1.2, and the drop lands midway at -2.7. The contact boxes are 2.6 wide, so a gap of
        // only 0.4 lies between them and an object wider than that touches both.
        if (c.shiftBox > 0) to += Vec3{c.shiftBox, 0, 0};
        run.dropAt(c.object, to);
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), c.right ? 1 : 0);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), c.right ? 0 : 1);
        // A right drop needs longer, because the mask setting and the counter are read as well as
        // the position. A wrong one only has to travel back.
        run.h.advance(c.right ? 1.1 : 0.55);
        const Vec3 now = run.object(c.object)->transform().position();
        const auto* sprite = run.object(c.object)->getComponent<engine::SpriteRenderer>();
        if (c.right) {
            EXPECT_NEAR((now.xy() - run.at(c.container).xy()).length(), 0, 1e-4) << "in its container";
            EXPECT_EQ(sprite->maskInteraction(), engine::MaskInteraction::VisibleInsideMask);
            // WinGame counts down from 3, so one right drop leaves 2 and a wrong drop leaves it at
            // 3.
            EXPECT_EQ(run.game()->WinGame, 2);
        } else {
            EXPECT_NEAR((now.xy() - home.xy()).length(), 0, 1e-4) << "back at its place";
            // The drag holds the object at z 15, so the way back has to restore z too.
            EXPECT_NEAR(now.z, 0, 1e-4);
            EXPECT_EQ(sprite->maskInteraction(), engine::MaskInteraction::None);
            EXPECT_EQ(run.game()->WinGame, 3);
        }
    }
}

// Tries to take the placed "1" twice more, once towards the Box and once within the Dustbin. Only
// the later drop of "2" may add a second right sound.
TEST(C7, APlacedObjectCannotCountTwice) {
    C7Run run;
    run.play();
    run.dropAt(0, run.at("Dustbin"));
    run.h.advance(1.1);
    run.dropAt(0, run.at("Box"));
    run.dropAt(0, run.at("Dustbin"));
    run.dropAt(1, run.at("Box"));
    // Longer than the 3 s between the last right drop and the end, so a game that had counted "1"
    // twice would be done by now.
    run.h.advance(4);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 2);
    EXPECT_EQ(run.game()->WinGame, 1);
    EXPECT_FALSE(run.h.isDone());
}

// The clip name must be longer than the suffix, so a bare "_vl" is no word.
bool isWord(const std::string& clip) {
    for (const char* end : {"_vl", "_eng"})
        if (clip.size() > std::string(end).size() && clip.ends_with(end)) return true;
    return false;
}

// Sort all three; the words heard and the seconds from the last drop to the end.
std::pair<std::vector<std::string>, double> sortAll(Lang lang) {
    // The drops are 1.1 s apart, so each word, due after 1 s, is heard before the next right
    // sound.
    C7Run run(lang);
    run.play();
    double last = 0;
    for (auto [i, container] : {std::pair{0, "Dustbin"}, {1, "Box"}, {2, "Sink"}}) {
        run.dropAt(i, run.at(container));
        // Read one frame after the release, which is why the callers allow 2.5 frames on the 3 s.
        last = run.h.now();
        const auto rights = run.h.soundTimes(GameHarness::kCorrectSound);
        EXPECT_EQ(rights.size(), static_cast<size_t>(i + 1));
        run.h.advance(1.1);
    }
    EXPECT_TRUE(run.h.runUntilDone(10));
    std::vector<std::string> words;
    // Words and right sounds are paired by order: the first word is measured against the first
    // right sound. Sounds from the end report onwards are left out.
    for (const auto& s : run.h.sounds())
        if (s.time < run.h.doneAt() && isWord(s.clip)) {
            words.push_back(s.clip);
            EXPECT_NEAR(s.time - run.h.soundTimes(GameHarness::kCorrectSound)[words.size() - 1], 1.0,
                        1.5 * kFrame)
                << "the word 1 s after the right drop";
        }
    return {words, run.h.doneAt() - last};
}

TEST(C7, TheThirdRightDropEndsTheGameThreeSecondsLaterAndIndoCountsSilently) {
    using Words = std::vector<std::string>;
    const auto vi = sortAll(Lang::VI);
    EXPECT_EQ(vi.first, (Words{"can_vl", "teddy_vl", "plate_vl"}));
    EXPECT_NEAR(vi.second, 3.0, 2.5 * kFrame);
    EXPECT_EQ(sortAll(Lang::ENG).first, (Words{"can_eng", "teddy_eng", "plate_eng"}));
    // Without a word to speak, the drops must still count and the game must end at the same time.
    const auto indo = sortAll(Lang::INDO);
    EXPECT_EQ(indo.first, Words{});
    EXPECT_NEAR(indo.second, 3.0, 2.5 * kFrame);
}

// Three ways a level cannot be played: level 2 has a record numbered 0, level 3 names a key the
// library lacks, and level 7 lies beyond the set of three. All of them start, log their reason and
// end within a frame.
TEST(C7, LevelsThatCannotBePlayedEndAtSetupGame) {
    for (auto [level, line] :
         {std::pair{2, "Chua co data level nay"}, {3, "1 No Sprite Next Game"}, {7, "Out Level"}}) {
        SCOPED_TRACE(level);
        C7Run run;
        ASSERT_TRUE(run.h.start(level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_NEAR(run.h.doneTime(), 0, kFrame);
        EXPECT_TRUE(run.h.logged(line)) << run.h.logText();
        // Silence shows that the objects did not begin to appear.
        EXPECT_EQ(run.h.soundCount(kAppear), 0);
    }
}

} // namespace
} // namespace kibo

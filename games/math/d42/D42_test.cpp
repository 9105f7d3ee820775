/*
 * Plays D42 through the game harness with simulated presses, moves and frames, and checks wagon
 * positions, sounds and timing. D42Run sets up one game with its word sounds; play starts a level
 * and waits for the lock to open, and dropAt performs a whole drag. The tests go from the layout
 * through right and wrong drops and the lock to the departure and the records that are refused.
 * Expected times follow from the waits in D42GameController and the 0.5 s moves of D42Toa.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d42/D42GameController.h"
#include "games/math/d42/D42Toa.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;

// 1: places 2 and 4 empty; 2: two empty places want "2"; 3: an option with a space; 4: four numbers only.
constexpr const char* kLevels = R"({"data": [
    {"dayso": "1,2,3,4,5", "phuongan": "2,4,6", "dapan": "2,4"},
    {"dayso": "1,2,2,4,5", "phuongan": "2,2,3", "dapan": "2"},
    {"dayso": "1,2,3,4,5", "phuongan": "2, 4,4", "dapan": "2,4"},
    {"dayso": "1,2,3,4", "phuongan": "2", "dapan": "2"}]})";

GameHarnessOptions options() {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::D42});
    o.templateParams = {{"departure", "train-off"}, {"appearSounds", {"appear"}}};
    return o;
}

// One game on the levels above. Words exist for "2" and "4", the numbers missing from the first
// level; `allWords` false leaves out "4", to show that play does not depend on it.
struct D42Run {
    explicit D42Run(bool allWords = true) : h(GAME_TYPE::D42, kLevels, options()) {
        for (const char* n : {"2", "4"}) {
            if (!allWords && std::string(n) == "4") continue;
            testing::FakeLibraryItem word;
            word.key = std::string(n) + "_vl";
            word.wordSoundVIName = std::string("number") + n;
            h.addLibraryItem(word);
        }
    }
    D42GameController* game() const { return h.controller<D42GameController>(); }
    void play(int level = 1) {
        ASSERT_TRUE(h.start(level));
        // The lock opens 1 s after the layout, so 3 s leaves room to spare.
        ASSERT_TRUE(h.runUntil([&] { return game()->toaIsAble; }, 3));
    }
    engine::GameObject* place(int n) const { return h.find("Train/Pos" + std::to_string(n)); }
    // The k-th loose wagon (0-based) showing `number`.
    engine::GameObject* loose(const std::string& number, int k = 0) const {
        for (const auto& w : game()->toas) {
            const D42Toa* toa = w->getComponent<D42Toa>();
            // `k` is counted down only for wagons that pass the other tests. A placed wagon keeps
            // `isDrag` and is skipped, so asking for the same number again gives the next one.
            if (w->activeSelf() && toa->isAble && !toa->isDrag && toa->data == number && k-- == 0)
                return w.get();
        }
        return nullptr;
    }
    // Drag a wagon, letting go at `to`.
    void dropAt(engine::GameObject* wagon, Vec3 to) {
        // A frame follows every input, so that the press, both moves and the release are handled
        // one at a time; a whole drop takes four frames.
        const Vec3 from = wagon->transform().position();
        h.press(from);
        h.frames(1);
        h.moveTo(from + Vec3{0, 0.6f, 0});
        h.frames(1);
        h.moveTo(to);
        h.frames(1);
        h.release(to);
        h.frames(1);
    }
    int rights() const { return h.soundCount(GameHarness::kCorrectSound); }
    int wrongs() const { return h.soundCount(GameHarness::kIncorrectSound); }
    GameHarness h;
};

TEST(D42, FixedWagonsStandInTheTrainAndTheOptionsInTheLoosePlaces) {
    D42Run run;
    // Uses start and not play, because the state before the plates grow is what is tested here.
    ASSERT_TRUE(run.h.start(1));
    std::multiset<std::string> loose;
    for (const auto& w : run.game()->toas) {
        if (!w->activeSelf()) continue;
        const D42Toa* toa = w->getComponent<D42Toa>();
        const engine::GameObject* num = w->findChild("Num");
        EXPECT_EQ(num->findChild("txt")->getComponent<engine::TextRenderer>()->text(), toa->data);
        if (toa->isAble) {
            loose.insert(toa->data);
            EXPECT_EQ(w->parent()->name().rfind("sPos", 0), 0u);
            EXPECT_EQ(num->transform().localScale().x, 0.0f) << "the plate grows later";
        } else {
            // Holds for this level because its numbers run from 1 to 5 in order, so each number
            // equals its place.
            EXPECT_EQ(w->parent()->name(), "Pos" + toa->data);
            EXPECT_EQ(num->transform().localScale().x, 1.0f);
        }
    }
    EXPECT_EQ(loose, (std::multiset<std::string>{"2", "4", "6"}));
    for (int n : {2, 4})
        EXPECT_EQ(run.place(n)->childCount(), 0);
    EXPECT_FALSE(run.game()->toaIsAble);
    // 0.5 s before the plates and 0.5 s while they grow; the extra frame allows for rounding to
    // whole frames.
    run.h.advance(1.0 + kFrame);
    EXPECT_TRUE(run.game()->toaIsAble) << "1 s after SetupGame";
    EXPECT_EQ(run.h.soundCount("appear"), 1);
}

// Each case starts a fresh game and changes one thing about the drop. Offsets of 0.45 lie within
// the limit of 0.5 and 0.52 lies outside; the other drops are dead centre, so there the number or
// the filled place decides.
TEST(D42, AWagonFitsOnlyAnEmptyPlaceOfItsNumberWithinHalfAUnit) {
    struct Case {
        const char* what;
        const char* number;
        int place;
        Vec3 off; // from the place's centre
        bool right;
    };
    const Case cases[] = {
        {"its own place", "2", 2, {0.45f, -0.45f, 0}, true},
        {"just too far on x", "2", 2, {0.52f, 0, 0}, false},
        {"another empty place", "2", 4, {}, false},
        {"a number not missing", "6", 2, {}, false},
        {"near a filled place", "2", 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D42Run run;
        run.play();
        engine::GameObject* wagon = run.loose(c.number);
        engine::GameObject* home = wagon->parent();
        run.dropAt(wagon, run.place(c.place)->transform().position() + c.off);
        EXPECT_EQ(run.rights(), c.right ? 1 : 0);
        EXPECT_EQ(run.wrongs(), c.right ? 0 : 1);
        // Longer than the 0.5 s move, so the wagon is at rest and the lock is free after a wrong
        // drop as well.
        run.h.advance(0.6);
        EXPECT_EQ(wagon->parent(), c.right ? run.place(c.place) : home);
        EXPECT_NEAR(wagon->transform().localPosition().xy().length(), 0, 1e-4);
        EXPECT_TRUE(run.game()->toaIsAble);
        EXPECT_EQ(wagon->getComponent<engine::Collider>()->isEnabled(), !c.right);
    }
}

// A tap ends in the same release as a drag. The loose row lies 3.8 below the train, so no place is
// within reach and the wagon settles where it already was.
TEST(D42, APressWithoutMovingIsAWrongDropAndTheWagonStays) {
    D42Run run;
    run.play();
    engine::GameObject* wagon = run.loose("2");
    const Vec3 at = wagon->transform().position();
    run.h.tap(wagon);
    EXPECT_EQ(run.wrongs(), 1);
    run.h.advance(0.6);
    EXPECT_NEAR((wagon->transform().position() - at).length(), 0, 1e-4);
}

TEST(D42, OneWagonAtATimeAndASettlingWagonTakesNoInput) {
    D42Run run;
    run.play();
    engine::GameObject* held = run.loose("6");
    engine::GameObject* other = run.loose("2");
    const Vec3 otherAt = other->transform().position();
    run.h.press(held->transform().position());
    run.h.frames(1);
    EXPECT_FALSE(run.game()->toaIsAble);
    // Released where it was pressed, this counts as the one wrong drop expected below and starts
    // the 0.5 s of settling.
    run.h.release(held->transform().position());
    run.h.frames(1);
    // "6" settles back for 0.5 s: neither it nor another wagon can be taken meanwhile.
    run.dropAt(other, run.place(2)->transform().position());
    // The two attempts take eight frames, about 0.13 s, so both fall within the settling time.
    run.dropAt(held, run.place(2)->transform().position());
    EXPECT_EQ(run.rights(), 0);
    EXPECT_EQ(run.wrongs(), 1);
    EXPECT_NEAR((other->transform().position() - otherAt).length(), 0, 1e-4);
    // Together with the frames already run, this passes the end of the settling.
    run.h.advance(0.5);
    EXPECT_TRUE(run.game()->toaIsAble);
    run.dropAt(other, run.place(2)->transform().position());
    EXPECT_EQ(run.rights(), 1) << "taken again once settled";
}

TEST(D42, TwoPlacesOfOneNumberTakeEitherWagonAndAnOptionWithASpaceNeverFits) {
    {
        D42Run run;
        run.play(2);
        // Place 3 is filled first, to show that the wagons are not tied to an order. The next
        // loose("2") returns the other wagon, since this one is now placed.
        run.dropAt(run.loose("2"), run.place(3)->transform().position());
        run.dropAt(run.loose("2"), run.place(2)->transform().position());
        EXPECT_EQ(run.rights(), 2);
    }
    D42Run spaced;
    spaced.play(3);
    spaced.dropAt(spaced.loose(" 4"), spaced.place(4)->transform().position());
    EXPECT_EQ(spaced.wrongs(), 1);
    // The lock stays closed while " 4" settles back; without this wait the next press would be
    // refused.
    spaced.h.advance(0.6);
    spaced.dropAt(spaced.loose("4"), spaced.place(4)->transform().position());
    EXPECT_EQ(spaced.rights(), 1);
}

// Runs with and without a word for "4", because the departure must come at the same time either
// way. The 5.5 s are the 1 s pause and the 4.5 s of bobbing.
TEST(D42, TheFifthPlaceSendsTheTrainOffAndTheGameEnds5Point5SecondsLater) {
    for (bool allWords : {true, false}) {
        SCOPED_TRACE(allWords ? "every word" : "no word for 4");
        D42Run run(allWords);
        run.play();
        run.dropAt(run.loose("2"), run.place(2)->transform().position());
        // Shorter than the first wagon's 0.5 s slide: after a right drop the lock is free at once,
        // so the second drag need not wait.
        run.h.advance(0.2);
        run.dropAt(run.loose("4"), run.place(4)->transform().position());
        const double last = run.h.now();
        EXPECT_FALSE(run.game()->toaIsAble);
        ASSERT_TRUE(run.h.runUntilDone(10));
        // `last` is read a frame after the release, which the tolerance of 2.5 frames takes in.
        EXPECT_NEAR(run.h.doneAt() - last, 5.5, 2.5 * kFrame);
        const auto rights = run.h.soundTimes(GameHarness::kCorrectSound);
        ASSERT_EQ(rights.size(), 2u);
        const auto two = run.h.soundTimes("number2");
        ASSERT_EQ(two.size(), 1u);
        EXPECT_NEAR(two[0] - rights[0], 0.75, 1.5 * kFrame);
        EXPECT_EQ(run.h.soundCount("number4"), allWords ? 1 : 0);
        EXPECT_EQ(run.h.soundCount("train-off"), 1);
        const engine::GameObject* train = run.h.find("Train");
        // The drive leads from 0.9 to -14.1 but is still under way at the end, so only a bound is
        // checked.
        EXPECT_LT(train->transform().localPosition().x, -5) << "driving off";
    }
}

// Level 4 has four numbers instead of five, and level 9 lies beyond the four records. Both must
// end at once and not wait for a train that cannot be filled.
TEST(D42, ARecordThatDoesNotFitTheTrainEndsAtSetupGame) {
    for (int level : {4, 9}) {
        SCOPED_TRACE(level);
        D42Run run;
        ASSERT_TRUE(run.h.start(level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_NEAR(run.h.doneTime(), 0, kFrame);
    }
}

} // namespace
} // namespace kibo

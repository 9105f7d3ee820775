/*
 * Plays levels of D43 and D44 through simulated touches and checks where pictures land, which
 * presses count, when sounds and hints come and when a level ends. Each test makes a NumberRun,
 * which wraps one record in JSON, fills the fake library and sets up the harness; play() then
 * carries it to the moment pictures can be dragged. Its helpers hide the difference between the
 * two object trees, so tests name the containers 0 and 1. Tests step time themselves with frames,
 * advance and runUntil, and compare moments within a few hundredths of a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Skeleton.h"
#include "framework/games/SlotContainer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d43/D43But.h"
#include "games/math/d43/D43GameController.h"
#include "games/math/d43/D44GameController.h"
#include "games/math/d43/NumberButton.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr double kTutorial = 10;

GameHarnessOptions optionsFor(GAME_TYPE type, uint64_t seed) {
    GameHarnessOptions o;
    o.seed = seed;
    o.tutorialLength = kTutorial;
    o.games = registerGames({type});
    // One set serves both games: D43's template reads "truck" and "basket", D44's reads "boat" and
    // "sea". The clips for arriving and leaving are not named.
    o.templateParams = {{"background", "bg"}, {"truck", "truck"}, {"basket", "basket"},
                        {"boat", "boat"},     {"sea", "sea"},     {"button", "button"},
                        {"hand", "hand"},     {"pickUp", "pick"}, {"appearSounds", {"appear"}}};
    return o;
}

// One level of D43 or D44 from its counts; the library holds "apple" and the number words 0..12 unless
// told otherwise.
struct NumberRun {
    // `picture` false keeps "apple" in the library but without an image, which makes the level
    // unplayable. `words` false leaves out every number word, and the level still plays.
    NumberRun(GAME_TYPE type, const std::string& record, uint64_t seed = 12345, bool picture = true,
              bool words = true)
        : json(R"({"data": [)" + record + "]}"), h(type, std::string_view(json), optionsFor(type, seed)) {
        testing::FakeLibraryItem apple;
        apple.key = "apple";
        apple.image = picture;
        h.addLibraryItem(apple);
        for (int n = 0; words && n <= 12; ++n) {
            testing::FakeLibraryItem word;
            word.key = std::to_string(n) + "_vl";
            // The name the tests listen for: 3 to make is heard as "number3", though its library
            // key is "3_vl".
            word.wordSoundVIName = "number" + std::to_string(n);
            word.wordSoundEng = 0;
            h.addLibraryItem(word);
        }
    }
    MakeNumberController* game() const { return h.controller<MakeNumberController>(); }
    // Start and wait until play opens.
    void play() {
        // A failed ASSERT returns from play() alone; the calling test carries on after it.
        ASSERT_TRUE(h.start(1));
        // Ten seconds covers D43's longest arrival: 12 pictures in each container take 2 + 12 *
        // 0.25 + 0.25 + 12 * 0.25 + 0.25 = 8.5 s.
        ASSERT_TRUE(h.runUntil([&] { return game()->itemIsAble; }, 10));
    }
    // The slot holders of the two containers: [0] where the pictures start in D43's truck or D44's boat,
    // [1] the basket or the sea.
    engine::GameObject* holder(int i) const {
        if (auto* d43 = h.controller<D43GameController>()) return i == 0 ? d43->truck.get() : d43->gio.get();
        auto* d44 = h.controller<D44GameController>();
        engine::GameObject* c = i == 0 ? d44->boat.get() : d44->seaField.get();
        return c->findChild("ani")->findChild("bf");
    }
    // The object that carries the collider, and so the place to aim a drop at. In D43 it is also
    // the slot holder; in D44 the holder lies two levels below it.
    engine::GameObject* container(int i) const {
        if (auto* d43 = h.controller<D43GameController>()) return i == 0 ? d43->truck.get() : d43->gio.get();
        auto* d44 = h.controller<D44GameController>();
        return i == 0 ? d44->boat.get() : d44->seaField.get();
    }
    // The item in the first filled slot of holder i.
    engine::GameObject* itemIn(int i) const {
        for (engine::GameObject* slot : slotsOf(*holder(i)))
            if (slot->childCount() > 0) return slot->child(0);
        // dragTo reads the item's transform at once, so move() needs at least one picture in
        // `from`.
        return nullptr;
    }
    // Drag `item` to a point, let go there, and let it settle.
    void dragTo(engine::GameObject* item, Vec3 to) {
        // Copied before the press, because the item moves during the drag while the path has to
        // keep its start.
        const Vec3 from = item->transform().position();
        h.press(from);
        h.frames(1);
        for (int i = 1; i <= 6; ++i) {
            // The float divisor matters: i / 6 in whole numbers would stay 0 until the last step
            // and turn the drag into one jump.
            h.moveTo(from + (to - from) * (i / 6.0f));
            h.frames(1);
        }
        h.release(to);
        h.frames(1);
        // Time for the picture to reach its slot and for the gate to open again; the first test
        // checks both right after this call.
        h.advance(0.6);
    }
    void move(int from, int to) { dragTo(itemIn(from), container(to)->transform().position()); }
    void press() {
        h.tap(h.find("But"));
        h.frames(1);
    }
    int count(int i) const { return filledSlots(*holder(i)); }
    // Has to stay declared before `h`: members are built in this order, and `h` is constructed
    // from a view into this string.
    std::string json;
    GameHarness h;
};

// The basket starts with 1 and needs 2 more; the truck brings 3 plus 1 to 3 extra, so 4 to 6.
constexpr const char* kD43Level = R"({"keyImg": "apple", "coSan": 1, "max": 3})";
// The boat starts with 5, so 2 have to go into the sea to leave 3.
constexpr const char* kD44Level = R"({"keyImg": "apple", "coSan": 5, "max": 3})";

TEST(MakeNumber, ADropTakesTheFirstFreeSlotOfTheOtherContainerAndAnythingElseGoesBack) {
    struct Case {
        const char* what;
        const char* record;
        int from;   // the container the picture is taken from
        int to;     // dropped on this container, or -1 away from both
        bool lands; // it lands in `to`, else back in its own slot
    };
    // The record with 12 and 12 is the largest that D43's fitsScene accepts. It fills all the
    // basket's slots, so a drop there finds none free.
    const Case cases[] = {
        {"truck to a basket with free slots", kD43Level, 0, 1, true},
        {"over nothing", kD43Level, 0, -1, false},
        {"back over its own container", kD43Level, 0, 0, false},
        {"into a full basket", R"({"keyImg": "apple", "coSan": 12, "max": 12})", 0, 1, false},
        {"boat to the sea", kD44Level, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The std::string makes this compare the text; two bare `const char*` would compare
        // addresses.
        NumberRun run(std::string(c.record) == kD44Level ? GAME_TYPE::D44 : GAME_TYPE::D43, c.record);
        run.play();
        engine::GameObject* item = run.itemIn(c.from);
        engine::GameObject* slot = item->parent();
        const int before[] = {run.count(0), run.count(1)};
        // Looked up before the drag, because afterwards the picture itself fills that slot.
        engine::GameObject* expected = c.lands ? firstFreeSlot(*run.holder(c.to)) : nullptr;
        // The point 0, 4 lies above both of D43's containers: the truck's box ends at y 1.9 and
        // the basket's at 0.6.
        run.dragTo(item, c.to < 0 ? Vec3{0, 4, 0} : run.container(c.to)->transform().position());
        EXPECT_TRUE(run.game()->itemIsAble) << "the gate opens again";
        if (c.lands) {
            EXPECT_EQ(item->parent(), expected) << "the first free slot";
            EXPECT_EQ(run.count(c.to), before[c.to] + 1);
            EXPECT_EQ(run.count(c.from), before[c.from] - 1);
        } else {
            EXPECT_EQ(item->parent(), slot);
            EXPECT_EQ(run.count(0), before[0]);
            EXPECT_EQ(run.count(1), before[1]);
        }
        EXPECT_NEAR(item->transform().localPosition().xy().length(), 0, 1e-4) << "in its slot";
    }
}

TEST(MakeNumber, APictureTakenAgainOverItsNewContainerStaysThere) {
    // The drop target of the last drop is not kept: a release over the basket that now holds the picture
    // sends it back to its slot there, never into the truck it last touched.
    NumberRun run(GAME_TYPE::D43, kD43Level);
    run.play();
    engine::GameObject* item = run.itemIn(0);
    run.dragTo(item, run.container(1)->transform().position());
    engine::GameObject* slot = item->parent();
    run.dragTo(item, slot->transform().position() + Vec3{0.2f, 0.2f, 0});
    EXPECT_EQ(item->parent(), slot);
    // One from the level and one from the first drag; the second drag adds nothing.
    EXPECT_EQ(run.count(1), 2);
}

TEST(MakeNumber, D43WrongCountFirstThenOneBackAndTheRightPressEnds) {
    NumberRun run(GAME_TYPE::D43, kD43Level);
    run.play();
    const int truck = run.count(0);
    EXPECT_EQ(run.count(1), 1);
    // Three moves bring the basket from 1 to 4, one too many for `max` 3. Moving one back later
    // makes it right, and leaves the truck 3 - 1 = 2 short of its start.
    for (int i = 0; i < 3; ++i)
        run.move(0, 1);
    run.press();
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    EXPECT_EQ(run.count(1), 4) << "the items stay";
    run.h.advance(0.6);
    run.move(1, 0);
    EXPECT_EQ(run.count(0), truck - 2);
    run.press();
    ASSERT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    const double pressed = run.h.soundTimes(GameHarness::kCorrectSound)[0];
    EXPECT_TRUE(run.h.controller<D43GameController>()->but->stop);
    // Later presses and picks are ignored.
    run.h.advance(0.6);
    // More than half a second after the right press, so the button's own pause is not what keeps
    // this one silent.
    run.press();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    ASSERT_TRUE(run.h.runUntilDone(10));
    const auto words = run.h.soundTimes("number3");
    ASSERT_EQ(words.size(), 2u) << "before the tutorial ends and after the right press";
    auto heardAt = [&](double t) {
        // Matches either of the two sounds, so the test does not depend on which of the words
        // comes first.
        return std::any_of(words.begin(), words.end(),
                           [&](double w) { return std::abs(w - t) < 1.5 * kFrame; });
    };
    EXPECT_TRUE(heardAt(run.h.setupGameAt() + kTutorial - 0.5)) << "0.5 s before the tutorial ends";
    EXPECT_TRUE(heardAt(pressed + 0.75)) << "0.75 s after the right press";
    // The 0.75 s before the word plus the 4 s after it.
    EXPECT_NEAR(run.h.doneAt() - pressed, 4.75, 2.5 * kFrame);
}

TEST(MakeNumber, TheButtonIsIgnoredDuringTheArrivalDuringADragAndWithinHalfASecondOfAPress) {
    // `coSan` equals `max`, so the basket holds the right number without a single move.
    NumberRun run(GAME_TYPE::D43, R"({"keyImg": "apple", "coSan": 3, "max": 3})");
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(2.5); // pictures still appearing
    run.press();
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0) << "during the arrival";
    ASSERT_TRUE(run.h.runUntil([&] { return run.game()->itemIsAble; }, 10));
    // During a drag the gate is closed.
    engine::GameObject* item = run.itemIn(0);
    run.h.press(item->transform().position());
    run.h.frames(1);
    run.h.moveTo(item->transform().position() + Vec3{0.5f, 0.5f, 0});
    run.h.frames(1);
    EXPECT_FALSE(run.game()->itemIsAble);
    run.h.release(item->transform().position());
    run.h.advance(0.6);
    // Two presses 0.3 s apart count once.
    run.h.controller<D43GameController>()->CorrectNum = 4; // make the first press wrong
    // A wrong press leaves the level open, so its sound can be counted again; a right one would
    // close the gate for good.
    run.press();
    run.h.advance(0.3);
    run.press();
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    run.h.advance(0.3);
    // This is 0.6 s after the first press but only 0.3 s after the ignored one, so an ignored
    // press must not start the pause anew.
    run.press();
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 2) << "taken again after 0.5 s";
}

TEST(MakeNumber, D43HandHintEndsAtTheFirstPickUp) {
    NumberRun run(GAME_TYPE::D43, kD43Level);
    run.play();
    engine::GameObject* tay = run.h.controller<D43GameController>()->tay.get();
    // Longer than two of the hand's one-second sweeps, which shows that the hint repeats while
    // nothing is picked up.
    run.h.advance(2.5);
    EXPECT_TRUE(tay->activeSelf());
    run.move(0, 1);
    EXPECT_FALSE(tay->activeSelf());
    // Enough for the sweep under way at the pick-up to end and for a further one to show if the
    // routine had gone on.
    run.h.advance(3);
    EXPECT_FALSE(tay->activeSelf()) << "for the rest of the level";
}

TEST(MakeNumber, D43WithElevenToMakeTheTruckHoldsTwelve) {
    // Several seeds, because the number of extra pictures is random: 11 plus 1, 2 or 3 has to come
    // out as 12 each time.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        NumberRun run(GAME_TYPE::D43, R"({"keyImg": "apple", "coSan": 0, "max": 11})", seed);
        run.play();
        EXPECT_EQ(run.count(0), 12) << seed;
    }
}

TEST(MakeNumber, D44HintReturnsAfterFiveIdleSecondsAndAnyPressRestartsTheCount) {
    NumberRun run(GAME_TYPE::D44, kD44Level);
    run.play();
    engine::GameObject* tay = run.h.controller<D44GameController>()->tay.get();
    // Play has just opened and the hand is already showing, so this stands for the start of the
    // first hint.
    const double open = run.h.now();
    EXPECT_TRUE(tay->activeSelf());
    run.move(0, 1);
    EXPECT_TRUE(tay->activeSelf()) << "a pick-up does not hide it";
    run.h.runUntil([&] { return !tay->activeSelf(); }, 6);
    EXPECT_NEAR(run.h.now() - open, 4, 0.05) << "two sweeps of 2 s";
    run.h.runUntil([&] { return tay->activeSelf(); }, 10);
    EXPECT_NEAR(run.h.now() - open, 5, 0.05) << "5 s after the first hint began";
    run.h.runUntil([&] { return !tay->activeSelf(); }, 6);
    // A tap anywhere restarts the count: 4 s later no hint, 5 s after the tap one.
    run.h.advance(2);
    // An empty spot: the boat's box ends at y 3 and the button is far to the right, so the tap
    // hits neither.
    run.h.tapAt({0, 4.5f, 0});
    const double tapped = run.h.now();
    run.h.runUntil([&] { return tay->activeSelf(); }, 10);
    EXPECT_NEAR(run.h.now() - tapped, 5, 0.05);
}

TEST(MakeNumber, D44BoatSailsInAtHalfSpeedAndEndsAfterItsWord) {
    for (bool words : {true, false}) {
        SCOPED_TRACE(words ? "with the word" : "without it");
        NumberRun run(GAME_TYPE::D44, kD44Level, 12345, true, words);
        ASSERT_TRUE(run.h.start(1));
        auto* figure = run.container(0)->findChild("ani")->getComponent<engine::SkeletonAnimation>();
        EXPECT_FLOAT_EQ(figure->timeScale(), 0.5f);
        ASSERT_EQ(figure->queue().size(), 1u);
        ASSERT_TRUE(run.h.runUntil([&] { return run.game()->itemIsAble; }, 10));
        EXPECT_FLOAT_EQ(figure->timeScale(), 1.0f);
        EXPECT_EQ(run.count(0), 5);
        // Two moves leave 3 of the boat's 5, equal to `max`. D44 judges what stays in the boat,
        // where D43 judges what is in the basket.
        run.move(0, 1);
        run.move(0, 1);
        run.press();
        ASSERT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        const double pressed = run.h.soundTimes(GameHarness::kCorrectSound)[0];
        ASSERT_TRUE(run.h.runUntilDone(15));
        // Playing the word makes the ending one second longer; without it the level still ends by
        // itself.
        EXPECT_NEAR(run.h.doneAt() - pressed, words ? 7.0 : 6.0, 2.5 * kFrame);
    }
}

TEST(MakeNumber, LevelsWithoutTheirPictureOrThatTheSceneCannotHoldEndAtSetupGame) {
    struct Case {
        const char* what;
        GAME_TYPE type;
        const char* record;
        bool picture;
        const char* logged;
    };
    // Each row breaks one condition: an unknown key, too many pictures for the basket, an item
    // without an image, or a number above what the boat starts with. For an unknown key the two
    // games log different texts.
    const Case cases[] = {
        {"D43 no picture", GAME_TYPE::D43, R"({"keyImg": "ghost", "coSan": 1, "max": 3})", true,
         "Item don't have image!"},
        {"D43 more in the basket than it holds", GAME_TYPE::D43,
         R"({"keyImg": "apple", "coSan": 13, "max": 3})", true, "coSan 13"},
        {"D44 no item", GAME_TYPE::D44, R"({"keyImg": "ghost", "coSan": 5, "max": 3})", true,
         "Not Found Item!"},
        {"D44 an item without a picture", GAME_TYPE::D44, kD44Level, false, "Item don't have image!"},
        {"D44 more to make than the boat holds", GAME_TYPE::D44,
         R"({"keyImg": "apple", "coSan": 3, "max": 4})", true, "max 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberRun run(c.type, c.record, 12345, c.picture);
        ASSERT_TRUE(run.h.start(1));
        // One second is shorter than the truck's two-second arrival, so the level has to end
        // without waiting for it.
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_NEAR(run.h.doneTime(), 0, kFrame);
        EXPECT_TRUE(run.h.logged(c.logged)) << run.h.logText();
    }
}

} // namespace
} // namespace kibo

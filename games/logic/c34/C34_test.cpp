/*
 * Plays the pattern gap through the game harness, with a fake library and simulated time and
 * touches. C34Run holds one level set and its harness; play() starts level 1 and waits until the
 * pieces open, and touch() then acts as the child's finger. The tests cover the dealing of
 * pictures, the closed time before the show ends, the line between tap and drag, right and wrong
 * answers with their timing, and levels that must end unplayed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c34/C34Controller.h"
#include "games/logic/c34/C34OnClick.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Times are compared with a tolerance of two such frames, as events land on frame boundaries.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kPop = "c34-pop";
// The fetch, a frame, and six slots popping in (one of them without a wait).
constexpr double kUntilOpen = 0.2 + 5 * 0.45 + 0.1;

struct Record {
    int level;
    const char* rules;
    std::vector<std::string> items;
};

// Wraps the records in the "data" array that the level set is read from.
engine::Json levelsOf(const std::vector<Record>& records) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const Record& r : records)
        set["data"].push_back({{"level", r.level}, {"rules", r.rules}, {"items", r.items}});
    return set;
}

// The seed decides the hidden slot, the dealt pictures and the swaps, so a fixed seed repeats the
// same round.
GameHarnessOptions optionsFor(uint64_t seed = 12345, double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::C34});
    o.seed = seed;
    o.introLength = intro;
    o.templateParams = {{"backgrounds", {"c34-bg"}},
                        {"slot", "c34-slot"},
                        {"hole", "c34-hole"},
                        {"piece", "c34-piece"},
                        {"popSounds", {kPop}}};
    return o;
}

void serve(GameHarness& h) {
    for (const char* key : {"cat", "dog", "sun", "car"}) {
        testing::FakeLibraryItem item;
        item.key = key;
        item.imageName = key;
        h.addLibraryItem(item);
    }
    // A second key whose image is also named "cat", for the level in which two keys share one
    // picture.
    testing::FakeLibraryItem kitty;
    kitty.key = "kitty";
    kitty.imageName = "cat";
    h.addLibraryItem(kitty);
}

// "car" is in the keys but not in the rules: it can turn up on a wrong piece, never in the
// pattern.
const std::vector<Record> kOneLevel = {{1, "123123", {"cat", "dog", "sun", "car"}}};

struct C34Run {
    explicit C34Run(const std::vector<Record>& records = kOneLevel, GameHarnessOptions o = optionsFor())
        : set(levelsOf(records)), h(GAME_TYPE::C34, set, o) {
        serve(h);
    }
    C34Controller* game() const { return h.controller<C34Controller>(); }
    static std::string pictureOf(const engine::GameObject* obj) { return obj->child(0)->name(); }
    // The first piece that is right, or the first that is wrong, as asked; null when there is
    // none. Pieces count as right by picture name, so call it only after the pictures are in.
    engine::GameObject* piece(bool right) const {
        for (const auto& p : game()->Answer)
            if (p->getComponent<C34OnClick>()->isRight() == right) return p.get();
        return nullptr;
    }
    Vec3 gap() const { return game()->RandGame->transform().position(); }
    bool touchable(const engine::GameObject* p) const {
        return p->getComponent<engine::Collider>()->isEnabled();
    }
    // A failed ASSERT returns from this function only, so the calling test still goes on.
    void play() {
        ASSERT_TRUE(h.start(1));
        ASSERT_TRUE(h.runUntil([&] { return game()->piecesOpen(); }, 5));
    }
    // Press on the piece, move the finger through `path` (offsets from the press) and release at the last.
    void touch(engine::GameObject* p, const std::vector<Vec3>& path) {
        // Taken before the press, because a dragged piece moves and the offsets must keep one
        // origin.
        const Vec3 from = p->transform().position();
        h.press(from);
        h.frames(1);
        for (const Vec3& d : path) {
            h.moveTo(from + d);
            h.frames(1);
        }
        // An empty path releases where the press began, which makes the touch a tap.
        h.release(from + (path.empty() ? Vec3{} : path.back()));
        h.frames(1);
    }
    engine::Json set;
    GameHarness h;
};

TEST(C34, TheSlotsFollowTheRulesWithOneHiddenAndThePiecesShowThreeDistinctPicturesWithTheRightOne) {
    // Twelve seeds vary the hidden slot and the deal; the expectations hold for every draw.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        C34Run run(kOneLevel, optionsFor(seed));
        run.play();
        C34Controller* game = run.game();
        const char* expected[] = {"cat", "dog", "sun"};
        int hidden = 0;
        for (size_t k = 0; k < game->Items.size(); ++k) {
            // The rules "123123" repeat cat, dog, sun, so slot k shows picture k % 3. The hidden
            // slot is checked too, as its picture is set although it is inactive.
            EXPECT_EQ(C34Run::pictureOf(game->Items[k].get()), expected[k % 3]);
            hidden += !game->Items[k]->activeSelf();
        }
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(game->RandGame->activeSelf());
        std::set<std::string> shown;
        int right = 0;
        for (const auto& p : game->Answer) {
            shown.insert(C34Run::pictureOf(p.get()));
            right += C34Run::pictureOf(p.get()) == C34Run::pictureOf(game->RandGame.get());
        }
        // Three different names and exactly one match with the gap: no picture is dealt twice, and
        // the answer is there.
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(right, 1);
    }
}

TEST(C34, NoPieceTakesATouchBeforeTheShowHasRecordedThePlaces) {
    C34Run run(kOneLevel, optionsFor(12345, /*intro=*/3));
    ASSERT_TRUE(run.h.create(1));
    // One second into a three-second intro, so these touches come before SetupGame has run.
    run.h.advance(1);
    for (const auto& p : run.game()->Answer)
        run.touch(p.get(), {{0.8f, 0, 0}, {2, 1, 0}});
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.isSetUp(); }, 5));
    run.h.advance(0.5); // the pictures are in, the show runs
    // The show alone lasts 2.25 s, so half a second after the set-up the pieces must still be
    // closed.
    ASSERT_FALSE(run.game()->piecesOpen());
    engine::GameObject* right = run.piece(true);
    // The swaps are done before the show starts, so this is already the place the show will
    // record.
    const Vec3 before = right->transform().position();
    run.touch(right, {});
    // A drag straight onto the gap would win if the piece took touches; neither it nor the tap
    // before may make a sound.
    run.touch(right, {run.gap() - before});
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    EXPECT_EQ(right->transform().position(), before);
    ASSERT_TRUE(run.h.runUntil([&] { return run.game()->piecesOpen(); }, 5));
    // The early touches must not have shifted the place the piece later returns to.
    EXPECT_EQ(right->getComponent<C34OnClick>()->oldPos, before.xy());
}

TEST(C34, ATouchIsATapUntilItGoesMoreThanHalfAUnitAwayOnEitherAxis) {
    struct Case {
        const char* what;
        std::vector<Vec3> path;
        bool drag;
    };
    // In the last case the finger ends 0.1 from its start, but it had passed 0.5 on the way, so
    // the touch stays a drag.
    const Case cases[] = {
        {"still", {}, false},
        {"just under 0.5 in x and in y", {{0.49f, -0.49f, 0}}, false},
        {"0.6 in x", {{0.6f, 0, 0}}, true},
        {"0.6 in y", {{0, 0.6f, 0}}, true},
        {"out and back", {{0.8f, 0, 0}, {0.1f, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C34Run run;
        run.play();
        // A wrong piece answers a tap and a drag with the same sound, so only its collider tells
        // the two apart.
        engine::GameObject* wrong = run.piece(false);
        run.touch(wrong, c.path);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
        // A wrong tap opens the piece again at once; a wrong drag only once it is home.
        EXPECT_EQ(run.touchable(wrong), !c.drag);
        // Long enough for the slower way home: a 0.1 s pause and a 1 s move make 1.1 s.
        run.h.advance(1.2);
        EXPECT_TRUE(run.touchable(wrong));
        EXPECT_EQ(wrong->transform().position().xy(), wrong->getComponent<C34OnClick>()->oldPos);
        // The resting turn of -110° reads as 360 - 110 = 250.
        EXPECT_NEAR(wrong->transform().eulerAngles().z, 250, 0.01f) << "back at rest";
        EXPECT_NEAR(wrong->child(0)->transform().localEulerAngles().z, 110, 0.01f);
    }
}

// Pointer points pass through the camera, so the edge itself is tested a hair inside it.
TEST(C34, ARightDropWithinHalfAUnitEndsTwoSecondsLaterAndOneFurtherGoesHome) {
    struct Case {
        float dx, dy;
        bool right;
    };
    // Each axis is tried on its own, just inside and clearly outside the tolerance of 0.5.
    for (Case c : {Case{0.49f, 0, true}, Case{0, -0.49f, true}, Case{0.6f, 0, false}, Case{0, 0.6f, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.dx) + ", " + ::testing::PrintToString(c.dy));
        C34Run run;
        run.play();
        engine::GameObject* right = run.piece(true);
        const Vec3 from = right->transform().position();
        const Vec3 to = run.gap() + Vec3{c.dx, c.dy, 0};
        // The halfway point makes the touch a drag before the finger reaches the gap.
        run.touch(right, {(to - from) * 0.5f, to - from});
        // touch() runs one frame after the release, so the drop happened a frame ago.
        const double dropped = run.h.now() - kFrame;
        if (!c.right) {
            EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
            run.h.advance(1.2);
            EXPECT_EQ(right->transform().position().xy(), right->getComponent<C34OnClick>()->oldPos);
            EXPECT_TRUE(run.touchable(right));
            continue;
        }
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        // The win closes all three pieces, not only the one that was dropped.
        for (const auto& p : run.game()->Answer)
            EXPECT_FALSE(run.touchable(p.get()));
        ASSERT_TRUE(run.h.runUntilDone(5));
        EXPECT_NEAR(run.h.doneAt() - dropped, 2.0, 2 * kFrame);
        // The piece was let go 0.49 off, so standing exactly on the gap shows that it snapped
        // there.
        EXPECT_EQ(right->transform().position(), run.gap());
        EXPECT_NEAR(right->transform().eulerAngles().z, 0, 0.01f) << "turned upright while dragged";
        // The fade takes 1 s and the end comes after 2 s, so the other pieces are fully clear by
        // now.
        EXPECT_FLOAT_EQ(run.piece(false)->getComponent<engine::SpriteRenderer>()->color().a, 0);
    }
}

TEST(C34, AWrongTapGoesHomeAndTheRightTapFliesIntoTheGapEndingFourSecondsLater) {
    C34Run run;
    run.play();
    // A wrong tap first shows that it does not use up the round: the right piece can still win
    // afterwards.
    run.touch(run.piece(false), {});
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
    engine::GameObject* right = run.piece(true);
    run.touch(right, {});
    const double tapped = run.h.now() - kFrame;
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    run.h.advance(0.9);
    // The flight starts 1 s after the tap, so at about 0.9 s the piece has not left its place.
    EXPECT_EQ(right->transform().position().xy(), right->getComponent<C34OnClick>()->oldPos);
    run.h.advance(1.2);
    // About 2.1 s after the tap, the 1 s pause and the 1 s flight are both over.
    EXPECT_EQ(right->transform().position(), run.gap());
    ASSERT_TRUE(run.h.runUntilDone(5));
    // The 1 s pause before take-off and the 3 s from take-off to the end add up to 4.
    EXPECT_NEAR(run.h.doneAt() - tapped, 4.0, 2 * kFrame);
}

TEST(C34, ALevelThatCannotBePlayedEndsAtSetupGameOrAtOnceWhenAPictureIsMissing) {
    struct Case {
        const char* what;
        std::vector<Record> records;
        int level;
        bool duringPlay; // ends when the fetch completes, not at SetupGame
        const char* log;
    };
    // Cases without a log text check only that the game ends, and when. The two that end during
    // play have valid rules and enough keys, so only the fetched pictures can stop them.
    const Case cases[] = {
        {"beyond the set", kOneLevel, 2, false, "Out Level"},
        {"level 0", {{0, "123123", {"cat", "dog", "sun"}}}, 1, false, "Chua co data level nay"},
        {"one record of two keys", {{1, "121212", {"cat", "dog"}}}, 1, false, nullptr},
        {"fewer rules than slots", {{1, "12312", {"cat", "dog", "sun"}}}, 1, false, nullptr},
        {"a digit past the key list", {{1, "123124", {"cat", "dog", "sun"}}}, 1, false, nullptr},
        {"a key the library lacks",
         {{1, "123123", {"cat", "ghost", "sun"}}},
         1,
         true,
         "1 No Sprite Next Game"},
        {"two keys sharing a picture",
         {{1, "123123", {"cat", "dog", "kitty"}}},
         1,
         true,
         "2 No Sprite Next Game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C34Run run(c.records);
        ASSERT_TRUE(run.h.start(c.level));
        // One second is shorter than the show, so a level that wrongly began to play would fail
        // here.
        ASSERT_TRUE(run.h.runUntilDone(1));
        // The level data is reported ready exactly once even for a level that cannot be played;
        // the end comes afterwards.
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        if (c.duringPlay) {
            EXPECT_GT(run.h.doneAt(), run.h.setupGameAt());
        } else {
            // The same instant, not merely close: SetupGame itself ends the game, without a fetch
            // or a wait.
            EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        }
        EXPECT_FALSE(run.game()->piecesOpen());
        if (c.log) {
            EXPECT_TRUE(run.h.logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo

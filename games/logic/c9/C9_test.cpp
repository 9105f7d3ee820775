/*
 * Plays the jigsaws C9 and C9Z in a test harness and checks how pieces are offered, snapped in,
 * locked and sized, which word ends the level, and which levels are refused. Each test builds a
 * C9Run, which prepares the harness and a library item before the test starts level 1. From then
 * on the test drags pieces with `place` or `solve` and moves the clock on with `advance`, so that
 * a piece has reached its slot before it is dragged or compared. Results are read from the board's
 * own fields and from the times of the sounds played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c9/C9Board.h"
#include "games/logic/c9/C9Piece.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::FakeLibraryItem;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Given to the template as its pickup clip and looked up again in the sound log, where each entry
// marks one offered piece.
constexpr const char* kPickup = "c9-pickup";
// An offered piece has reached its slot.
constexpr double kArrive = 0.55;

// The seed has a fixed default, so that anything the game draws from it comes out the same in each
// run. Only the game under test is registered.
GameHarnessOptions optionsFor(GAME_TYPE type, Lang lang = Lang::VI, uint64_t seed = 12345) {
    GameHarnessOptions o;
    o.lang = lang;
    o.seed = seed;
    o.games = registerGames({type});
    // The keys must be those the template builder reads: "backGrounds" is a list, the other two
    // are single names.
    o.templateParams = {{"backGrounds", {"c9-bg"}}, {"slot", "c9-slot"}, {"clipPickup", kPickup}};
    return o;
}

// A level set with one record, hence only level 1. The picture is given as a library key, so the
// item must be in the library for the level to be playable.
engine::Json c9Level(const char* nametype, const char* key = "cat") {
    return {{"data", engine::Json::array({{{"nametype", nametype}, {"keyname_img", key}}})}};
}

// A C9Z record names its picture and its end word itself and needs no library item. An empty
// `picture` makes a level that cannot be played.
engine::Json c9zLevel(const char* nametype, const char* picture = "c9z-duck") {
    return {
        {"data", engine::Json::array({{{"nametype", nametype}, {"img", picture}, {"clip", "duck_word"}}})}};
}

// One game with its harness. The constructor does not start it, so a test can still tell a failed
// start from a failed check.
struct C9Run {
    C9Run(GAME_TYPE type, const engine::Json& levels, Lang lang = Lang::VI, uint64_t seed = 12345)
        : h(type, levels, optionsFor(type, lang, seed)) {
        // "cat" is the default key of `c9Level`. The two sound names differ so that a test can
        // hear which language was chosen.
        FakeLibraryItem cat;
        cat.key = "cat";
        cat.wordSoundVIName = "cat_vl";
        cat.wordSoundEngName = "cat_eng";
        h.addLibraryItem(cat);
    }
    C9Board* game() const { return h.controller<C9Board>(); }
    // Null for a null object or one without the behaviour. `place` uses the result unchecked, so
    // it must be given a real piece.
    C9Piece* piece(const engine::GameObject* obj) const {
        return obj ? obj->getComponent<C9Piece>() : nullptr;
    }
    // World position, to be compared directly with a piece's world position; any `n` other than 1
    // means slot 2.
    Vec3 slot(int n) const {
        return (n == 1 ? game()->posPiece1 : game()->posPiece2)->transform().position();
    }
    // Drag a piece to its solved place shifted by `off`; returns the time of the release.
    double place(engine::GameObject* obj, Vec3 off = {0, 0, 0}) {
        // The target is in world space: an `off` of {0.49, 0, 0} lets the piece go 0.49 to the
        // right of its place.
        h.drag(obj, piece(obj)->correcttPos + off);
        return h.now();
    }
    // Place every offered piece in turn until none is left; the time of the last placement.
    double solve() {
        double last = 0;
        // Forty rounds are more than the 16 pieces of the largest cut need. If the game gets
        // stuck, the loop still ends and the caller's checks fail instead of the test hanging.
        for (int guard = 0; guard < 40 && game()->pieceDoneCount < game()->pieceCount; ++guard) {
            h.advance(kArrive);
            // Taking from slot 1 is enough, because the slot-2 piece moves up after each placement
            // until none is left.
            if (engine::GameObject* p = game()->piece1.get()) last = place(p);
        }
        return last;
    }
    GameHarness h;
};

TEST(C9, TwoByTwoOffersTwoPiecesRefillsTheSlotsAndEndsAfterTheWord) {
    C9Run run(GAME_TYPE::C9, c9Level("2x2"));
    ASSERT_TRUE(run.h.start(1));
    C9Board* game = run.game();
    EXPECT_EQ(game->pieceCount, 4);
    ASSERT_NE(game->piece1.get(), nullptr);
    // The second piece comes half a second after the first, so slot 2 is still empty right after
    // the start.
    EXPECT_EQ(game->piece2.get(), nullptr);
    run.h.advance(kArrive);
    ASSERT_NE(game->piece2.get(), nullptr);
    const std::vector<double> offers = run.h.soundTimes(kPickup);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_NEAR(offers[1] - offers[0], 0.5, 0.03);
    EXPECT_EQ(game->piece1->transform().position().xy(), run.slot(1).xy());
    EXPECT_FLOAT_EQ(game->piece1->transform().localScale().x, 0.5f);

    // Placing the slot-1 piece moves the slot-2 piece up in 0.25 s and brings a new one to slot 2.
    engine::GameObject* second = game->piece2.get();
    run.place(game->piece1.get());
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    // The board's reference changes at once, while the piece itself is still on its way; its
    // position is checked only after the move's 0.25 s.
    EXPECT_EQ(game->piece1.get(), second);
    run.h.advance(0.27);
    EXPECT_NEAR((second->transform().position() - run.slot(1)).length(), 0, 1e-3);
    ASSERT_NE(game->piece2.get(), nullptr);
    EXPECT_NE(game->piece2.get(), second);
    // The piece must also know its new slot, or it would go back to slot 2 after a wrong drop.
    EXPECT_EQ(run.piece(second)->idPos, 1);

    // Placing the slot-2 piece brings the last one to slot 2.
    run.h.advance(kArrive);
    engine::GameObject* third = game->piece2.get();
    run.place(third);
    run.h.advance(kArrive);
    ASSERT_NE(game->piece2.get(), nullptr);
    EXPECT_NE(game->piece2.get(), third);
    // Of four pieces, two were offered at the start and one after each of the two placements, so
    // none is waiting now.
    EXPECT_TRUE(game->undonePieces.empty());

    // With nothing left to refill from, this placement only moves the slot-2 piece up. That is why
    // the last piece is taken from `piece1` as well.
    run.place(game->piece1.get());
    run.h.advance(kArrive);
    const double last = run.place(game->piece1.get());
    EXPECT_EQ(game->piece1.get(), nullptr);
    EXPECT_EQ(game->piece2.get(), nullptr);
    ASSERT_TRUE(run.h.runUntilDone());
    const std::vector<double> words = run.h.soundTimes("cat_vl");
    ASSERT_EQ(words.size(), 1u);
    // Both times count from the last release: the word comes 2 s after it and the end 4 s after
    // it.
    EXPECT_NEAR(words[0] - last, 2.0, 0.05);
    EXPECT_NEAR(run.h.doneAt() - last, 4.0, 0.05);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 4);
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
}

// Each case plays a fresh game, so a piece already placed cannot affect the next one.
TEST(C9, APieceSnapsInOnlyWithinHalfAUnitOnEachAxis) {
    struct Case {
        Vec3 off;
        bool snaps;
    };
    // 0.5 plus a hair: the sum of a place and 0.5 in floats may land a rounding step short of 0.5 away.
    constexpr float kHalf = 0.5f + 1e-4f;
    // The first case is off by 0.49 on both axes, about 0.69 in a straight line, and still snaps:
    // the axes are judged separately, not by distance. In the failing cases one axis is enough to
    // refuse the piece.
    for (const Case& c : {Case{{0.49f, 0.49f, 0}, true}, Case{{-0.49f, 0.2f, 0}, true},
                          Case{{kHalf, 0, 0}, false}, Case{{0, -kHalf, 0}, false}, Case{{3, 0, 0}, false}}) {
        SCOPED_TRACE(std::to_string(c.off.x) + ", " + std::to_string(c.off.y));
        C9Run run(GAME_TYPE::C9, c9Level("2x2"));
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(kArrive);
        engine::GameObject* obj = run.game()->piece1.get();
        // Fetched before the drag, since `piece1` names another piece once this one is placed.
        C9Piece* p = run.piece(obj);
        run.place(obj, c.off);
        run.h.advance(kArrive);
        if (c.snaps) {
            EXPECT_EQ(run.game()->pieceDoneCount, 1);
            EXPECT_NEAR((obj->transform().position() - p->correcttPos).length(), 0, 1e-3);
            EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.0f);
            // With the collider off, a placed piece can no longer be picked up.
            EXPECT_FALSE(obj->getComponent<engine::Collider>()->isEnabled());
        } else {
            EXPECT_EQ(run.game()->pieceDoneCount, 0);
            EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
            // A refused piece returns to its slot at its slot size, ready for another try.
            EXPECT_NEAR((obj->transform().position() - run.slot(1)).length(), 0, 1e-3);
            EXPECT_FLOAT_EQ(obj->transform().localScale().x, 0.5f);
            EXPECT_EQ(run.game()->piece1.get(), obj) << "still offered in its slot";
        }
    }
}

// Uses nine pieces so that some are still waiting after two were offered and one was refilled: 9 -
// 3 = 6.
TEST(C9, PlacedAndWaitingPiecesCannotBeDragged) {
    C9Run run(GAME_TYPE::C9, c9Level("3x3"));
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(kArrive);
    engine::GameObject* placed = run.game()->piece1.get();
    run.place(placed);
    run.h.advance(kArrive);
    // Tries to pull the placed piece out to a slot; it must not leave its place.
    run.h.drag(placed, run.slot(2));
    run.h.advance(kArrive);
    EXPECT_NEAR((placed->transform().position() - run.piece(placed)->correcttPos).length(), 0, 1e-3);

    // A piece waiting to be offered lies at the waiting point with its collider off: dragged to its own
    // place it is neither counted nor taken from the waiting pieces.
    ASSERT_FALSE(run.game()->undonePieces.empty());
    engine::GameObject* waiting = run.game()->undonePieces.front().get();
    EXPECT_FALSE(waiting->getComponent<engine::Collider>()->isEnabled());
    const size_t before = run.game()->undonePieces.size();
    // Dropping it exactly on its own place is the strictest try: if the drag took hold, the piece
    // would snap in and be counted.
    run.place(waiting);
    run.h.advance(kArrive);
    EXPECT_EQ(run.game()->pieceDoneCount, 1);
    EXPECT_EQ(run.game()->undonePieces.size(), before);
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
}

// Uses C9Z, whose picture comes from the record, so the sprite name can be checked at the end.
TEST(C9, EachCutOffersItsPiecesAtItsSizeEachShowingItsPartOfThePicture) {
    struct Case {
        const char* cut;
        int pieces;
        float size;
    };
    // With an even cut, an offered piece spans a quarter of the picture's side in each case: 1/2 x
    // 0.5, 1/3 x 0.75 and 1/4 x 1.
    for (const Case& c : {Case{"2x2", 4, 0.5f}, Case{"3x3", 9, 0.75f}, Case{"4x4", 16, 1.0f}}) {
        SCOPED_TRACE(c.cut);
        C9Run run(GAME_TYPE::C9Z, c9zLevel(c.cut));
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(kArrive);
        C9Board* game = run.game();
        EXPECT_EQ(game->pieceCount, c.pieces);
        // Two pieces are in the slots by now and the rest wait: 2, 7 or 14.
        EXPECT_EQ(static_cast<int>(game->undonePieces.size()), c.pieces - 2);
        for (engine::GameObject* offered : {game->piece1.get(), game->piece2.get()}) {
            ASSERT_NE(offered, nullptr);
            EXPECT_FLOAT_EQ(offered->transform().localScale().x, c.size);
        }
        // Every piece carries a full-strength copy of the board picture lying where the board's lies when
        // the piece is in place, while the board itself keeps a faint guide.
        const Vec3 board = game->baseImage->transform().position();
        for (const auto& obj : game->pieceContainer->children()) {
            C9Piece* p = run.piece(obj.get());
            // The copy must be the only child, since it is then read as child 0.
            ASSERT_EQ(obj->childCount(), 1u);
            const engine::GameObject* copy = obj->child(0);
            // The copy is offset by board minus solved place, so at full size on that place it
            // lies exactly over the board picture and the mask shows the right part.
            EXPECT_NEAR((copy->transform().localPosition() - (board - p->correcttPos)).xy().length(), 0,
                        1e-3);
            EXPECT_FLOAT_EQ(copy->getComponent<engine::ui::Image>()->color().a, 1.0f);
            EXPECT_FLOAT_EQ(copy->child(0)->getComponent<engine::ui::Image>()->color().a, 1.0f);
        }
        EXPECT_NEAR(game->baseImage->getComponent<engine::ui::Image>()->color().a, 75 / 255.0f, 1e-4);
        EXPECT_NEAR(game->baseImageSprite->getComponent<engine::ui::Image>()->color().a, 75 / 255.0f, 1e-4);
        EXPECT_EQ(game->baseImageSprite->getComponent<engine::ui::Image>()->spriteName(), "c9z-duck");
    }
}

// C9 has a Vietnamese and an English word in its library item, and Indonesian falls back to the
// English one. C9Z plays the record's clip whatever the language.
TEST(C9, TheEndWordFollowsTheLanguageForC9AndIsTheRecordsOwnForC9Z) {
    struct Case {
        GAME_TYPE type;
        Lang lang;
        const char* word;
    };
    for (const Case& c :
         {Case{GAME_TYPE::C9, Lang::VI, "cat_vl"}, Case{GAME_TYPE::C9, Lang::ENG, "cat_eng"},
          Case{GAME_TYPE::C9, Lang::INDO, "cat_eng"}, Case{GAME_TYPE::C9Z, Lang::VI, "duck_word"},
          Case{GAME_TYPE::C9Z, Lang::ENG, "duck_word"}, Case{GAME_TYPE::C9Z, Lang::INDO, "duck_word"}}) {
        SCOPED_TRACE(std::string(gameTypeName(c.type)) + " " + std::string(langName(c.lang)));
        C9Run run(c.type, c.type == GAME_TYPE::C9 ? c9Level("2x2") : c9zLevel("2x2"), c.lang);
        ASSERT_TRUE(run.h.start(1));
        run.solve();
        ASSERT_TRUE(run.h.runUntilDone());
        EXPECT_EQ(run.h.soundCount(c.word), 1);
        EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
    }
}

// The start itself must succeed, and the level must then end at once with no piece made or
// offered, so that a bad record cannot leave the child at an empty board.
TEST(C9, LevelsWithoutTheirContentEndAtSetupGame) {
    struct Case {
        const char* why;
        GAME_TYPE type;
        engine::Json levels;
    };
    const std::vector<Case> cases{{"a key the library lacks", GAME_TYPE::C9, c9Level("2x2", "unicorn")},
                                  {"a cut none of the three", GAME_TYPE::C9, c9Level("5x5")},
                                  {"a C9Z record without its picture", GAME_TYPE::C9Z, c9zLevel("3x3", "")},
                                  {"a C9Z cut none of the three", GAME_TYPE::C9Z, c9zLevel("2x3")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        C9Run run(c.type, c.levels);
        ASSERT_TRUE(run.h.start(1));
        EXPECT_TRUE(run.h.isDone());
        EXPECT_NEAR(run.h.doneTime(), 0, 0.05);
        EXPECT_EQ(run.game()->pieceCount, 0);
        EXPECT_EQ(run.h.soundCount(kPickup), 0);
    }
}

} // namespace
} // namespace kibo

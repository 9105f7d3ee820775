/*
 * Plays the shape sorter through a game harness and checks loading, judging, speech and the
 * ending. D33Run builds a one-level game from two shape names, a seed, a language and a list of
 * piece pictures; its helpers reach the pieces and holes of the running game. Most checks start
 * with play(), which waits until the pieces may be taken, then drag or tap and advance the time
 * past the delays in question. Holes are shuffled by seed, so the tests look up which hole got
 * which shape or use the controller's rule that pieces 0 and 1 fit holes 1 and 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d33/D33GameController.h"
#include "games/math/d33/D33Item.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

// Seven pieces 0.3 s apart, then 0.3 s more.
constexpr double kLoaded = 7 * 0.3 + 0.05;
// Seven pictures, just enough for the default number of pieces, so each one appears on the table
// once.
const std::vector<std::string> kPieces{"circle", "square", "triangle", "heart", "oval", "star", "diamond"};

// A list of [name, asset] pairs (the asset under the name).
engine::Json named(std::initializer_list<std::pair<const char*, const char*>> entries) {
    engine::Json list = engine::Json::array();
    for (const auto& [name, asset] : entries)
        list.push_back(engine::Json::array({name, asset}));
    return list;
}

engine::Json pairsOf(const std::vector<std::string>& shapes) {
    engine::Json list = engine::Json::array();
    for (const std::string& s : shapes)
        list.push_back({s, "pic-" + s});
    return list;
}

// One running game. The word lists cover only circle and square, so tests that listen for a spoken
// shape use these two.
struct D33Run {
    D33Run(std::string shape1, std::string shape2, uint64_t seed = 7, Lang lang = Lang::VI,
           std::vector<std::string> pieces = kPieces) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D33});
        o.seed = seed;
        o.lang = lang;
        o.templateParams = {{"pieces", pairsOf(pieces)},
                            {"holes", pairsOf({"circle", "square", "triangle", "heart", "star"})},
                            {"namesVi", named({{"circle", "vi-circle"}, {"square", "vi-square"}})},
                            {"namesEng", named({{"circle", "en-circle"}, {"square", "en-square"}})},
                            {"pop", "pop"},
                            {"music", "music"}};
        // A single record, which is why the tests start level 1.
        set = {{"data", {{{"shape1", shape1}, {"shape2", shape2}}}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D33, set, o);
    }
    D33GameController* game() const { return h->controller<D33GameController>(); }
    D33Item* item(int i) const { return piece(i)->getComponent<D33Item>(); }
    engine::GameObject* piece(int i) const { return game()->items[static_cast<size_t>(i)].get(); }
    engine::GameObject* hole(int n) const { return (n == 1 ? game()->shape1 : game()->shape2).shape.get(); }
    engine::Vec3 holeAt(int n, engine::Vec3 off = {}) const { return hole(n)->transform().position() + off; }
    // The first piece of a shape.
    int pieceOf(const std::string& shape) const {
        // Pieces are searched in creation order, so the shape of hole 1 gives piece 0. The result
        // is -1 when no piece has the shape.
        for (int i = 0; i < static_cast<int>(game()->items.size()); ++i)
            if (item(i)->typeOfShape == shape) return i;
        return -1;
    }
    // The limit of 5 s leaves room beyond the roughly 2.1 s of loading. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void play() {
        ASSERT_TRUE(h->start(1));
        ASSERT_TRUE(h->runUntil([&] { return game()->everythingloaded; }, 5));
    }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// Twelve seeds per case vary the shuffle, so that both hole orders of the two-shape cases can come
// up.
TEST(D33, EachHoleAlwaysGetsAFittingPieceWhateverThePictureOrder) {
    struct Case {
        const char* what;
        const char* shape1;
        const char* shape2;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"two shapes", "heart", "circle", kPieces},
        {"both holes of one shape",
         "square",
         "square",
         {"circle", "square", "triangle", "square", "heart", "oval", "star"}},
        // The first two pictures are of the first hole's shape: the second hole still gets its piece.
        {"a second picture of a hole's shape first",
         "circle",
         "star",
         {"circle", "circle", "square", "triangle", "heart", "oval", "star"}},
    };
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
            D33Run run(c.shape1, c.shape2, seed, Lang::VI, c.pieces);
            run.play();
            D33GameController* g = run.game();
            ASSERT_EQ(g->items.size(), 7u);
            EXPECT_EQ(run.item(0)->typeOfShape, g->shape1.type);
            EXPECT_EQ(run.item(1)->typeOfShape, g->shape2.type);
            std::vector<std::string> holes{g->shape1.type, g->shape2.type};
            // The shuffle may swap the holes, so both sides are sorted and only the set of shapes
            // is compared.
            std::sort(holes.begin(), holes.end());
            std::vector<std::string> record{c.shape1, c.shape2};
            std::sort(record.begin(), record.end());
            EXPECT_EQ(holes, record);
            // Each piece shows its own picture, and the template kept the authored list as it was.
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(run.piece(i)->getComponent<engine::SpriteRenderer>()->sprite()->name,
                          run.item(i)->typeOfShape);
            // LoadGame takes pictures out of a copy; the controller's own list must keep its
            // length and order.
            ASSERT_EQ(g->shapeItemImgs.size(), c.pieces.size());
            for (size_t i = 0; i < c.pieces.size(); ++i)
                EXPECT_EQ(g->shapeItemImgs[i]->name, c.pieces[i]);
            EXPECT_EQ(run.hole(1)->getComponent<engine::SpriteRenderer>()->sprite()->name, g->shape1.type);
        }
}

TEST(D33, ARecordShapeWithCapitalsAndBlanksFindsItsPieceHoleAndWord) {
    D33Run run("  Circle ", "SQUARE");
    run.play();
    const int circle = run.pieceOf("circle");
    ASSERT_GE(circle, 0);
    // The seed decides which hole became the circle, so the test asks the game.
    const int hole = run.game()->shape1.type == "circle" ? 1 : 2;
    EXPECT_EQ(run.hole(hole)->getComponent<engine::SpriteRenderer>()->sprite()->name, "circle");
    // The hole's 0.5 s growth is over by the time loading ends.
    EXPECT_EQ(run.hole(hole)->transform().localScale().x, 1.0f);
    run.h->drag(run.piece(circle), run.holeAt(hole));
    // Just past the 0.75 s delay before the shape is spoken.
    run.h->advance(0.8);
    EXPECT_EQ(run.h->soundCount("circle"), 1);
    EXPECT_EQ(run.piece(circle)->parent(), run.hole(hole));
}

TEST(D33, DropsAreJudgedByTheNearestEmptyHoleOfThePiecesShape) {
    struct Case {
        const char* what;
        bool rightShape;
        engine::Vec3 off; // from hole 1
        bool right;
    };
    // The offset (0.3, 0.33) is about 0.45 long and falls inside the reach of 0.5, while 0.55
    // falls outside. The third case is near enough, so only its shape can make it wrong.
    const Case cases[] = {
        {"the right piece 0.45 off", true, {0.3f, 0.33f, 0}, true},
        {"the right piece 0.55 off", true, {0.55f, 0, 0}, false},
        {"another shape within 0.5", false, {0.1f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D33Run run("circle", "square");
        run.play();
        D33GameController* g = run.game();
        // Triangle is the shape of neither hole, so that piece is wrong wherever it is dropped.
        const int i = run.pieceOf(c.rightShape ? g->shape1.type : "triangle");
        ASSERT_GE(i, 0);
        const engine::Vec3 home = run.item(i)->defaltPos;
        run.h->drag(run.piece(i), run.holeAt(1, c.off));
        EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kIncorrectSound), c.right ? 0 : 1);
        EXPECT_EQ(g->currentCorrect, c.right ? 1 : 0);
        // Covers both the 1 s jump home and the 1 s wait before `picked` is cleared.
        run.h->advance(1.1);
        if (c.right) {
            EXPECT_EQ(run.piece(i)->parent(), run.hole(1));
            EXPECT_FALSE(run.piece(i)->getComponent<engine::Collider>()->isEnabled());
        } else {
            EXPECT_LT((run.piece(i)->transform().position() - home).length(), 1e-3f) << "jumped home";
            EXPECT_FALSE(run.item(i)->picked) << "can be taken again";
        }
    }
}

TEST(D33, ADropOnAFilledHoleIsTestedAgainstTheOther) {
    // Both holes are circles and the list has two circle pictures, so pieces 0 and 1 fit either
    // hole.
    D33Run run("circle", "circle", 7, Lang::VI,
               {"circle", "square", "circle", "heart", "oval", "star", "diamond"});
    run.play();
    // The second hole lies right beside the first, within reach of a drop on it.
    run.hole(2)->transform().setPosition(run.holeAt(1, {0.3f, 0, 0}));
    run.h->drag(run.piece(0), run.holeAt(1));
    ASSERT_EQ(run.piece(0)->parent(), run.hole(1));
    // Hole 1 now has a child and is skipped; hole 2 lies 0.3 away, within the reach of 0.5, and
    // takes the piece.
    run.h->drag(run.piece(1), run.holeAt(1));
    EXPECT_EQ(run.piece(1)->parent(), run.hole(2));
    EXPECT_EQ(run.game()->currentCorrect, 2);
}

TEST(D33, ATapWithoutAMoveIsAWrongDropAndPressesBeforeTheLastPieceTakeNothing) {
    D33Run run("circle", "square");
    ASSERT_TRUE(run.h->start(1));
    // This is 1.9 s: the seventh piece is made at 6 * 0.3 = 1.8 s and pieces can be taken from 2.1
    // s.
    run.h->advance(7 * 0.3 - 0.2); // the seventh piece is made, not yet taken
    ASSERT_FALSE(run.game()->everythingloaded);
    const int right = run.pieceOf(run.game()->shape1.type);
    const engine::Vec3 home = run.piece(right)->transform().position();
    // The press is refused, so the piece neither moves nor counts, although it is the right one
    // for this hole.
    run.h->drag(run.piece(right), run.holeAt(1));
    EXPECT_LT((run.piece(right)->transform().position() - home).length(), 1e-3f);
    EXPECT_EQ(run.game()->currentCorrect, 0);
    run.h->advance(0.3);
    ASSERT_TRUE(run.game()->everythingloaded);

    // A tap is judged where the piece lies. The places are all more than 3 units from either hole,
    // so no hole is found and the drop is wrong.
    run.h->tap(run.piece(3));
    EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kIncorrectSound), 1);
    EXPECT_TRUE(run.item(3)->picked);
    run.h->tap(run.piece(3)); // held during its jump: refused
    EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kIncorrectSound), 1);
    // Just past the 1 s after which Wrong lets the piece be taken again.
    run.h->advance(1.05);
    EXPECT_FALSE(run.item(3)->picked);
}

TEST(D33, TwoRightDropsSayTheShapesAndEndFourSecondsLater) {
    // The two languages cover both branches of the clip choice: Vietnamese takes SoundVis,
    // Indonesian takes SoundEngs.
    for (Lang lang : {Lang::VI, Lang::INDO}) {
        SCOPED_TRACE(langName(lang));
        D33Run run("circle", "square", 3, lang);
        run.play();
        D33GameController* g = run.game();
        EXPECT_EQ(g->words.Sounds(), lang == Lang::VI ? g->SoundVis : g->SoundEngs);
        EXPECT_EQ(g->words.NameSounds(), (std::vector<std::string>{"circle", "square"}));
        // Piece 0 fits hole 1 and piece 1 fits hole 2 whatever the seed, so no lookup by shape is
        // needed.
        run.h->drag(run.piece(0), run.holeAt(1));
        run.h->advance(0.5);
        run.h->drag(run.piece(1), run.holeAt(2));
        // Taken right after the second drop, the moment from which both the spoken word and the
        // ending are measured.
        const double second = run.h->now();
        ASSERT_TRUE(run.h->runUntilDone(10));
        EXPECT_NEAR(run.h->doneAt() - second, 4.0, 0.05);
        // The two shapes differ, so this counts only the word of the second drop, due 0.75 s after
        // it.
        const auto said = run.h->soundTimes(g->shape2.type);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NEAR(said[0] - second, 0.75, 0.05);
        EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kCorrectSound), 2);
    }
}

TEST(D33, LevelsWithoutTheirPiecesOrPlacesEndAtSetupGame) {
    struct Case {
        const char* what;
        const char* shape;
        std::vector<std::string> pieces;
    };
    // Each case breaks a different condition. No picture is named moon; two circle holes find only
    // one circle; and the last list has both shapes but three pictures for seven pieces.
    const Case cases[] = {
        {"no piece of a hole's shape", "moon", kPieces},
        {"one piece for two holes of a shape",
         "circle",
         {"circle", "square", "triangle", "heart", "oval", "star", "diamond"}},
        {"fewer than seven pieces", "square", {"circle", "square", "triangle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D33Run run("circle", c.shape, 1, Lang::VI, c.pieces);
        // Starting still succeeds: the level is ended in SetupGame, before LoadGame could make a
        // piece, so the list of pieces stays empty.
        ASSERT_TRUE(run.h->start(1));
        EXPECT_TRUE(run.h->isDone());
        EXPECT_TRUE(run.game()->items.empty());
    }
}

} // namespace
} // namespace kibo

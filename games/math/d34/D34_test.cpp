/*
 * Plays the game in a harness with made-up assets and checks the layout, the drop tolerance, the
 * way home, the opening, the end time, the drifting cloud and the refusal of too few colours.
 * D34Run prepares one game with a chosen shape, seed, language and colour list. Its play() starts
 * level 1 and runs past the opening, after which pieces can be dragged. Cases that look at the
 * opening itself or at the cloud start the harness directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d34/D34Controller.h"
#include "games/math/d34/D34Drag.h"
#include "games/math/d34/D34Move.h"

namespace kibo {
namespace {

using testing::GameHarness;
using testing::GameHarnessOptions;

// One frame, then three pieces 0.75 s apart.
constexpr double kOpening = 3 * 0.75 + 0.05;

// A list of [name, asset] pairs (the asset under the name).
engine::Json named(std::initializer_list<std::pair<const char*, const char*>> entries) {
    engine::Json list = engine::Json::array();
    for (const auto& [name, asset] : entries)
        list.push_back(engine::Json::array({name, asset}));
    return list;
}

// One game with its harness. The helpers reach pieces and outlines by child index, as the
// controller does, and need a started game with three pictures.
struct D34Run {
    // Four colours by default, one more than needed, so that the draw has a choice.
    explicit D34Run(std::string shape = "heart", uint64_t seed = 5, Lang lang = Lang::VI,
                    engine::Json colours = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}}) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D34});
        o.seed = seed;
        o.lang = lang;
        // The two lengths differ, so the time of the end tells which language's clip was used.
        o.clipSeconds = {{"vi-heart", 1.4}, {"en-heart", 0.6}};
        // The circle comes first and is the template's fallback, so a heart on screen proves the
        // match by name. It has no name clip in either list, which gives the case without a word.
        o.templateParams = {{"shapes", named({{"circle", "pic-circle"}, {"heart", "pic-heart"}})},
                            {"outlines", {"black-circle", "black-heart"}},
                            {"appearSounds", {"appear"}},
                            {"namesVi", named({{"heart", "vi-heart"}})},
                            {"namesEng", named({{"heart", "en-heart"}})}};
        set = {{"colors", colours}, {"data", {{{"name", shape}}}}};
        h = std::make_unique<GameHarness>(GAME_TYPE::D34, set, o);
    }
    D34Controller* game() const { return h->controller<D34Controller>(); }
    engine::GameObject* piece(size_t i) const { return game()->Picture[i]->child(0); }
    engine::GameObject* outline(size_t i) const { return game()->Picture[i]->child(1); }
    // The offset is in world units and is not scaled with the picture.
    engine::Vec3 outlineAt(size_t i, engine::Vec3 off = {}) const {
        return outline(i)->transform().position() + off;
    }
    // A failed assertion here leaves only this helper, not the test that called it.
    void play() {
        ASSERT_TRUE(h->start(1));
        h->advance(kOpening);
    }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

TEST(D34, ThreePiecesInThreeSizesAndColoursAndSixObjectsInSixBoxes) {
    // Colours and places are random, so twenty seeds are tried.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        D34Run run("heart", seed);
        run.play();
        D34Controller* g = run.game();
        ASSERT_EQ(g->Picture.size(), 3u);
        std::set<std::tuple<float, float, float>> colours;
        std::set<int> boxes;
        for (size_t i = 0; i < 3; ++i) {
            const engine::Vec3 s = g->Picture[i]->transform().localScale();
            EXPECT_FLOAT_EQ(s.x, 1 - 0.25f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(s.y, s.x);
            const auto* r = run.piece(i)->getComponent<engine::SpriteRenderer>();
            colours.insert({r->color().r, r->color().g, r->color().b});
            EXPECT_EQ(r->sprite()->name, "heart");
            EXPECT_EQ(run.outline(i)->getComponent<engine::SpriteRenderer>()->sprite()->name, "black-heart");
            EXPECT_FLOAT_EQ(run.outline(i)->transform().localScale().x, 0.95f);
            for (engine::GameObject* obj : {run.piece(i), run.outline(i)}) {
                const engine::Vec3 p = obj->transform().position();
                // The boxes do not overlap, so an object adds one box at most. Six objects can
                // fill the set to six only with one in each.
                for (int box = 0; box < 6; ++box) {
                    const engine::Vec3 a = g->Pos1[2 * box]->transform().position();
                    const engine::Vec3 b = g->Pos1[2 * box + 1]->transform().position();
                    if (p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
                        p.y <= std::max(a.y, b.y))
                        boxes.insert(box);
                }
            }
        }
        EXPECT_EQ(colours.size(), 3u);
        EXPECT_EQ(boxes.size(), 6u);
    }
}

TEST(D34, ADropCountsWithinHalfALocalUnitOfItsOwnOutlineOnEachAxis) {
    // The tolerance in world units: 0.5 times the picture's scale.
    for (size_t i = 0; i < 3; ++i)
        for (bool inside : {true, false})
            for (bool alongX : {true, false}) {
                // For the middle size the limit is 0.5 * 0.75 = 0.375, so the drops land at 0.365
                // and 0.385.
                const float reach = 0.5f * (1 - 0.25f * static_cast<float>(i)) + (inside ? -0.01f : 0.01f);
                SCOPED_TRACE(::testing::Message()
                             << "size " << i << (inside ? " inside" : " outside") << (alongX ? " x" : " y"));
                D34Run run;
                run.play();
                // To the right on x and downwards on y, so both signs of the distance are covered.
                const engine::Vec3 off = alongX ? engine::Vec3{reach, 0, 0} : engine::Vec3{0, -reach, 0};
                run.h->drag(run.piece(i), run.outlineAt(i, off));
                EXPECT_EQ(run.game()->Win, inside ? 2 : 3);
                EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kIncorrectSound), inside ? 0 : 1);
                // Long enough for either move: 0.2 s onto the outline or 0.5 s back home.
                run.h->advance(0.6);
                const engine::Vec3 local = run.piece(i)->transform().localPosition();
                const engine::Vec2 expected = inside ? run.piece(i)->getComponent<D34Drag>()->vector
                                                     : run.piece(i)->getComponent<D34Drag>()->oldPos;
                EXPECT_NEAR(local.x, expected.x, 1e-4);
                EXPECT_NEAR(local.y, expected.y, 1e-4);
                // A placed piece is out of play, while a rejected one can be picked up again.
                EXPECT_EQ(run.piece(i)->getComponent<engine::Collider>()->isEnabled(), !inside);
            }
}

TEST(D34, APieceOnAnotherSizesOutlineOrTappedWhereItLiesGoesBack) {
    D34Run run;
    run.play();
    // Outline 1 lies in another box, too far from outline 0 to count for piece 0.
    run.h->drag(run.piece(0), run.outlineAt(1));
    // A tap is judged like a drop. The piece still lies in its own box, away from its outline, so
    // this is the second wrong answer.
    run.h->tap(run.piece(2));
    EXPECT_EQ(run.game()->Win, 3);
    EXPECT_EQ(run.h->soundCount(testing::HarnessWorld::kIncorrectSound), 2);
    run.h->advance(0.6);
    const engine::Vec2 home = run.piece(0)->getComponent<D34Drag>()->oldPos;
    EXPECT_NEAR(run.piece(0)->transform().localPosition().x, home.x, 1e-4);
    // Once on its outline, a tap is right.
    run.h->drag(run.piece(1), run.outlineAt(1, {0.2f, 0, 0}));
    // The offset of 0.2 is about 0.27 in the local units of the picture scaled to 0.75, below the
    // limit of 0.5, so the drop counts.
    EXPECT_EQ(run.game()->Win, 2);
}

TEST(D34, PiecesTakeNoDragBeforeTheirCollidersAreFitted) {
    D34Run run;
    ASSERT_TRUE(run.h->start(1));
    // After 1.5 s the third piece has yet to grow, and colliders are added to none before all
    // three are done.
    run.h->advance(2 * 0.75);
    EXPECT_EQ(run.piece(0)->getComponent<engine::Collider>(), nullptr);
    const engine::Vec3 before = run.piece(0)->transform().position();
    // Dropped right on its outline, so the piece would count if it could be grabbed.
    run.h->drag(run.piece(0), run.outlineAt(0));
    EXPECT_EQ(run.piece(0)->transform().position(), before);
    // Brings the time to 2.3 s, just past the three steps of 0.75 s that end at 2.25 s.
    run.h->advance(0.8);
    const auto* fitted = run.piece(0)->getComponent<engine::PolygonCollider>();
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->points().size(), 4u) << "the picture's rectangle: no outline";
    run.h->drag(run.piece(0), run.outlineAt(0));
    EXPECT_EQ(run.game()->Win, 2);
}

TEST(D34, TheEndFollowsTheShapesClipAndTwoAndAHalfSeconds) {
    struct Case {
        const char* shape;
        Lang lang;
        double clip;
    };
    // Indonesian takes the English clip of 0.6 s, since only Vietnamese content uses the other
    // list. The circle has no clip and counts as 0 s.
    const Case cases[] = {{"heart", Lang::VI, 1.4}, {"heart", Lang::INDO, 0.6}, {"circle", Lang::ENG, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + std::string(langName(c.lang)));
        D34Run run(c.shape, 3, c.lang);
        run.play();
        for (size_t i = 0; i < 3; ++i) {
            run.h->drag(run.piece(i), run.outlineAt(i));
            run.h->advance(0.3);
        }
        // Takes off the pause after the third drop, which leaves the time of the drop that won.
        const double last = run.h->now() - 0.3;
        ASSERT_TRUE(run.h->runUntilDone(10));
        // For the Vietnamese heart this is 1.4 + 2.5 = 3.9 s; the margin allows for whole frames.
        EXPECT_NEAR(run.h->doneAt() - last, c.clip + 2.5, 0.05);
        EXPECT_EQ(run.piece(0)->getComponent<engine::SpriteRenderer>()->sprite()->name, c.shape);
        const int said = run.h->soundCount(c.shape);
        // One word for each right drop, the last included, since the end comes later than its 0.75
        // s delay.
        EXPECT_EQ(said, c.clip > 0 ? 3 : 0);
    }
}

TEST(D34, ADecorationDriftsRightAndBack) {
    D34Run run;
    ASSERT_TRUE(run.h->start(1));
    engine::GameObject* cloud = run.h->find("Cloud");
    const float x = cloud->transform().position().x;
    // The way out takes 2 s after the first frame, so at 2.1 s the cloud is resting on the right.
    run.h->advance(2.1);
    EXPECT_FLOAT_EQ(cloud->getComponent<D34Move>()->OldPos.x, x);
    EXPECT_NEAR(cloud->transform().position().x, x + 3, 1e-3);
    // At 6.1 s the rest and the way back are over too, and the second rest lasts until about 8 s.
    run.h->advance(4.0);
    EXPECT_NEAR(cloud->transform().position().x, x, 1e-3);
}

TEST(D34, TooFewColoursEndTheLevelAtSetupGame) {
    // The template parameters give no colours here, so the pool holds just these two and setup
    // declines to play. Starting still succeeds, and the game is done at once.
    D34Run run("heart", 1, Lang::VI, {{1, 0, 0}, {0, 1, 0}});
    ASSERT_TRUE(run.h->start(1));
    EXPECT_TRUE(run.h->isDone());
}

} // namespace
} // namespace kibo

/*
 * Plays levels through the game harness by dragging balloons, then checks what a drop does, where
 * balloons start, which pictures they show and when the level ends. B46Run joins the pieces: level
 * records, template parameters and a stub for the app's resource pictures, with helpers that find
 * balloons and places and drag between them. Each table case builds a new run, so no state carries
 * over. A run has to be started or created before its balloons can be looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/ResourcePictures.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/observation/b46/B46Balloon.h"
#include "games/observation/b46/B46GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// The template's right-answer animations: the deer's lasts 1.5 s, the mouse's 1.2 s.
constexpr double kDeerRightSeconds = 1.5;
constexpr double kMouseRightSeconds = 1.2;

// Four big names but three small ones, so in a level of four the last small balloon has to repeat
// a picture.
const std::vector<std::string> kBig = {"big-a", "big-b", "big-c", "big-d"};
// Also the default held list, which gives each small picture a held one of the same name.
const std::vector<std::string> kSmall = {"small-a", "small-b", "small-c"};

// The lists can be replaced one at a time, which is how the unplayable cases are made. The levels
// are passed to the harness separately.
engine::Json params(std::vector<std::string> big = kBig, std::vector<std::string> small = kSmall,
                    std::vector<std::string> held = kSmall) {
    return {{"deer", "deer"},          {"mouse", "mouse"},       {"place", "place"},
            {"bigBalloons", big},      {"smallBalloons", small}, {"heldBalloons", held},
            {"deerRight", "deer-ok"},  {"deerWrong", "deer-no"}, {"mouseRight", "mouse-ok"},
            {"mouseWrong", "mouse-no"}};
}

// One record per count, so levelsOf({2}) is a set whose only level has two big and two small
// balloons.
engine::Json levelsOf(std::initializer_list<int> counts) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (int n : counts)
        set["data"].push_back({{"numberofBalloon", n}});
    return set;
}

struct B46Run {
    explicit B46Run(std::initializer_list<int> counts, uint64_t seed = 7, double intro = 0,
                    engine::Json templateParams = params())
        : h(GAME_TYPE::B46, levelsOf(counts), options(seed, intro, std::move(templateParams))) {
        // Stands in for the app's resources. Only "big-a" has a held picture; the other paths
        // return null, as for a picture that does not ship.
        pictures.load = [](const std::string& path) -> SpritePtr {
            if (path == "Games/B46/B46/Bong/big-a") return engine::makeSprite("held-big-a", 8, 8);
            return nullptr;
        };
        // Has to be in place before the level is created, since the balloons take their held
        // pictures while it is laid out.
        h.world().provide<ResourcePictures>(&pictures);
    }
    // Static because it runs in the constructor's initializer list, while the harness does not
    // exist yet.
    static GameHarnessOptions options(uint64_t seed, double intro, engine::Json templateParams) {
        GameHarnessOptions o;
        o.seed = seed;
        o.introLength = intro;
        o.games = registerGames({GAME_TYPE::B46});
        o.templateParams = std::move(templateParams);
        return o;
    }
    B46GameController* game() const { return h.controller<B46GameController>(); }
    // The balloons of a kind ("to" or "nho"), in creation order.
    std::vector<B46Balloon*> balloons(const std::string& type) const {
        std::vector<B46Balloon*> out;
        // Looks at the root's direct children only. A held balloon becomes a child of its place
        // and so drops out of later lists, and the inactive model is skipped. The result is a
        // snapshot, so callers may drag balloons while looping over it.
        for (const auto& child : h.root()->children())
            if (auto* b = child->getComponent<B46Balloon>(); b && child->activeSelf() && b->type == type)
                out.push_back(b);
        return out;
    }
    engine::GameObject* place(const std::string& type, int i) const {
        return (type == "to" ? game()->bongTo : game()->bongNho)[static_cast<size_t>(i)].get();
    }
    // Drag a balloon to a point (nearer the camera than the scene).
    void dragTo(B46Balloon* b, engine::Vec3 to) { h.drag(b->gameObject(), to); }
    // Hold every balloon at a free place of its kind (overlapping balloons: the front one takes a press, so
    // go round until all are held).
    void holdAll() {
        // The count starts at -1 and reaches 0 when all are held. The cap of 20 rounds keeps a
        // balloon that cannot be reached from looping forever.
        for (int round = 0; round < 20 && game()->corectLeft != 0; ++round) {
            for (const char* type : {"to", "nho"})
                for (B46Balloon* b : balloons(type)) {
                    // An earlier drag in this round may have picked up this balloon instead of the
                    // one it aimed at.
                    if (b->isCorrect) continue;
                    for (const auto& p : type == std::string("to") ? game()->bongTo : game()->bongNho)
                        if (p->activeSelf() && p->childCount() == 0) {
                            dragTo(b, p->transform().position());
                            break;
                        }
                }
            // Longer than the 0.3 s jump back, so refused balloons are home and have floated on
            // before the next round.
            h.advance(0.7);
        }
    }
    // Declared before the harness so that it is destroyed after it: the world keeps a pointer to
    // this member.
    ResourcePictures pictures;
    GameHarness h;
};

// A missing object, renderer or sprite gives an empty name, so a check for no picture needs no
// special case.
std::string spriteName(const engine::GameObject* obj) {
    const auto* r = obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name : std::string();
}

TEST(B46, DropsAreHeldOnlyByAFreeActivePlaceOfTheirKindWithin1Point5) {
    struct Case {
        const char* what;
        const char* type;
        const char* placeKind; // the place dropped at
        engine::Vec3 offset;
        bool occupied; // the place already holds a balloon
        bool held;
        const char* sound;
        const char* deerAnimation;
        const char* mouseAnimation;
    };
    // The offsets bracket the limit of 1.5. The first, (0.6, 0.5), is 0.78 from its place and is
    // held. The last, (1.2, 0.95), is 1.53 away and is refused, although each axis alone is under
    // 1.5, so the limit is a straight-line distance.
    const Case cases[] = {
        {"big on a deer place", "to", "to", {0.6f, 0.5f, 0}, false, true, "deer-ok", "right", "idle"},
        {"small on a mouse place", "nho", "nho", {}, false, true, "mouse-ok", "idle", "right"},
        {"big on a mouse place", "to", "nho", {}, false, false, "deer-no", "wrong", "idle"},
        {"small on a deer place", "nho", "to", {}, false, false, "mouse-no", "idle", "wrong"},
        {"big on an occupied place", "to", "to", {}, true, false, "deer-no", "wrong", "idle"},
        {"big just too far", "to", "to", {1.2f, 0.95f, 0}, false, false, "deer-no", "wrong", "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B46Run run({2});
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(0.5);
        // The second balloon fills the place, which leaves the first one free for the drop under
        // test.
        if (c.occupied)
            run.dragTo(run.balloons(c.type)[1], run.place(c.placeKind, 0)->transform().position());
        // Counted after the occupying drop, so that only the tested drop can add to it.
        const int before = run.h.soundCount(c.sound);
        B46Balloon* b = run.balloons(c.type)[0];
        const engine::Vec3 from = b->gameObject()->transform().position();
        engine::GameObject* target = run.place(c.placeKind, 0);
        run.dragTo(b, target->transform().position() + c.offset);
        // Long enough for the reaction to begin and far shorter than any reaction clip, so the
        // current animation is still the reaction. The other animal must stay idle.
        run.h.advance(0.05);
        EXPECT_EQ(b->isCorrect, c.held);
        EXPECT_EQ(run.h.soundCount(c.sound) - before, 1);
        EXPECT_EQ(run.game()->huou->currentName(), c.deerAnimation);
        EXPECT_EQ(run.game()->chuot->currentName(), c.mouseAnimation);
        if (c.held) {
            EXPECT_EQ(b->gameObject()->parent(), target);
            EXPECT_TRUE(target->activeSelf()) << "the place stays, only its placeholder goes";
            EXPECT_FALSE(target->getComponent<engine::SpriteRenderer>()->isEnabled());
            EXPECT_FALSE(b->gameObject()->findChild("img")->activeSelf());
            EXPECT_TRUE(b->gameObject()->findChild("imgCorrect")->activeSelf());
            EXPECT_TRUE(b->gameObject()->findChild("rope")->activeSelf());
        } else {
            run.h.advance(0.25); // the jump back takes 0.3 s; the balloon floats on meanwhile
            // 0.3 s have now passed since the drop. The balloon is floating again, hence a
            // tolerance of 0.1 rather than an exact match.
            const engine::Vec3 back = b->gameObject()->transform().position();
            EXPECT_LT(std::hypot(back.x - from.x, back.y - from.y), 0.1f) << "jumped back";
            EXPECT_GT(b->floatSpeed, 0);
        }
        // Outlasts the longest reaction, the deer's 1.5 s.
        run.h.advance(2);
        EXPECT_EQ(run.game()->huou->currentName(), "idle") << "the idle follows the reaction";
        EXPECT_EQ(run.game()->chuot->currentName(), "idle");
    }
}

TEST(B46, BalloonsStartAtWholeNumbersAndTheFirstThreeShowTheirListInOrder) {
    // Starting points are random, so several seeds are tried.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Four of a kind fills an animal's places and goes one past the three pictures with a
        // fixed order.
        B46Run run({4}, seed);
        ASSERT_TRUE(run.h.create(1));
        int activeTo = 0, activeNho = 0;
        for (auto& p : run.game()->bongTo)
            activeTo += p->activeSelf();
        for (auto& p : run.game()->bongNho)
            activeNho += p->activeSelf();
        EXPECT_EQ(activeTo, 4);
        EXPECT_EQ(activeNho, 4);
        for (const char* type : {"to", "nho"}) {
            const auto balloons = run.balloons(type);
            ASSERT_EQ(balloons.size(), 4u);
            for (size_t i = 0; i < balloons.size(); ++i) {
                const engine::Vec3 p = balloons[i]->gameObject()->transform().localPosition();
                // The start is a whole number, and the small tolerance leaves room for floating:
                // 2.03 counts as a start at 2, while 2.2 fails.
                EXPECT_NEAR(p.x, std::round(p.x), 0.05f);
                EXPECT_GE(std::round(p.x), 0);
                EXPECT_LE(std::round(p.x), 4);
                EXPECT_TRUE(std::round(p.y) == 2 || std::round(p.y) == 3) << p.y;
                EXPECT_NEAR(p.y, std::round(p.y), 0.05f);
                const std::string picture = spriteName(balloons[i]->gameObject()->findChild("img"));
                const auto& list = std::string(type) == "to" ? kBig : kSmall;
                // The first three follow the list; a later one may show any picture in it.
                if (i < 3) {
                    EXPECT_EQ(picture, list[i]);
                } else {
                    EXPECT_NE(std::find(list.begin(), list.end(), picture), list.end());
                }
                // Small balloons only: a big one's held picture comes from the stub, which knows
                // just "big-a".
                if (std::string(type) == "nho") {
                    EXPECT_EQ(spriteName(balloons[i]->gameObject()->findChild("imgCorrect")), picture);
                }
            }
        }
    }
}

TEST(B46, BigHeldPicturesComeFromTheAppResourcesOrStayEmpty) {
    B46Run run({2});
    ASSERT_TRUE(run.h.start(1));
    // Taken before the drag, because a held balloon is no longer listed.
    const auto big = run.balloons("to");
    EXPECT_EQ(spriteName(big[0]->gameObject()->findChild("imgCorrect")), "held-big-a");
    EXPECT_EQ(spriteName(big[1]->gameObject()->findChild("imgCorrect")), "") << "big-b ships no held picture";
    run.dragTo(big[1], run.place("to", 0)->transform().position());
    EXPECT_TRUE(big[1]->isCorrect) << "held all the same";
}

TEST(B46, TheLevelEndsTheLastRightAnimationPlusTwoSecondsAfterTheLastDrop) {
    struct Case {
        const char* what;
        int count;
        bool bigLast;
        double after;
    };
    // The wait depends on which animal reacted last: 1.2 + 2 = 3.2 s after a small balloon, 1.5 +
    // 2 = 3.5 s after a big one. The 0.3 s between them is well above the tolerance of two frames,
    // so using the wrong animal's clip would fail.
    const Case cases[] = {{"two of each, a small one last", 2, false, kMouseRightSeconds + 2},
                          {"one of each, the big one last", 1, true, kDeerRightSeconds + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B46Run run({c.count});
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(0.5);
        std::vector<const char*> order = {"to", "nho"};
        if (c.bigLast) std::swap(order[0], order[1]);
        for (const char* type : order) {
            int i = 0;
            // Each balloon gets a place of its own, since an occupied one would refuse it.
            for (B46Balloon* b : run.balloons(type))
                run.dragTo(b, run.place(type, i++)->transform().position());
        }
        ASSERT_EQ(run.game()->corectLeft, 0) << "every drag took its own balloon";
        const double last = run.h.now();
        ASSERT_TRUE(run.h.runUntilDone(10));
        EXPECT_NEAR(run.h.doneAt() - last, c.after, 2 * kFrame);
        EXPECT_EQ(run.h.soundCount("deer-ok"), c.count);
        EXPECT_EQ(run.h.soundCount("mouse-ok"), c.count);
    }
}

TEST(B46, AWinDuringTheIntroEndsTheLevelOnceRightAfterSetupGame) {
    B46Run run({1}, 7, /*intro=*/12);
    ASSERT_TRUE(run.h.create(1));
    // The balloons appear some time after creation, so wait for them before dragging.
    ASSERT_TRUE(run.h.runUntil([&] { return run.balloons("to").size() == 1; }, 2));
    run.h.advance(0.5);
    run.holdAll();
    // Longer than the slowest ending, 1.5 + 2 = 3.5 s, so the game has made its report while the
    // 12 s intro still runs.
    run.h.advance(4);
    EXPECT_FALSE(run.h.isSetUp());
    ASSERT_TRUE(run.h.runUntilDone(15));
    // The early report is kept and takes effect the moment SetupGame is called, with no further
    // wait.
    EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
    // Time for a second, unwanted ending to show up in the calls.
    run.h.advance(3);
    int ends = 0;
    for (const ContractCall& c : run.h.calls())
        ends += c.kind == ContractCall::Kind::DoneGame && c.outcome != DoneGameOutcome::Ignored;
    EXPECT_EQ(ends, 2) << "the game's one early report and the runner's honouring of it";
}

TEST(B46, ABalloonGrabbedDuringItsJumpBackFollowsTheFinger) {
    B46Run run({1});
    ASSERT_TRUE(run.h.start(1));
    B46Balloon* b = run.balloons("to")[0];
    // The wrong animal's place refuses the balloon and so starts the jump back.
    run.dragTo(b, run.place("nho", 0)->transform().position());
    // A third of the way through the 0.3 s jump. Were the jump to go on during the drag, it would
    // pull the balloon off the finger and the drop would miss.
    run.h.advance(0.1);
    const engine::Vec3 to = run.place("to", 0)->transform().position();
    run.dragTo(b, to);
    EXPECT_TRUE(b->isCorrect);
}

TEST(B46, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        int count;
        engine::Json templateParams;
    };
    // Each case breaks one need: at least one balloon, no more than four of a kind, enough
    // pictures for the first balloons, and a held picture for each small one. In the last case the
    // second balloon shows "small-b", which has none. A big balloon may lack its held picture.
    const Case cases[] = {
        {"no balloons", 0, params()},
        {"more balloons than hand places", 5, params()},
        {"fewer pictures than the first balloons", 2, params({"big-a"})},
        {"a small picture without its held picture", 2, params(kBig, kSmall, {"small-a"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        B46Run run({c.count}, 7, 0, c.templateParams);
        ASSERT_TRUE(run.h.start(1));
        ASSERT_TRUE(run.h.runUntilDone(1));
        EXPECT_LE(run.h.doneTime(), kFrame);
        EXPECT_TRUE(run.h.logged("B46: the level cannot be played"));
        EXPECT_TRUE(run.balloons("to").empty());
    }
}

} // namespace
} // namespace kibo

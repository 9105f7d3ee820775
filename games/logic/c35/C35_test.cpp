/*
 * Plays the game through a harness that simulates time, touches and the picture library, then
 * checks the controller and cards from outside. A run is built from level records and options,
 * started, advanced until the deal is over and driven by simulated drags. The tests cover how the
 * grid and cards are filled, which drops win, when a card may be dragged, and how an unplayable
 * level ends. Timings are compared with the durations in the controller and the card code, so a
 * change there must be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/logic/c35/C35Controller.h"
#include "games/logic/c35/C35Drag.h"

namespace kibo {
namespace {

using engine::Vec3;
using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kDeal = "c35-deal";
// The fetch and the deal of three cards.
constexpr double kUntilDealt = 0.2 + 3 * 0.5;

struct Record {
    int level;
    std::vector<std::string> rules;
    std::vector<std::string> items;
};

// The key names must be the ones C35CustomData::read looks up, including the capital in "Items".
engine::Json levelsOf(const std::vector<Record>& records) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const Record& r : records)
        set["data"].push_back({{"level", r.level}, {"rules", r.rules}, {"Items", r.items}});
    return set;
}

// The seed steers the random draws, hence which cell is hidden and the order of the deal; an intro
// above 0 leaves time to act before SetupGame.
GameHarnessOptions optionsFor(uint64_t seed = 12345, double intro = 0) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::C35});
    o.seed = seed;
    o.introLength = intro;
    o.templateParams = {{"backgrounds", {"c35-bg"}},
                        {"cell", "c35-cell"},
                        {"cardFrame", "c35-frame"},
                        {"cardPanel", "c35-panel"},
                        {"question", "c35-question"},
                        {"effect", "c35-effect"},
                        {"deal", kDeal}};
    return o;
}

// Digits are 1-based into the key list, so the row "231" shows dog, sun, cat.
const std::vector<Record> kOneLevel = {{1, {"123", "231", "312"}, {"cat", "dog", "sun"}}};

struct C35Run {
    explicit C35Run(const std::vector<Record>& records = kOneLevel, GameHarnessOptions o = optionsFor())
        : set(levelsOf(records)), h(GAME_TYPE::C35, set, o) {
        for (const char* key : {"cat", "dog", "sun"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.imageName = key;
            h.addLibraryItem(item);
        }
        // A second key whose image has the same name as the cat's, for the case of two keys
        // sharing a picture.
        testing::FakeLibraryItem kitty;
        kitty.key = "kitty";
        kitty.imageName = "cat";
        h.addLibraryItem(kitty);
    }
    C35Controller* game() const { return h.controller<C35Controller>(); }
    // Gives an empty string when the object has no renderer or the renderer has no sprite.
    static std::string pictureOf(const engine::GameObject* obj) {
        const auto* r = obj->getComponent<engine::SpriteRenderer>();
        return r && r->sprite() ? r->sprite()->name : "";
    }
    // Finds a card by name, since cells and cards are named after their pictures: the right card
    // shares the hidden cell's name. Call it only after the grid is filled; with false it returns
    // the first of the wrong cards.
    engine::GameObject* card(bool right) const {
        for (const auto& c : game()->DragGame)
            if ((c->name() == game()->RandPos->name()) == right) return c.get();
        return nullptr;
    }
    Vec3 cell() const { return game()->RandPos->transform().position(); }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void play() {
        ASSERT_TRUE(h.start(1));
        h.advance(kUntilDealt);
        ASSERT_NE(game()->RandPos.get(), nullptr);
    }
    // Drag a card so that the finger lets go at `to`.
    void dragTo(engine::GameObject* c, Vec3 to) {
        const Vec3 from = c->transform().position();
        h.press(from);
        h.frames(1);
        // The halfway stop gets its own frame, so the drag has begun by movement before the finger
        // reaches its goal.
        h.moveTo((from + to) * 0.5f);
        h.frames(1);
        h.moveTo(to);
        h.frames(1);
        h.release(to);
        h.frames(1);
    }
    // Declared before the harness because members are initialised in this order and the harness is
    // built from it.
    engine::Json set;
    GameHarness h;
};

TEST(C35, TheGridFollowsTheRulesTheCardsShowTheKeyListAndTheQuestionIsAFilledCell) {
    // A grid of four rows, the level filling three: the "?" must land on one of the first nine cells.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        GameHarnessOptions o = optionsFor(seed);
        o.templateParams["rows"] = 4;
        C35Run run(kOneLevel, o);
        run.play();
        C35Controller* game = run.game();
        ASSERT_EQ(game->Items.size(), 12u);
        const char* names[] = {"cat", "dog", "sun"};
        // The three rule rows run together: position 3 holds 2, so that cell is named "dog".
        const int digits[] = {1, 2, 3, 2, 3, 1, 3, 1, 2};
        ASSERT_LT(game->Rd, 9);
        for (int i = 0; i < 9; ++i) {
            const engine::GameObject* cell = game->Items[static_cast<size_t>(i)].get();
            // Holds for the hidden cell too: it keeps its picture's name, which the drop is
            // compared with.
            EXPECT_EQ(cell->name(), names[digits[i] - 1]);
            if (i == game->Rd) {
                EXPECT_EQ(C35Run::pictureOf(cell->child(0)), "c35-question");
                EXPECT_EQ(cell->child(0)->getComponent<engine::SpriteRenderer>()->color(),
                          (engine::Color{0, 0, 0, 1}));
                EXPECT_FALSE(cell->getComponent<engine::SpriteRenderer>()->isEnabled());
            } else {
                EXPECT_EQ(C35Run::pictureOf(cell->child(0)), names[digits[i] - 1]);
            }
        }
        // Card k shows picture k (named after it); the deal puts one card on each place.
        std::vector<std::string> shown;
        for (const auto& c : game->DragGame)
            shown.push_back(c->name());
        // Sorted because the deal reorders DragGame at random; only the set of names is fixed.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"cat", "dog", "sun"}));
        std::vector<float> places;
        for (const auto& c : game->DragGame) {
            EXPECT_EQ(C35Run::pictureOf(c->child(1)->child(0)), c->name());
            // Equal only once the card's flight is over, so this also shows that the deal has
            // finished.
            EXPECT_EQ(c->getComponent<C35Drag>()->OldPos, c->transform().position().xy());
            places.push_back(c->transform().position().x);
        }
        std::sort(places.begin(), places.end());
        EXPECT_EQ(places, (std::vector<float>{-3.0f, 0, 3.0f}));
        EXPECT_EQ(run.h.soundCount(kDeal), 3);
    }
}

// Offsets of 0.35 and 0.45 lie on either side of the 0.4 tolerance, tried in x and in y. The wrong
// card is dropped at the exact centre, so only its name can make it fail.
TEST(C35, ADropCountsOnlyForTheRightCardWithTheFingerWithinPointFourOfTheCell) {
    struct Case {
        const char* what;
        Vec3 offset;
        bool rightCard;
        bool win;
    };
    const Case cases[] = {
        {"right card near the edge", {0.35f, -0.35f, 0}, true, true},
        {"right card 0.45 to the left", {-0.45f, 0, 0}, true, false},
        {"right card 0.45 below", {0, -0.45f, 0}, true, false},
        {"wrong card on the cell", {0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case, since a win closes the cards for good.
        C35Run run;
        run.play();
        engine::GameObject* card = run.card(c.rightCard);
        const engine::Vec2 home = card->getComponent<C35Drag>()->OldPos;
        run.dragTo(card, run.cell() + c.offset);
        // dragTo runs one more frame after the release, so the drop lies one frame back.
        const double dropped = run.h.now() - kFrame;
        if (!c.win) {
            EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 1);
            // Longer than the 0.5 s flight home, after which the resting orders are restored.
            run.h.advance(0.6);
            EXPECT_EQ(card->transform().position().xy(), home);
            EXPECT_EQ(card->child(0)->getComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
            EXPECT_FALSE(run.h.isDone());
            continue;
        }
        EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
        engine::GameObject* effect = card->getComponent<C35Drag>()->Effect.get();
        // Past the 0.2 s settling but well inside the 2 s for which the effect shows.
        run.h.advance(0.25);
        EXPECT_FALSE(run.game()->RandPos->activeSelf());
        EXPECT_EQ(card->transform().position(), run.cell());
        EXPECT_TRUE(effect->activeSelf());
        EXPECT_LT((effect->transform().position() - card->transform().position()).length(), 0.01f);
        // The wrong cards' colliders must be off as well, not just the winner's.
        for (const auto& other : run.game()->DragGame)
            EXPECT_FALSE(other->getComponent<engine::Collider>()->isEnabled());
        ASSERT_TRUE(run.h.runUntilDone(5));
        // 0.2 s to settle plus 2.0 s of effect, give or take two frames.
        EXPECT_NEAR(run.h.doneAt() - dropped, 2.2, 2 * kFrame);
        EXPECT_EQ(card->getComponent<C35Drag>()->Effect.get(), nullptr) << "the effect is gone";
    }
}

TEST(C35, OnlyDealtCardsCanBeDragged) {
    // The 3 s intro keeps SetupGame waiting, so one second in, the cards exist but none has been
    // dealt.
    C35Run run(kOneLevel, optionsFor(12345, /*intro=*/3));
    ASSERT_TRUE(run.h.create(1));
    run.h.advance(1);
    engine::GameObject* first = run.game()->DragGame[0].get();
    const Vec3 deck = first->transform().position();
    run.dragTo(first, {0, 0, 0});
    EXPECT_EQ(first->transform().position(), deck) << "before SetupGame";
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.isSetUp(); }, 5));
    // Mid-deal: the first card is on its way, the others still at the deck.
    ASSERT_TRUE(run.h.runUntil([&] { return run.h.soundCount(kDeal) == 1; }, 2));
    // Still early in the first card's 0.5 s: the two drags below take four frames each, about 0.13
    // s together, so no other card is dealt meanwhile.
    run.h.advance(0.1);
    for (const auto& c : run.game()->DragGame) {
        auto* drag = c->getComponent<C35Drag>();
        // The flag is set when the flight starts, so the card on its way is skipped here.
        if (drag->dealt) continue;
        run.dragTo(c.get(), {0, 0, 0});
        EXPECT_EQ(c->transform().position(), deck);
    }
    // A refused press never reaches onDrop, which would have played the wrong sound.
    EXPECT_EQ(run.h.soundCount(GameHarness::kIncorrectSound), 0);
}

// Records that fail the checks in SetupGame end there, before any fetch. A missing or repeated
// picture shows up only in the library's answer, so those cases end later, and the logged number
// is the 0-based place of the bad key: "ghost" gives 1, "kitty" gives 2. A null log means that no
// message is checked.
TEST(C35, ALevelThatCannotBePlayedEndsAtSetupGameOrAtOnceWhenAPictureIsMissing) {
    struct Case {
        const char* what;
        std::vector<Record> records;
        int level;
        bool duringPlay;
        const char* log;
    };
    const std::vector<std::string> rows = {"123", "231", "312"};
    const Case cases[] = {
        {"beyond the set", kOneLevel, 2, false, "Out Level"},
        {"level 0", {{0, rows, {"cat", "dog", "sun"}}}, 1, false, "Chua co data level nay"},
        {"no record to borrow from",
         {{1, rows, {"cat", "dog"}}, {1, rows, {"sun", "cat", "dog"}}},
         1,
         false,
         nullptr},
        {"a digit past the cards", {{1, {"124", "231", "312"}, {"cat", "dog", "sun"}}}, 1, false, nullptr},
        {"fewer rows than pictures", {{1, {"123", "231"}, {"cat", "dog", "sun"}}}, 1, false, nullptr},
        {"a key the library lacks", {{1, rows, {"cat", "ghost", "sun"}}}, 1, true, "1 No Sprite Next Game"},
        {"two keys sharing a picture",
         {{1, rows, {"cat", "dog", "kitty"}}},
         1,
         true,
         "2 No Sprite Next Game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C35Run run(c.records);
        ASSERT_TRUE(run.h.start(c.level));
        ASSERT_TRUE(run.h.runUntilDone(1));
        // Readiness is reported exactly once even for a level that cannot be played.
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        if (c.duringPlay) {
            EXPECT_GT(run.h.doneAt(), run.h.setupGameAt());
        } else {
            EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        }
        // Each of these endings comes before SetUpPos, so no card is dealt.
        EXPECT_EQ(run.h.soundCount(kDeal), 0);
        if (c.log) {
            EXPECT_TRUE(run.h.logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo

/*
 * Checks the compare game in two ways: the layout functions are called directly for groups of 1 to
 * 24, and whole levels are played on a harness with its own clock. A played test builds a D36Run,
 * starts a level by its number, advances time or waits for the answer lock, taps buttons and then
 * reads sounds, sprites, scales and end times. Each run owns a fresh harness, so sound counts
 * start from nothing. The levels, library items and clip lengths set up by the helpers are what
 * the expected numbers rest on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d36/D36Answer.h"
#include "games/math/d36/D36GameController.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// Time checks allow two or three of these frames, about 0.033 or 0.05 seconds, since an event can
// only be seen on a frame.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kUp = "d36-up";

// One level per record: {keyImg, numLeft, numRight, dau}.
struct Rec {
    const char* key;
    int left, right;
    const char* dau;
};

// Level numbers count from 1, so the first record given is level 1.
engine::Json levelsOf(std::initializer_list<Rec> recs) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const Rec& r : recs)
        set["data"].push_back(
            {{"keyImg", r.key}, {"numLeft", r.left}, {"numRight", r.right}, {"dau", r.dau}});
    return set;
}

GameHarnessOptions optionsFor(Lang lang = Lang::VI, bool withNames = true) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::D36});
    o.lang = lang;
    engine::Json names = engine::Json::array();
    // Without names the clip list is empty, so the lookup of a spoken sign finds nothing and the
    // game has to end without speech.
    if (withNames) names = {"daubang", "daulonhon", "daubehon", "equal", "greater than", "less than"};
    o.templateParams = {{"background", "d36-bg"},
                        {"board", "d36-board"},
                        {"holder", "d36-holder"},
                        {"pop", "d36-pop"},
                        {"down", "d36-down"},
                        {"up", kUp},
                        {"appearSounds", {"d36-appear-1", "d36-appear-2"}},
                        {"signNames", names}};
    // The two names of the same sign last differently on purpose: 1.5 against 1.25 seconds makes
    // the end time show which of them was spoken.
    o.clipSeconds = {{"daubehon", 1.5}, {"less than", 1.25}};
    return o;
}

// One harness with its levels and library. The level set is declared before the harness, so it is
// destroyed after it.
struct D36Run {
    // Level 1 is the playable one. Levels 2 to 5 each fail for a different reason: a key that is
    // not in the library, an item without a picture, a sign that is on no button, and a left group
    // of 0.
    explicit D36Run(GameHarnessOptions o = optionsFor(), engine::Json set = levelsOf({{"apple", 3, 5, "<"},
                                                                                      {"ghost", 2, 2, "="},
                                                                                      {"blank", 2, 2, "="},
                                                                                      {"apple", 4, 4, "?"},
                                                                                      {"apple", 0, 3, "<"}}))
        : set_(std::move(set)) {
        h = std::make_unique<GameHarness>(GAME_TYPE::D36, set_, o);
        h->addLibraryItems({"apple"});
        // The item exists but has no image, which is a different failure from the key "ghost",
        // which is never added.
        testing::FakeLibraryItem blank;
        blank.key = "blank";
        blank.image = false;
        h->addLibraryItem(blank);
    }
    D36GameController* game() const { return h->controller<D36GameController>(); }
    // Finds a button by the sign it carries and not by its place, so tests do not depend on the
    // pop-in order; null if no button has that sign.
    engine::GameObject* button(const char* sign) const {
        for (auto& a : game()->answers)
            if (a->getComponent<D36Answer>()->sign() == sign) return a.get();
        return nullptr;
    }
    // Works for a button as well as for the sign holder, since both name their label child the
    // same.
    engine::GameObject* label(const engine::GameObject* obj) const { return obj->findChild("dau"); }
    const SpritePtr& pictureOf(const engine::GameObject* b) const {
        return b->getComponent<engine::SpriteRenderer>()->sprite();
    }
    engine::Json set_;
    std::unique_ptr<GameHarness> h;
};

// The layout of 1 to 24 from the tables: pictures per row, scale, and where each row starts, in half column
// steps right of the first row's start.
TEST(D36, GroupsOfOneToTwentyFourFollowTheLayoutTables) {
    struct Case {
        int n;
        std::vector<int> rows;
        float size;
        std::vector<int> halfSteps;
    };
    // Rows are filled to the column count and the rest goes last, as 11 gives 4, 4, 3. The
    // exceptions are 13, 17 and 18, which even out their last rows: 13 is 5, 4, 4 and not 5, 5, 3.
    // A shorter row is centred: in 17 the row of 4 under a row of 5 starts one half step in, and
    // the row of 3 starts two.
    const Case cases[] = {
        {1, {1}, 0.6f, {0}},
        {2, {2}, 0.4f, {0}},
        {3, {2, 1}, 0.42f, {0, 1}},
        {4, {2, 2}, 0.4f, {0, 0}},
        {5, {3, 2}, 0.3f, {0, 1}},
        {6, {3, 3}, 0.3f, {0, 0}},
        {7, {4, 3}, 0.25f, {0, 1}},
        {8, {4, 4}, 0.25f, {0, 0}},
        {9, {5, 4}, 0.18f, {0, 1}},
        {10, {5, 5}, 0.18f, {0, 0}},
        {11, {4, 4, 3}, 0.25f, {0, 0, 1}},
        {12, {4, 4, 4}, 0.25f, {0, 0, 0}},
        {13, {5, 4, 4}, 0.18f, {0, 1, 1}},
        {14, {5, 5, 4}, 0.18f, {0, 0, 1}},
        {15, {5, 5, 5}, 0.18f, {0, 0, 0}},
        {16, {4, 4, 4, 4}, 0.2f, {0, 0, 0, 0}},
        {17, {5, 5, 4, 3}, 0.18f, {0, 0, 1, 2}},
        {18, {5, 5, 4, 4}, 0.18f, {0, 0, 1, 1}},
        {19, {5, 5, 5, 4}, 0.18f, {0, 0, 0, 1}},
        {20, {5, 5, 5, 5}, 0.18f, {0, 0, 0, 0}},
        {21, {3, 3, 3, 3, 3, 3, 3}, 0.3f, {0, 0, 0, 0, 0, 0, 0}},
        {22, std::vector<int>(11, 2), 0.4f, std::vector<int>(11, 0)},
        {23, {4, 4, 4, 4, 4, 3}, 0.25f, {0, 0, 0, 0, 0, 1}},
        {24, {5, 5, 5, 5, 4}, 0.18f, {0, 0, 0, 0, 1}},
    };
    // The same point as the template's marker, passed as a plain vector so that no board object is
    // needed.
    const engine::Vec3 marker{-1.0f, 1.05f, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const D36GameController::Custom layout = D36GameController::SetValue(c.n, marker);
        EXPECT_FLOAT_EQ(layout.size, c.size);
        EXPECT_EQ(layout.row, static_cast<int>(c.rows.size()));
        const std::vector<engine::Vec3> places = D36GameController::picturePlaces(c.n, layout);
        // Stops the test on a wrong count, because the checks below read the first place and index
        // the rows.
        ASSERT_EQ(static_cast<int>(places.size()), c.n);
        // Split into rows by y.
        std::vector<std::vector<engine::Vec3>> rows;
        for (const engine::Vec3& p : places) {
            // Places come row by row, so a change of y starts a new row; the small tolerance keeps
            // rounding from splitting one.
            if (rows.empty() || std::abs(rows.back().front().y - p.y) > 1e-4f) rows.emplace_back();
            rows.back().push_back(p);
        }
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t j = 0; j < rows.size(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(static_cast<int>(rows[j].size()), c.rows[j]);
            // For the last row of 17 the table says 2, so it must start 2 * distance.x / 2, one
            // full column, right of the first row.
            EXPECT_NEAR(rows[j].front().x - places.front().x, c.halfSteps[j] * layout.distance.x / 2, 1e-5f);
            // Rows go downwards: row j lies j row steps below the first.
            EXPECT_NEAR(rows[j].front().y, layout.VectorPos.y - static_cast<float>(j) * layout.distance.y,
                        1e-5f);
            for (size_t k = 1; k < rows[j].size(); ++k)
                EXPECT_NEAR(rows[j][k].x - rows[j][k - 1].x, layout.distance.x, 1e-5f);
        }
    }
    // 1 stands at the origin of "Item", not at the marker; 16's grid is the 4 x 4 one at 0.2 and its rows
    // 0.55 apart, starting 0.15 under the marker.
    EXPECT_EQ(D36GameController::picturePlaces(1, D36GameController::SetValue(1, marker)).front(),
              (engine::Vec3{0, 0, 0}));
    const D36GameController::Custom sixteen = D36GameController::SetValue(16, marker);
    // The four rows of 16 therefore stand at y 0.9, 0.35, -0.2 and -0.75.
    EXPECT_EQ(sixteen.VectorPos, (engine::Vec3{-1.0f, 1.05f - 0.15f, 0}));
    EXPECT_FLOAT_EQ(sixteen.distance.y, 0.55f);
}

// Follows level 1 from SetupGame to the open lock: groups of 3 and 5 grow in, then the buttons
// appear one after another, and early taps must leave no trace.
TEST(D36, TheGroupsGrowInThenTheButtonsPopInAndTapsWaitForTheLast) {
    D36Run run;
    ASSERT_TRUE(run.h->start(1));
    const double t0 = run.h->setupGameAt();
    D36GameController* game = run.game();
    engine::GameObject* leftItem = game->left->findChild("Item");
    ASSERT_EQ(leftItem->childCount(), 3);
    EXPECT_EQ(game->right->findChild("Item")->childCount(), 5);
    for (const auto& picture : leftItem->children()) {
        const auto* r = picture->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(r->sprite(), game->img);
        EXPECT_EQ(r->sortingOrder(), 1);
        EXPECT_FLOAT_EQ(picture->transform().localScale().x, 0.42f);
    }
    // The group is hidden and grown through its parent, which is why the pictures already have
    // their final scale of 0.42 here.
    EXPECT_FLOAT_EQ(leftItem->transform().localScale().x, 0);
    for (auto& a : game->answers)
        EXPECT_FALSE(run.label(a.get())->activeSelf()) << "labels hidden before they pop in";
    run.h->advance(1.2); // the groups are in and one button has popped in
    EXPECT_FLOAT_EQ(leftItem->transform().localScale().x, 1);
    EXPECT_EQ(run.h->soundCount(kUp), 1);
    run.h->tap(run.button("<")); // the right sign, while the others still pop in: ignored
    // A wrong sign is tapped as well, so that the two zero counts below show that early taps are
    // not judged at all, rather than judged right or wrong.
    run.h->tap(run.button("="));
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 0);
    ASSERT_TRUE(run.h->runUntil([&] { return game->answerIsAble.isOpen(); }, 3));
    // 0.5 seconds for the groups and 0.5 for each of three buttons: the lock opens 2.0 seconds
    // after SetupGame.
    EXPECT_NEAR(run.h->now() - t0, 0.5 + 3 * 0.5, 2 * kFrame);
    EXPECT_EQ(run.h->soundCount(kUp), 3);
    for (auto& a : game->answers) {
        EXPECT_TRUE(run.label(a.get())->activeSelf());
        EXPECT_EQ(run.pictureOf(a.get()), game->pop);
        // Must hold for the "<" button and be false for the other two, because 3 is less than 5.
        EXPECT_EQ(a->getComponent<D36Answer>()->isAnswer, a.get() == run.button("<"));
    }
}

// Plays level 1 to its end with both wrong signs first, checking that each wrong tap restores its
// button and reopens the lock, and that the right one shuts it for good.
TEST(D36, TwoWrongTapsAreEachUndoneThenTheRightOneEndsAfterTheSpokenName) {
    D36Run run;
    ASSERT_TRUE(run.h->start(1));
    D36GameController* game = run.game();
    ASSERT_TRUE(run.h->runUntil([&] { return game->answerIsAble.isOpen(); }, 5));
    for (const char* wrong : {">", "="}) {
        SCOPED_TRACE(wrong);
        engine::GameObject* b = run.button(wrong);
        // Read before the tap, as the base for both the pressed and the restored position.
        const float labelY = run.label(b)->transform().localPosition().y;
        run.h->tap(b);
        EXPECT_EQ(run.pictureOf(b), game->down);
        // The label sinks with the pressed picture by 0.058 and must come back by the same amount,
        // or it would creep down with repeated taps.
        EXPECT_NEAR(run.label(b)->transform().localPosition().y, labelY - 0.058f, 1e-5f);
        run.h->tap(run.button("<")); // judging: blocked
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 0);
        // Just past the half second that judging may take; by now the lock is open again and the
        // button raised.
        run.h->advance(0.55);
        EXPECT_TRUE(game->answerIsAble.isOpen());
        EXPECT_EQ(run.pictureOf(b), game->pop);
        EXPECT_NEAR(run.label(b)->transform().localPosition().y, labelY, 1e-5f);
    }
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2);

    engine::GameObject* right = run.button("<");
    engine::GameObject* shown = game->dau->findChild("dau");
    // The holder already has the true sign as its text before the tap; only its zero scale hides
    // it.
    EXPECT_EQ(shown->getComponent<engine::TextRenderer>()->text(), "<");
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 0);
    run.h->tap(right);
    const double tapped = run.h->now();
    EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), 1);
    // If this tap were taken, the incorrect count below would rise from 2 to 3.
    run.h->tap(run.button("=")); // blocked for good
    run.h->advance(0.6);
    EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), 2);
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1);
    // Unlike a wrong button, the right one stays pressed.
    EXPECT_EQ(run.pictureOf(right), game->down);
    ASSERT_TRUE(run.h->runUntilDone(10));
    EXPECT_EQ(run.h->soundCount("daubehon"), 1);
    EXPECT_EQ(run.h->soundCount("less than"), 0);
    // The sum is 5.75 seconds from the tap, of which 1.5 is the length of the spoken clip. The 0.6
    // seconds advanced above are part of it.
    EXPECT_NEAR(run.h->doneAt() - tapped, 0.5 + 0.75 + 1.5 + 3, 3 * kFrame);
}

// Plays the same right answer under different languages and clip lists. Each end time includes the
// length of the expected clip, so a wrong clip or a needless wait shows up there too.
TEST(D36, TheSignsNameIsSpokenInTheLearningLanguageOrSkippedWhenNoClipHasIt) {
    struct Case {
        const char* what;
        Lang lang;
        bool names;
        const char* spoken;
        double end;
    };
    // With the English name the end comes 5.5 seconds after the tap; with no clip its share drops
    // out entirely and leaves 4.25.
    const Case cases[] = {
        {"INDO speaks English", Lang::INDO, true, "less than", 0.5 + 0.75 + 1.25 + 3},
        {"ENG", Lang::ENG, true, "less than", 0.5 + 0.75 + 1.25 + 3},
        {"no clip with the name", Lang::VI, false, nullptr, 0.5 + 0.75 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D36Run run(optionsFor(c.lang, c.names));
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntil([&] { return run.game()->answerIsAble.isOpen(); }, 5));
        run.h->tap(run.button("<"));
        const double tapped = run.h->now();
        ASSERT_TRUE(run.h->runUntilDone(10));
        // Holds in all three cases: two use the English name, and in the Vietnamese one the clip
        // does not exist.
        EXPECT_EQ(run.h->soundCount("daubehon"), 0);
        if (c.spoken) {
            EXPECT_EQ(run.h->soundCount(c.spoken), 1);
        }
        EXPECT_NEAR(run.h->doneAt() - tapped, c.end, 3 * kFrame);
    }
    // The games above only speak "<", so the names of the other signs are checked directly.
    EXPECT_EQ(D36GameController::signClipName("=", Lang::VI), "daubang");
    EXPECT_EQ(D36GameController::signClipName(">", Lang::VI), "daulonhon");
    EXPECT_EQ(D36GameController::signClipName(">", Lang::INDO), "greater than");
    EXPECT_EQ(D36GameController::signClipName("=", Lang::ENG), "equal");
}

// A level that cannot be played must still answer its caller: it reports ready a single time, then
// ends at the very moment SetupGame is called, with no picture laid out.
TEST(D36, ALevelThatCannotBePlayedReportsReadyOnceAndEndsAtSetupGame) {
    struct Case {
        const char* what;
        int level;
        const char* log;
    };
    // A null log means that no message is checked for that case. Level 9 is beyond the five
    // records of the default set.
    const Case cases[] = {
        {"beyond the set", 9, "Out Level"},
        {"a key the library lacks", 2, nullptr},
        {"an item without a picture", 3, "Item have no image!"},
        {"a sign no button carries", 4, "D36"},
        {"a group of none", 5, "D36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D36Run run;
        // Starting succeeds even for these levels, because ready is reported in spite of the
        // failure; a caller waiting for it would otherwise hang.
        ASSERT_TRUE(run.h->start(c.level));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // Compared without a frame's tolerance: the end may not wait for even one frame.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_EQ(run.game()->left->findChild("Item")->childCount(), 0);
        if (c.log) {
            EXPECT_TRUE(run.h->logged(c.log));
        }
    }
}

} // namespace
} // namespace kibo

/*
 * Plays the sequence game in a simulated harness, frame by frame, and checks the drawn chain, the
 * tap rule, the timing, the spoken words and records that cannot be played. A run is built from
 * one record, a seed, a language and the numbers whose words exist, then brought either to the
 * filled grid or to the moment taps open. The drawn chain is random, so the tap rule is checked on
 * a fixed layout written over the tiles once taps are open.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d25/D25GameController.h"
#include "games/math/d25/D25Item.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// Nine tiles 0.3 s apart, then three pulses of 1 s.
constexpr double kAppear = 9 * 0.3 + 3 * 1.0;

// Wraps number lists as a level set: {{1, 2, 3, 4}} gives one record under "data" whose "nums"
// holds 1, 2, 3, 4, so level 1 is the list a run was given.
engine::Json levelsOf(std::initializer_list<std::vector<int>> records) {
    engine::Json set = {{"data", engine::Json::array()}};
    for (const auto& nums : records)
        set["data"].push_back({{"nums", nums}});
    return set;
}

// One game under the harness. `set` is declared before `h`, so the harness is destroyed first,
// while the level set still exists.
struct D25Run {
    // `served`: the numbers whose words the library holds.
    explicit D25Run(std::vector<int> nums = {1, 2, 3, 4}, uint64_t seed = 1, Lang lang = Lang::VI,
                    std::vector<int> served = {1, 2, 3, 4})
        : set(levelsOf({nums})) {
        GameHarnessOptions o;
        o.games = registerGames({GAME_TYPE::D25});
        o.templateParams = {{"chainBackgrounds", {"bg-1", "bg-2", "bg-3", "bg-4"}},
                            {"tile", "tile"},
                            {"click", "click"},
                            {"unclick", "unclick"},
                            {"appear", "appear"}};
        o.seed = seed;
        o.lang = lang;
        h = std::make_unique<GameHarness>(GAME_TYPE::D25, set, o);
        // Each number is stored under two keys, such as "3_vl" and "3_eng", so it can be looked up
        // in either form. Both items name both sounds, and the name of the sound played then tells
        // which language was used.
        for (int n : served)
            for (const char* suffix : {"_vl", "_eng"}) {
                testing::FakeLibraryItem item;
                item.key = std::to_string(n) + suffix;
                item.wordSoundVIName = "word-" + std::to_string(n) + "_vl";
                item.wordSoundEngName = "word-" + std::to_string(n) + "_eng";
                h->addLibraryItem(item);
            }
    }
    D25GameController* game() const { return h->controller<D25GameController>(); }
    engine::GameObject* tile(GridCell c) const { return game()->tileAt(c); }
    D25Item* item(GridCell c) const { return tile(c)->getComponent<D25Item>(); }
    std::string text(GridCell c, const char* child = "NumTxt") const {
        return tile(c)->findChild(child)->getComponent<engine::TextRenderer>()->text();
    }
    // Start and run until the grid is filled (taps not yet taken).
    void fill() {
        // A filled `dos` marks the grid as laid out; the tiles are still appearing then, so
        // isReady is a later and separate moment.
        ASSERT_TRUE(h->start(1));
        ASSERT_TRUE(h->runUntil([&] { return !game()->dos.empty(); }, 2));
    }
    void play() {
        fill();
        ASSERT_TRUE(h->runUntil([&] { return game()->isReady; }, 10));
    }
    // Lay out known numbers: rows of three texts, "S" and "E" marking the start and end tiles.
    void layOut(const std::vector<std::vector<std::string>>& rows) {
        // Overwrites just the number texts and the types: "S1" becomes type "Start" with text "1",
        // and "2" an empty type with text "2". The controller's start, path1, path2 and end keep
        // the cells it drew, so a test must not use them after this call. Call it once the grid is
        // filled, or the filling would replace the layout.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                std::string t = rows[static_cast<size_t>(x)][static_cast<size_t>(y)];
                D25Item* it = item({x, y});
                it->type = t[0] == 'S' ? "Start" : t[0] == 'E' ? "End" : "";
                if (!it->type.empty()) t = t.substr(1);
                tile({x, y})->findChild("NumTxt")->getComponent<engine::TextRenderer>()->setText(t);
            }
    }
    // The extra frame lets the game act on the tap before a test looks at the result; times read
    // after this call are therefore up to a frame late.
    void tap(GridCell c) {
        h->tap(tile(c));
        h->frames(1);
    }
    engine::Json set;
    std::unique_ptr<GameHarness> h;
};

// One step along a row or a column gives 1: (0, 1) to (1, 1). A diagonal such as (1, 2) to (2, 1)
// gives 2 and the same cell gives 0, so both fail.
bool sideBySide(GridCell a, GridCell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// The chain is random, so forty seeds are tried. The four numbers differ from one another, so a
// tile's text shows which place in the chain it stands for.
TEST(D25, TheChainIsFourDistinctSideBySideCellsShowingTheNumbersInOrder) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        D25Run run({3, 5, 7, 9}, seed);
        run.fill();
        const D25GameController* g = run.game();
        const GridCell chain[] = {g->start, g->path1, g->path2, g->end};
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(chain[i].inside(3, 3));
            // The set drops repeated cells, so a chain that crossed itself would leave fewer than
            // 4 entries at the end.
            cells.insert({chain[i].x, chain[i].y});
            EXPECT_EQ(run.text(chain[i]), std::to_string(g->results[static_cast<size_t>(i)]));
            if (i > 0) {
                EXPECT_TRUE(sideBySide(chain[i - 1], chain[i]));
            }
        }
        EXPECT_EQ(cells.size(), 4u);
        EXPECT_EQ(run.item(g->start)->type, "Start");
        EXPECT_EQ(run.item(g->end)->type, "End");
        // The run uses the default Lang::VI: the labels shown are Vietnamese, while the types
        // compared above stay "Start" and "End" in any case.
        EXPECT_EQ(run.text(g->start, "Des"), "Bắt đầu");
        EXPECT_EQ(run.text(g->end, "Des"), "Kết thúc");
        int labelled = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const std::string t = run.text({x, y});
                // Fillers must also show one of the record's numbers, so a tile outside the chain
                // cannot be told by its number; the two labels counted below belong to the ends of
                // the chain.
                EXPECT_TRUE(t == "3" || t == "5" || t == "7" || t == "9") << t;
                labelled += !run.text({x, y}, "Des").empty();
            }
        EXPECT_EQ(labelled, 2);
        EXPECT_EQ(g->dos.size(), 9u);
    }
}

// Checks two separate rules. A tile whose number is not the next one is refused with the wrong
// sound, while a tile with the right number joins the chain even if it is badly placed, which
// makes the path invalid without a sound. Winning takes four tiles and a valid path.
TEST(D25, ChainsAreAcceptedTakenBackAndWonByTheTapRule) {
    // The numbers 1 2 3 4; (0, 2) is a filler showing the first number; (1, 2) is diagonal to (2, 1).
    const std::vector<std::vector<std::string>> layout{{"S1", "2", "1"}, {"2", "3", "3"}, {"3", "E4", "4"}};
    struct Case {
        const char* what;
        std::vector<GridCell> taps; // tapping the last tile of the chain takes it back
        size_t chain;
        bool valid;
        bool won;
        int wrong;
    };
    // In the diagonal case 1, 2 and 3 are accepted, but (0, 1) to (1, 2) is no side step, so the
    // chain reaches 4 and does not win. Taking (1, 2) back makes the path valid again. A chain
    // begun on a filler stays invalid until its first tile is taken back too, which empties it and
    // resets the path to valid. In the last case 2 is refused at the start, 1 is accepted and
    // taken back, and 4 is refused: two wrong sounds and an empty chain.
    const Case cases[] = {
        {"the hidden chain", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 4, true, true, 0},
        {"through fillers", {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, 4, true, true, 0},
        {"a diagonal step, then taken back", {{0, 0}, {0, 1}, {1, 2}, {2, 1}}, 4, false, false, 0},
        {"the diagonal taken back and the side step taken",
         {{0, 0}, {0, 1}, {1, 2}, {1, 2}, {1, 1}, {2, 1}},
         4,
         true,
         true,
         0},
        {"begun on a filler", {{0, 2}, {0, 1}, {1, 1}, {2, 1}}, 4, false, false, 0},
        {"begun on a filler, the end taken back and tapped again",
         {{0, 2}, {0, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 1}},
         4,
         false,
         false,
         0},
        {"begun on a filler, taken back to the first tile", {{0, 2}, {0, 1}, {0, 1}}, 1, false, false, 0},
        {"the whole chain taken back", {{0, 2}, {0, 2}}, 0, true, false, 0},
        {"four long: only taking back works",
         {{0, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {2, 2}},
         4,
         false,
         false,
         0},
        {"an earlier tile is compared like any other", {{0, 0}, {0, 1}, {1, 1}, {0, 1}}, 3, true, false, 1},
        {"a wrong number", {{1, 0}, {0, 0}, {0, 0}, {2, 2}}, 0, true, false, 2},
    };
    // Every case gets a fresh game, so sounds and choices of one case do not count in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D25Run run;
        run.play();
        run.layOut(layout);
        for (GridCell t : c.taps)
            run.tap(t);
        EXPECT_EQ(run.game()->choices.size(), c.chain);
        EXPECT_EQ(run.game()->isValidPath, c.valid);
        EXPECT_EQ(run.h->soundCount(GameHarness::kIncorrectSound), c.wrong);
        EXPECT_EQ(run.h->soundCount(GameHarness::kCorrectSound), c.won ? 1 : 0);
        // Each chosen tile shows the background of its place in the chain; the others none.
        std::set<const engine::GameObject*> chosen;
        // Backgrounds go by place and not by tile, so a tile taken back and replaced hands its
        // background to the new one. Just the last tile carries isIntopList, which marks the one a
        // second tap takes back.
        for (size_t i = 0; i < run.game()->choices.size(); ++i) {
            const engine::GameObject* t = run.game()->choices[i].item.get();
            chosen.insert(t);
            EXPECT_EQ(t->getComponent<engine::SpriteRenderer>()->sprite(), run.game()->itembgs[i]);
            EXPECT_EQ(t->getComponent<D25Item>()->isIntopList, i + 1 == run.game()->choices.size());
        }
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (!chosen.count(run.tile({x, y}))) {
                    EXPECT_FALSE(run.tile({x, y})->getComponent<engine::SpriteRenderer>()->hasSprite());
                }
        if (!c.won) {
            // 4 s is longer than the 2.75 s between a win and the end, so an end wrongly started
            // by an unfinished chain would show up here.
            run.h->advance(4);
            EXPECT_FALSE(run.h->isDone());
            continue;
        }
        const double won = run.h->now();
        EXPECT_FALSE(run.game()->isReady);
        // (2, 1) is the last tile of both winning chains, so before the win this tap would have
        // taken it back and left 3.
        run.tap({2, 1});
        EXPECT_EQ(run.game()->choices.size(), 4u) << "taps after the win are ignored";
        ASSERT_TRUE(run.h->runUntilDone(5));
        EXPECT_NEAR(run.h->doneAt() - won, 2.75, 3 * kFrame);
        EXPECT_EQ(run.game()->partiSys->getComponent<engine::ParticleEffect>()->plays().size(), 1u);
    }
}

// The appearance lasts 9 * 0.3 + 3 = 5.7 s. The first tap falls about 3.2 s in, when the start
// tile is no longer at scale 0, so it is refused because taps are closed and not because the tile
// is too small to hit.
TEST(D25, TapsDuringTheAppearanceDoNothing) {
    D25Run run;
    run.fill();
    const double filled = run.h->now();
    // Once every tile has grown, during the pulses.
    run.h->advance(9 * 0.3 + 0.5);
    run.tap(run.game()->start);
    EXPECT_TRUE(run.game()->choices.empty());
    EXPECT_EQ(run.h->soundCount("click"), 0);
    ASSERT_TRUE(run.h->runUntil([&] { return run.game()->isReady; }, 10));
    EXPECT_NEAR(run.h->now() - filled, kAppear, 3 * kFrame);
    EXPECT_EQ(run.h->soundCount("appear"), 9);
    run.tap(run.game()->start);
    EXPECT_EQ(run.game()->choices.size(), 1u);
    EXPECT_EQ(run.h->soundCount("click"), 1);
}

// The word for 3 is left out of the library: the game must still start, accept that tile and reach
// its end. Indonesian is expected to use the "_eng" words, as English does.
TEST(D25, EachAcceptedTileSaysItsWordHalfASecondLaterAndAMissingWordIsSilent) {
    struct Case {
        Lang lang;
        const char* suffix;
    };
    for (const Case& c : {Case{Lang::VI, "_vl"}, Case{Lang::INDO, "_eng"}, Case{Lang::ENG, "_eng"}}) {
        SCOPED_TRACE(langName(c.lang));
        D25Run run({1, 2, 3, 4}, 2, c.lang, {1, 2, 4});
        run.play();
        const D25GameController* g = run.game();
        for (GridCell cell : {g->start, g->path1, g->path2, g->end}) {
            run.tap(cell);
            // 0.7 s outlasts the 0.5 s delay of the word, so each word has begun before the next
            // tile is tapped.
            run.h->advance(0.7);
        }
        ASSERT_TRUE(run.h->runUntilDone(5));
        for (int n : {1, 2, 4})
            EXPECT_EQ(run.h->soundCount("word-" + std::to_string(n) + c.suffix), 1) << n;
        EXPECT_EQ(run.h->soundCount(std::string("word-3") + c.suffix), 0);
        const auto clicks = run.h->soundTimes("click");
        const auto said = run.h->soundTimes(std::string("word-1") + c.suffix);
        ASSERT_FALSE(clicks.empty());
        ASSERT_FALSE(said.empty());
        EXPECT_NEAR(said[0] - clicks[0], 0.5, 2 * kFrame);
    }
}

// The records are too short, too long, repeat the first number in second or last place, or are
// empty.
TEST(D25, ARecordWithoutFourNumbersOrRepeatingItsFirstNumberIsReadyOnceAndEndsAtSetupGame) {
    for (const std::vector<int>& nums :
         {std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{2, 2, 3, 4},
          std::vector<int>{1, 2, 3, 1}, std::vector<int>{}}) {
        SCOPED_TRACE(nums.size());
        D25Run run(nums);
        ASSERT_TRUE(run.h->start(1));
        ASSERT_TRUE(run.h->runUntilDone(1));
        // The end comes at the very moment of SetupGame, with no waiting, and the game still
        // reports its data ready exactly once, so whoever waits for that report is not left
        // hanging.
        EXPECT_DOUBLE_EQ(run.h->doneAt(), run.h->setupGameAt());
        EXPECT_EQ(run.h->count(ContractCall::Kind::DownloadDataDone), 1);
    }
}

} // namespace
} // namespace kibo

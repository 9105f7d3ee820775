/*
 * Plays the A10 game through a harness and checks what is shown, heard and reported. Small
 * builders make the level set and the template parameters; A10Run starts one level with them and
 * finds pencils or paints pieces through real taps. Tests move time on themselves, by seconds or
 * frame by frame, and those that pick or paint first let the opening pass. Expected colours are
 * compared in their 32-bit form, the form in which the scripts hold them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/Colors.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/memory/a10/A10GameScript.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

// The slack in the time checks is counted in these, since a change can only be seen once a frame
// has run.
constexpr double kFrame = 1.0 / 60;
constexpr engine::Color kRed{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kBlue{0.2f, 0.45f, 0.9f, 1};
constexpr engine::Color kGreen{0.25f, 0.7f, 0.3f, 1};
constexpr engine::Color kPurple{0.6f, 0.3f, 0.8f, 1};
// Long enough for every pencil to rise and the example to come back.
constexpr double kOpeningSeconds = 2.8;

// The text can be kept in a std::set, where order does not matter, and reads well in a failure
// message.
std::string hex(engine::Color32 c) {
    return engine::colorToHex(engine::fromColor32(c));
}

engine::Json colour(engine::Color c) {
    return engine::Json::array({c.r, c.g, c.b, c.a});
}

// A level set: one record per colour list; names for red, blue and green (purple has none).
engine::Json levelsOf(std::initializer_list<std::vector<engine::Color>> levels) {
    // The names in "colorPairs" are shared by the whole set, while "data" holds one record per
    // level: level 2 plays the second list.
    engine::Json set = {{"colorPairs", engine::Json::array()}, {"data", engine::Json::array()}};
    for (const auto& [c, name] :
         {std::pair{kRed, "red"}, std::pair{kBlue, "blue"}, std::pair{kGreen, "green"}})
        set["colorPairs"].push_back({{"color", colour(c)},
                                     {"clipEng", std::string(name) + "-eng"},
                                     {"clipVi", std::string(name) + "-vi"}});
    for (const auto& colours : levels) {
        engine::Json record = {{"colors", engine::Json::array()}};
        for (engine::Color c : colours)
            record["colors"].push_back(colour(c));
        set["data"].push_back(record);
    }
    return set;
}

// Nine pieces on a 3 x 3 grid, apart from each other.
engine::Json pieces(int count = 9) {
    engine::Json list = engine::Json::array();
    // Integer division makes the rows: piece 1 lies at (-1.5, 1.5), piece 9 at (1.5, -1.5), and a
    // tenth would open a fourth row at y = -3. Pieces are 1 wide and 1.5 apart, so a tap meets
    // just one of them.
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", i + 1},
                        {"picture", "piece"},
                        {"position", {(i % 3 - 1) * 1.5, (1 - i / 3) * 1.5}},
                        {"size", {1, 1}}});
    return list;
}

// Five pencils leave room for four colours beside white. The seed and the piece count are open so
// that tests can vary the pencils' order and ask for a copy the game refuses.
GameHarnessOptions optionsFor(Lang lang = Lang::VI, uint64_t seed = 12345, int pieceCount = 9) {
    GameHarnessOptions o;
    o.games = registerGames({GAME_TYPE::A10});
    o.lang = lang;
    o.seed = seed;
    o.templateParams = {
        {"pieces", pieces(pieceCount)}, {"pencil", "pencil"},          {"pencilCount", 5},
        {"white", {1, 1, 1, 1}},        {"clipWhiteEng", "white-eng"}, {"clipWhiteVi", "white-vi"},
        {"clipStart", "start"},         {"clipSelectPen", "select"},   {"clipAction", "paint"}};
    return o;
}

// One started level. A constructor cannot use ASSERT macros, so the result of the start is kept in
// a member and each test asserts it before going on.
struct A10Run {
    explicit A10Run(GameHarnessOptions o = optionsFor(),
                    engine::Json set = levelsOf({{kRed, kBlue, kGreen}, {kPurple}}), int level = 1)
        : h(GAME_TYPE::A10, set, std::move(o)) {
        started = h.start(level);
    }
    A10GameScript* game() const { return h.controller<A10GameScript>(); }
    // Pencils the level does not use stay switched off, as the template made them, and are left
    // out here.
    std::vector<A10PencilScript*> activePencils() const {
        std::vector<A10PencilScript*> out;
        for (const auto& p : game()->pencils)
            if (p->gameObject()->activeSelf()) out.push_back(p.get());
        return out;
    }
    // Gives null when no active pencil has the colour, so a caller must be sure of the colour or
    // test the result.
    A10PencilScript* pencilOf(engine::Color c) const {
        for (A10PencilScript* p : activePencils())
            if (p->color == engine::toColor32(c)) return p;
        return nullptr;
    }
    // Reads the renderer and not the script's own field, so a colour that was stored but not drawn
    // is noticed.
    engine::Color32 shownColour(const engine::GameObject* obj) const {
        return engine::toColor32(obj->getComponent<engine::SpriteRenderer>()->color());
    }
    // Paint every play piece with its example's colour (the last one optionally left out).
    void paintAllRight(bool leaveLast = false) {
        const auto& items = game()->playGroundItems;
        for (size_t i = 0; i < items.size() - (leaveLast ? 1 : 0); ++i)
            paint(items[i].get(), engine::fromColor32(items[i]->trueColor));
    }
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    void paint(A10ItemScript* piece, engine::Color c) {
        A10PencilScript* pencil = pencilOf(c);
        ASSERT_NE(pencil, nullptr);
        // A second tap on the chosen pencil would drop it, so it is tapped only when another
        // pencil or none is chosen.
        if (game()->chosenPencil.get() != pencil) h.tap(pencil->gameObject());
        h.tap(piece->gameObject());
    }
    GameHarness h;
    bool started = false;
};

TEST(A10, ThreeColoursGiveFourPencilsInRandomOrderAndEveryColourInTheExample) {
    std::set<std::string> orders;
    // Eight seeds each get a fresh run; the colour rules must hold for every one, while the order
    // only has to differ somewhere among them.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        A10Run run(optionsFor(Lang::VI, seed));
        ASSERT_TRUE(run.started);
        const std::vector<A10PencilScript*> pencils = run.activePencils();
        ASSERT_EQ(pencils.size(), 4u);
        for (size_t i = 0; i < pencils.size(); ++i)
            EXPECT_EQ(pencils[i], run.game()->pencils[i].get()) << "the first four pencils are used";
        std::set<std::string> wanted, shown, example;
        for (engine::Color c : {kRed, kBlue, kGreen, engine::Color::white()})
            wanted.insert(hex(engine::toColor32(c)));
        // The red channels of the four colours differ (0.9, 0.2, 0.25 and 1), so the list of red
        // values alone identifies an order.
        std::string order;
        for (A10PencilScript* p : pencils) {
            shown.insert(hex(p->color));
            EXPECT_EQ(run.shownColour(p->gameObject()), p->color);
            order += std::to_string(p->color.r) + ",";
        }
        orders.insert(order);
        EXPECT_EQ(shown, wanted);
        ASSERT_EQ(run.game()->xampleGroundItems.size(), 9u);
        for (const auto& piece : run.game()->xampleGroundItems)
            example.insert(hex(piece->trueColor));
        EXPECT_EQ(example, wanted) << "each colour at least once, no other";
        ASSERT_EQ(run.game()->playGroundItems.size(), 9u);
        for (const auto& piece : run.game()->playGroundItems) {
            const auto& ex = run.game()->xampleGroundItems;
            // Partners are matched by id, so the test does not depend on the two lists having the
            // same order.
            const auto same = std::find_if(ex.begin(), ex.end(), [&](auto& e) { return e->id == piece->id; });
            ASSERT_NE(same, ex.end());
            EXPECT_EQ(piece->trueColor, (*same)->trueColor);
        }
    }
    EXPECT_GT(orders.size(), 1u) << "the pencils' order changes with the seed";
}

TEST(A10, PencilsArePickedDroppedAndSwitchedAndPiecesWaitForAPencil) {
    A10Run run;
    ASSERT_TRUE(run.started);
    run.h.advance(kOpeningSeconds);
    A10PencilScript* red = run.pencilOf(kRed);
    A10PencilScript* blue = run.pencilOf(kBlue);
    A10ItemScript* piece = run.game()->playGroundItems[0].get();
    const engine::Color32 blank = run.shownColour(piece->gameObject());
    // One rest height serves both pencils, because the template puts the whole row at the same y.
    const float rest = red->restPlace.y;

    struct Step {
        const char* what;
        A10PencilScript* tap; // null: tap the piece
        A10PencilScript* chosen;
        float redY, blueY; // above rest
    };
    // The steps build on each other, each starting from the choice the one before it left, so
    // their order matters.
    const Step steps[] = {
        {"a piece with no pencil chosen", nullptr, nullptr, 0, 0},
        {"pick red", red, red, 0.5f, 0},
        {"red again drops it", red, nullptr, 0, 0},
        {"a piece after the drop", nullptr, nullptr, 0, 0},
        {"pick blue", blue, blue, 0, 0.5f},
        {"switch to red", red, red, 0.5f, 0},
    };
    // Dropping a pencil sounds as well as picking one, so every pencil tap counts, while taps on
    // the piece add nothing.
    int selects = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.tap) {
            run.h.tap(s.tap->gameObject());
            ++selects;
        } else {
            run.h.tap(piece->gameObject());
        }
        // Gives the chosen pencil time to finish its move before the heights are measured.
        run.h.advance(0.2);
        EXPECT_EQ(run.game()->chosenPencil.get(), s.chosen);
        EXPECT_NEAR(red->transform().localPosition().y - rest, s.redY, 1e-4);
        EXPECT_NEAR(blue->transform().localPosition().y - rest, s.blueY, 1e-4);
        EXPECT_EQ(red->isSelected, s.chosen == red);
        EXPECT_EQ(blue->isSelected, s.chosen == blue);
        EXPECT_EQ(run.h.soundCount("select"), selects);
        EXPECT_EQ(run.h.soundCount("paint"), 0) << "no piece painted yet";
        EXPECT_EQ(run.shownColour(piece->gameObject()), blank);
    }
    // Quick taps never leave a pencil off its place.
    for (int i = 0; i < 3; ++i) {
        // Red is chosen at the start, so three taps on blue give blue, none, blue. With a single
        // frame between them, moves follow each other quickly, and blue must still end exactly 0.5
        // above its rest.
        run.h.tap(blue->gameObject());
        run.h.frames(1);
    }
    run.h.advance(1.2); // the sound outputs free again
    EXPECT_EQ(run.game()->chosenPencil.get(), blue);
    EXPECT_NEAR(blue->transform().localPosition().y - rest, 0.5f, 1e-4);
    EXPECT_NEAR(red->transform().localPosition().y - rest, 0, 1e-4);
    run.h.tap(piece->gameObject());
    EXPECT_EQ(run.h.soundCount("paint"), 1);
    EXPECT_EQ(piece->currColor, engine::toColor32(kBlue));
    EXPECT_EQ(run.shownColour(piece->gameObject()), engine::toColor32(kBlue));
}

TEST(A10, ThePictureIsWonOnlyWhenAllNineAreRightAtOnceAndEndsTwoSecondsLaterOnce) {
    A10Run run;
    ASSERT_TRUE(run.started);
    run.h.advance(kOpeningSeconds);
    run.paintAllRight(/*leaveLast=*/true);
    // Spoil a right piece, then paint the last: eight right, not done.
    A10ItemScript* first = run.game()->playGroundItems.front().get();
    // Must be a wrong colour that also has a pencil: blue when the piece should be red, red in
    // every other case.
    const engine::Color other = first->trueColor == engine::toColor32(kRed) ? kBlue : kRed;
    run.paint(first, other);
    A10ItemScript* last = run.game()->playGroundItems.back().get();
    run.paint(last, engine::fromColor32(last->trueColor));
    EXPECT_FALSE(run.game()->IsGameDone());
    EXPECT_TRUE(run.game()->isGamePlaying);
    // Longer than the two seconds between a win and the end, so a win counted by mistake would
    // show up here.
    run.h.advance(3);
    EXPECT_FALSE(run.h.isDone());
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 0);

    run.paint(first, engine::fromColor32(first->trueColor));
    // Taken straight after the winning tap, as the start of the two-second delay.
    const double won = run.h.now();
    EXPECT_TRUE(run.h.logged("Doneeeeee"));
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 1);
    EXPECT_FALSE(run.game()->isGamePlaying);
    // After the win, pencils and pieces do nothing.
    const int selects = run.h.soundCount("select"), paints = run.h.soundCount("paint");
    // Green is an ordinary pencil of this level, so only the win can keep it silent.
    run.h.tap(run.pencilOf(kGreen)->gameObject());
    run.h.tap(first->gameObject());
    EXPECT_EQ(run.h.soundCount("select"), selects);
    EXPECT_EQ(run.h.soundCount("paint"), paints);
    ASSERT_TRUE(run.h.runUntilDone(5));
    EXPECT_NEAR(run.h.doneAt() - won, 2.0, 3 * kFrame);
    // Waits on past the end, so that a second report would be counted.
    run.h.advance(3);
    EXPECT_EQ(run.h.count(ContractCall::Kind::DoneGame), 1);
}

TEST(A10, TheOpeningRaisesThePencilsAQuarterSecondApartAndRevealsTheExampleFromOnePointOneOne) {
    A10Run run;
    ASSERT_TRUE(run.started);
    const double t0 = run.h.setupGameAt();
    // Exact equality: the sound has to start at the very time of SetupGame, not a frame later.
    EXPECT_EQ(run.h.soundTimes("start"), std::vector<double>{t0});
    const auto& pencils = run.game()->pencils;
    for (const auto& p : pencils)
        EXPECT_NEAR(p->transform().localPosition().y, p->restPlace.y - 5, 1e-4);
    const auto shownExamples = [&] {
        int n = 0;
        for (const auto& piece : run.game()->xampleGroundItems)
            n += piece->gameObject()->activeSelf();
        return n;
    };
    EXPECT_EQ(shownExamples(), 0);
    // Pencil i starts at 0.25 i and is home 1 s later.
    std::vector<double> startTimes(pencils.size(), -1), homeTimes(pencils.size(), -1);
    std::vector<double> revealTimes;
    int lastShown = 0;
    // Long enough for everything measured: the fifth pencil is home at 4 x 0.25 + 1 = 2 s, and the
    // ninth piece shows by about 2.12 s, even if each of its eight waits runs a full frame over.
    while (run.h.now() - t0 < 2.6) {
        run.h.frames(1);
        const double t = run.h.now() - t0;
        for (size_t i = 0; i < pencils.size(); ++i) {
            const float y = pencils[i]->transform().localPosition().y - pencils[i]->restPlace.y;
            // Only the first frame on which a pencil has left its low place is kept; -1 marks a
            // time not seen yet.
            if (startTimes[i] < 0 && y > -5 + 1e-4) startTimes[i] = t;
            if (homeTimes[i] < 0 && std::abs(y) < 1e-5 && startTimes[i] >= 0) homeTimes[i] = t;
        }
        // Adds one time per newly shown piece. Two pieces appearing in the same frame would get
        // equal times and fail the gap check below.
        for (int shown = shownExamples(); lastShown < shown; ++lastShown)
            revealTimes.push_back(t);
    }
    for (size_t i = 0; i < pencils.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(startTimes[i], 0.25 * static_cast<double>(i), 2 * kFrame);
        EXPECT_NEAR(homeTimes[i], 0.25 * static_cast<double>(i) + 1.0, 2 * kFrame);
    }
    ASSERT_EQ(revealTimes.size(), 9u) << "one piece at a time";
    EXPECT_NEAR(revealTimes[0], 1.11, 2 * kFrame);
    // Each wait of 0.11 s ends on the first frame after it.
    for (size_t k = 1; k < revealTimes.size(); ++k) {
        EXPECT_GE(revealTimes[k] - revealTimes[k - 1], 0.11 - 1e-6) << k;
        EXPECT_LE(revealTimes[k] - revealTimes[k - 1], 0.11 + kFrame + 1e-6) << k;
    }
}

TEST(A10, PencilsSpeakTheirColourInTheLearningLanguageAndAColourWithoutANameSaysNothing) {
    struct Case {
        Lang lang;
        const char* red;
        const char* white;
    };
    // The third case expects the "-eng" clips too: of these languages, only VI uses the "-vi"
    // ones.
    for (const Case& c : {Case{Lang::VI, "red-vi", "white-vi"}, Case{Lang::ENG, "red-eng", "white-eng"},
                          Case{Lang::INDO, "red-eng", "white-eng"}}) {
        SCOPED_TRACE(langName(c.lang));
        A10Run run(optionsFor(c.lang));
        ASSERT_TRUE(run.started);
        run.h.advance(kOpeningSeconds);
        run.h.tap(run.pencilOf(kRed)->gameObject());
        EXPECT_EQ(run.h.soundCount(c.red), 1);
        run.h.tap(run.pencilOf(engine::Color::white())->gameObject());
        EXPECT_EQ(run.h.soundCount(c.white), 1);
    }
    // Level 2: purple has no name; its pencil still paints.
    A10Run run(optionsFor(Lang::ENG), levelsOf({{kRed}, {kPurple}}), 2);
    ASSERT_TRUE(run.started);
    run.h.advance(kOpeningSeconds);
    A10PencilScript* purple = run.pencilOf(kPurple);
    ASSERT_NE(purple, nullptr);
    // The level set names no clip for purple, so the pencil's clip stays null, and the taps that
    // follow must work without it.
    EXPECT_EQ(purple->clip, nullptr);
    run.h.tap(purple->gameObject());
    EXPECT_EQ(run.game()->chosenPencil.get(), purple);
    run.h.tap(run.game()->playGroundItems[0]->gameObject());
    EXPECT_EQ(run.game()->playGroundItems[0]->currColor, engine::toColor32(kPurple));
}

TEST(A10, LevelsThatCannotBePlayedEndAtSetupGame) {
    struct Case {
        const char* what;
        engine::Json set;
        int pieces;
    };
    // Five colours and white would need six pencils where the template has five. The other two
    // cases lie one piece either side of the nine that a copy must have.
    const Case cases[] = {
        {"more colours than pencils", levelsOf({{kRed, kBlue, kGreen, kPurple, engine::Color{0, 0, 0, 1}}}),
         9},
        {"a copy of eight pieces", levelsOf({{kRed}}), 8},
        {"a copy of ten pieces", levelsOf({{kRed}}), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        A10Run run(optionsFor(Lang::VI, 7, c.pieces), c.set);
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.h.runUntilDone(1));
        // The level ends at the same moment SetupGame is called, with no opening first. The
        // download is still reported once, so whoever waits for it is not left hanging.
        EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
        EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
        EXPECT_TRUE(run.activePencils().empty()) << "the level is not built";
    }
}

} // namespace
} // namespace kibo

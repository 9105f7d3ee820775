/*
 * Plays D3 and D3Z in the game harness and checks the layout of the copies, the filling of the
 * outlines, the timing of the words and the end. D3Run serves the word for 7 in Vietnamese and
 * English, so other numbers stand for missing content. The tests wait kUntilShown after start
 * before they touch the copies, since these are built and popped in one after another. Times are
 * compared with a tolerance of a few frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/testing/GameHarness.h"
#include "games/GameTable.h"
#include "games/math/d3/D3GameController.h"
#include "games/math/d3/D3Template.h"

namespace kibo {
namespace {

using testing::ContractCall;
using testing::GameHarness;
using testing::GameHarnessOptions;

constexpr double kFrame = 1.0 / 60;
// The copies are built at the end of SetupGame's frame and the last pops in 1 s later.
constexpr double kUntilShown = 1.6;

GameHarnessOptions optionsFor(GAME_TYPE type, Lang lang = Lang::VI, uint64_t seed = 12345) {
    GameHarnessOptions o;
    o.games = registerGames({type});
    o.lang = lang;
    o.seed = seed;
    o.templateParams = {{"background", "d3-bg"}, {"pop", "d3-pop"}};
    return o;
}

struct D3Run {
    explicit D3Run(int num = 7, GameHarnessOptions o = optionsFor(GAME_TYPE::D3))
        : set({{"data", engine::Json::array({{{"num", num}}})}}), h(GAME_TYPE::D3, set, o) {
        // Both language keys are served, but only for 7, so a level with 8 finds no word and
        // cannot be played.
        for (const char* key : {"7_vl", "7_eng"}) {
            testing::FakeLibraryItem item;
            item.key = key;
            item.wordSoundVIName = "7";
            item.wordSoundEngName = "seven";
            h.addLibraryItem(item);
        }
    }
    NumeralHunt* game() const { return h.controller<NumeralHunt>(); }
    // Declared before h because the constructor passes it to h, and members are initialised in the
    // order of their declaration.
    engine::Json set;
    GameHarness h;
};

// Turns an angle of 0 to 360 into a signed one, so a left and a right tilt can be checked against
// one range: 290 becomes -70.
float tilt(const engine::GameObject* obj) {
    const float z = obj->transform().eulerAngles().z;
    return z >= 180 ? z - 360 : z;
}

TEST(D3, FiveCopiesOnDistinctPlacesTiltedInWholeDegrees) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        D3Run run(7, optionsFor(GAME_TYPE::D3, Lang::VI, seed));
        ASSERT_TRUE(run.h.start(1));
        run.h.advance(kUntilShown);
        NumeralHunt* game = run.game();
        ASSERT_EQ(game->objs.size(), 5u);
        ASSERT_EQ(game->objPoses.size(), 5u);
        std::set<std::pair<float, float>> places;
        for (const auto& copy : game->objs) {
            const engine::Vec3 at = copy->transform().position();
            places.insert({at.x, at.y});
            // An exact comparison works because a copy is put on an authored place as it stands,
            // with no offset added.
            EXPECT_NE(std::find_if(game->poses.begin(), game->poses.end(),
                                   [&](engine::Vec3 p) { return p.x == at.x && p.y == at.y; }),
                      game->poses.end());
            const float t = tilt(copy.get());
            EXPECT_NEAR(t, std::round(t), 1e-3f);
            // The tilt is a whole number of degrees from -70 to 69; the upper limit of 70 is not
            // reached.
            EXPECT_GE(std::round(t), -70);
            EXPECT_LE(std::round(t), 69);
            EXPECT_EQ(copy->getComponent<engine::TextRenderer>()->text(), "7");
            EXPECT_FLOAT_EQ(copy->transform().localScale().x, 1.5f) << "popped in";
        }
        EXPECT_EQ(places.size(), 5u);
        EXPECT_EQ(run.h.soundCount("d3-pop"), 5);
    }
}

TEST(D3, OutlinesFillFromTheLeftWhateverTheTapOrderAndEachTapSpeaksTheNumber) {
    D3Run run;
    ASSERT_TRUE(run.h.start(1));
    run.h.advance(kUntilShown);
    NumeralHunt* game = run.game();
    std::vector<engine::GameObject*> copies;
    // Inserting at the front reverses the order, so the copies are tapped last to first while the
    // outlines must still fill from the left. The list is separate because each tap destroys its
    // copy.
    for (const auto& c : game->objs)
        copies.insert(copies.begin(), c.get());
    const double first = run.h.now();
    // Two quick taps, then the rest.
    double last = 0;
    for (size_t i = 0; i < copies.size(); ++i) {
        run.h.tap(copies[i]);
        // The harness clock has moved on by the time tap returns; one frame is taken off to get
        // the moment of the tap itself.
        last = run.h.now() - kFrame;
        // After tap i the outlines 0 to i are opaque and the others keep an alpha of 20/255. After
        // the second tap, for example, 0 and 1 are filled and 2 to 4 are still faint.
        for (size_t k = 0; k < game->objPoses.size(); ++k)
            EXPECT_EQ(game->objPoses[k]->getComponent<engine::TextRenderer>()->color().a,
                      k <= i ? 1.0f : 20 / 255.0f)
                << "after tap " << i << ", outline " << k;
        // There is no wait after the first tap, so the second comes while the first word is still
        // pending; each must get a word of its own.
        if (i >= 1) run.h.advance(0.3);
    }
    EXPECT_EQ(run.h.soundCount(GameHarness::kCorrectSound), 5);
    const auto words = run.h.soundTimes("7");
    ASSERT_GE(words.size(), 2u);
    EXPECT_NEAR(words[0] - first, 0.6, 3 * kFrame);
    EXPECT_NEAR(words[1] - words[0], 2 * kFrame, 2 * kFrame) << "the second quick tap's word";
    ASSERT_TRUE(run.h.runUntilDone(5));
    // The end is measured from the last tap, not from the last word, which starts 0.6 s after that
    // tap.
    EXPECT_NEAR(run.h.doneAt() - last, 2.0, 2 * kFrame);
    EXPECT_EQ(run.h.soundCount("7"), 5);
}

TEST(D3, TheWordFollowsTheLanguageAndAMissingWordEndsAtSetupGame) {
    struct Case {
        Lang lang;
        int num;
        const char* word; // none: the level cannot be played
    };
    // Indonesian falls back to the English word, and the number 8 has no word in any language
    // here.
    for (Case c : {Case{Lang::ENG, 7, "seven"}, Case{Lang::INDO, 7, "seven"}, Case{Lang::VI, 8, nullptr}}) {
        SCOPED_TRACE(langName(c.lang));
        D3Run run(c.num, optionsFor(GAME_TYPE::D3, c.lang));
        ASSERT_TRUE(run.h.start(1));
        if (!c.word) {
            ASSERT_TRUE(run.h.runUntilDone(1));
            EXPECT_DOUBLE_EQ(run.h.doneAt(), run.h.setupGameAt());
            // Even an unplayable level reports its download as done, exactly once, and only then
            // ends, at the very moment of SetupGame.
            EXPECT_EQ(run.h.count(ContractCall::Kind::DownloadDataDone), 1);
            continue;
        }
        run.h.advance(kUntilShown);
        run.h.tap(run.game()->objs.front().get());
        // The word starts 0.6 s after the tap, so 0.7 s is enough to hear it.
        run.h.advance(0.7);
        EXPECT_EQ(run.h.soundCount(c.word), 1);
    }
}

TEST(D3, D3ZShowsTheRecordsTextAndPlaysItsClip) {
    engine::Json set = {{"data", engine::Json::array({{{"str", "A"}, {"clip", "d3z-a"}}})}};
    // No library item is added: D3Z has to play from its record alone.
    GameHarness h(GAME_TYPE::D3Z, set, optionsFor(GAME_TYPE::D3Z));
    ASSERT_TRUE(h.start(1));
    h.advance(kUntilShown);
    auto* game = h.controller<D3ZGameController>();
    for (const auto& copy : game->objs)
        EXPECT_EQ(copy->getComponent<engine::TextRenderer>()->text(), "A");
    EXPECT_EQ(game->objPoses.front()->getComponent<engine::TextRenderer>()->text(), "A");
    // Loops over a copy of the list, as each tap destroys an object that the game's own list
    // refers to.
    for (const auto& copy : std::vector(game->objs.begin(), game->objs.end())) {
        h.tap(copy.get());
        h.advance(0.7);
    }
    EXPECT_EQ(h.soundCount("d3z-a"), 5);
    ASSERT_TRUE(h.runUntilDone(5));
}

TEST(D3, TheTemplatesOfferAtLeastFivePlaces) {
    for (auto build : {buildD3Template, buildD3ZTemplate}) {
        // Built without parameters or assets, so the places must come from the code and not from
        // the bundle.
        auto root = build(engine::Json::object(), AssetResolver::none());
        EXPECT_GE(root->getComponent<NumeralHunt>()->poses.size(), 5u);
    }
}

} // namespace
} // namespace kibo

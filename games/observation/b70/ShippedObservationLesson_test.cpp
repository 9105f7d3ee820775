#include <gtest/gtest.h>

#include "engine/testing/Pointer.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/testing/LessonHarness.h"
#include "games/GameTable.h"
#include "games/observation/b59/B59Answer.h"
#include "games/observation/b59/B59GameController.h"
#include "games/observation/b60/B60Answer.h"
#include "games/observation/b60/B60GameController.h"
#include "games/observation/b61/B61Answer.h"
#include "games/observation/b61/B61GameController.h"
#include "games/observation/b70/B70GameController.h"

namespace kibo {
namespace {

using testing::LessonHarness;

// Long enough for every answer of the shipped levels to come into view.
constexpr double kAppearSeconds = 4.0;

// The answer of a tap-to-choose game whose answer behaviour marks it right.
template <class Answer, class Controller> engine::GameObject* rightAnswer(LessonHarness& h) {
    auto* game = h.currentGame()->getComponent<Controller>();
    if (!game) return nullptr;
    for (auto& answer : game->answers)
        if (answer && answer->template getComponent<Answer>()->isCorrectAnswer) return answer.get();
    return nullptr;
}

// The right piece or answer of the running game.
engine::GameObject* solution(LessonHarness& h, GAME_TYPE type) {
    switch (type) {
    case GAME_TYPE::B70: {
        auto* game = h.currentGame()->getComponent<B70GameController>();
        return game ? game->answers[0].get() : nullptr;
    }
    case GAME_TYPE::B59:
        return rightAnswer<B59Answer, B59GameController>(h);
    case GAME_TYPE::B60:
        return rightAnswer<B60Answer, B60GameController>(h);
    case GAME_TYPE::B61:
        return rightAnswer<B61Answer, B61GameController>(h);
    default:
        return nullptr;
    }
}

// A lesson of the shape-fit and circle-quiz games loaded from the bundles the app ships, each won by a tap
// on its right answer, played to the menu.
TEST(ShippedObservationLesson, ShapeFitAndTheCircleQuizzesPlayFromTheShippedContent) {
    for (Lang lang : {Lang::VI, Lang::ENG}) {
        SCOPED_TRACE(std::string(langName(lang)));
        testing::LessonHarnessOptions o;
        o.games = registerAllGames;
        o.lang = lang;
        o.shippedContent = true;
        LessonHarness h(o);

        const std::vector<GAME_TYPE> order{GAME_TYPE::B70, GAME_TYPE::B59, GAME_TYPE::B60, GAME_TYPE::B61};
        std::vector<KiboLessonInfo::InfoCustomGame> entries;
        for (GAME_TYPE type : order)
            entries.emplace_back(type, 1, true);
        h.play(LessonHarness::lesson(entries));
        for (size_t n = 0; n < order.size(); ++n) {
            SCOPED_TRACE(gameTypeName(order[n]));
            ASSERT_TRUE(h.runUntilSetupGame(n));
            h.advance(kAppearSeconds);
            engine::GameObject* right = solution(h, order[n]);
            ASSERT_NE(right, nullptr);
            engine::testing::tap(h.world(), right);
            ASSERT_TRUE(h.runUntilDone(n, 10));
        }
        ASSERT_TRUE(h.runUntilMenu());
        // The library's clips arrived: the hidden animal was heard and the pictures' words spoken.
        EXPECT_GE(h.soundCount("dog_sound"), 1);
        const char* suffix = lang == Lang::VI ? "_vl" : "_eng";
        EXPECT_EQ(h.soundCount(std::string("flower") + suffix), 1);
        EXPECT_EQ(h.soundCount(std::string("dog") + suffix), 1);
        for (const auto& g : h.games()) {
            SCOPED_TRACE(gameTypeName(g.type));
            EXPECT_EQ(g.readyCalls, 1);
            EXPECT_EQ(g.setupGameCalls, 1);
            EXPECT_EQ(g.doneCalls, 1);
        }
        EXPECT_TRUE(h.overlayBalanced());
    }
}

} // namespace
} // namespace kibo

#include <gtest/gtest.h>

#include "engine/testing/Pointer.h"
#include "framework/content/AssetBundleManager.h"
#include "framework/intro/IntroGameController.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/testing/LessonHarness.h"
#include "games/GameTable.h"
#include "games/memory/a1/CardMemoryController.h"

namespace kibo {
namespace {

using testing::LessonHarness;

constexpr double kFrame = 1.0 / 60;
// Long enough for the deal of a shipped level and every preview.
constexpr double kDealAndPreviewSeconds = 0.5 + 0.3 * 20 + 3.5;
constexpr double kFoundSettleSeconds = 0.8 + 2 * kFrame;

// Tap every picture card of the running card game, one after another.
void findEveryPicture(LessonHarness& h) {
    auto* game = h.currentGame()->getComponent<CardMemoryController>();
    ASSERT_NE(game, nullptr);
    h.advance(kDealAndPreviewSeconds);
    for (size_t i = 0; i < game->list.size(); ++i) {
        if (game->arrRd[i] != 1) continue;
        engine::testing::tap(h.world(), game->list[i].get());
        h.advance(kFoundSettleSeconds);
    }
}

// A lesson of A1, A1Z and the intro game, each loaded from the bundles the app ships through the bundle
// cache, played by taps to the menu.
TEST(ShippedLesson, CardMemoryAndTheIntroGamePlayFromTheShippedContent) {
    testing::LessonHarnessOptions o;
    o.games = registerAllGames;
    o.shippedContent = true;
    LessonHarness h(o);

    h.play(LessonHarness::lesson(
        {{GAME_TYPE::A1, 1, true}, {GAME_TYPE::A1Z, 1, true}, {GAME_TYPE::INTRO_GAME, 1, true}}));
    for (size_t n : {0u, 1u}) {
        ASSERT_TRUE(h.runUntilSetupGame(n)) << "game " << n;
        findEveryPicture(h);
        ASSERT_TRUE(h.runUntilDone(n, 10)) << "game " << n;
    }
    ASSERT_TRUE(h.runUntilSetupGame(2));
    auto* intro = h.currentGame()->getComponent<IntroGameController>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->keydata, nullptr);
    EXPECT_EQ(intro->keydata->keyName, "apple");
    auto* layout = h.world().findObjectOfType<screenSizeController>();
    ASSERT_NE(layout, nullptr);
    engine::GameObject* videoPanel = layout->vidField.get();
    ASSERT_NE(videoPanel, nullptr);
    EXPECT_FALSE(videoPanel->activeSelf()) << "the intro game plays without the teacher panel";
    ASSERT_TRUE(h.runUntilDone(2, 30));
    EXPECT_TRUE(videoPanel->activeSelf());
    ASSERT_TRUE(h.runUntilMenu());

    ASSERT_EQ(h.games().size(), 3u);
    for (const auto& g : h.games()) {
        SCOPED_TRACE(gameTypeName(g.type));
        EXPECT_EQ(g.setupVideosCalls, 1);
        EXPECT_EQ(g.readyCalls, 1);
        EXPECT_EQ(g.setupGameCalls, 1);
        EXPECT_EQ(g.doneCalls, 1);
    }
    EXPECT_EQ(h.menuLoads(), 1);
    EXPECT_TRUE(h.overlayBalanced());
}

} // namespace
} // namespace kibo

// Every game with a shipped bundle, loaded through the real bundle path from the content the app ships and
// played to its end report by a winning move, in both kinds of learning language.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/testing/Pointer.h"
#include "framework/intro/IntroGameController.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/testing/LessonHarness.h"
#include "framework/testing/ShippedContent.h"
#include "games/GameTable.h"
#include "games/memory/a1/CardMemoryController.h"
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

constexpr double kFrame = 1.0 / 60;
// Long enough for the deal of a shipped card level and its preview.
constexpr double kDealAndPreviewSeconds = 0.5 + 0.3 * 20 + 3.5;
constexpr double kFoundSettleSeconds = 0.8 + 2 * kFrame;
// Long enough for every answer of the shipped levels to come into view.
constexpr double kAppearSeconds = 4.0;
// A fitted piece lands this far from the hole's centre.
constexpr float kOffCentre = 0.5f;

// The word clip of a library key in the learning language.
std::string word(const std::string& key, Lang lang) {
    return key + (lang == Lang::VI ? "_vl" : "_eng");
}

// Tap every picture card of the running card game, one after another.
void findEveryPicture(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<CardMemoryController>();
    ASSERT_NE(game, nullptr);
    h.advance(kDealAndPreviewSeconds);
    for (size_t i = 0; i < game->list.size(); ++i) {
        if (game->arrRd[i] != 1) continue;
        engine::testing::tap(h.world(), game->list[i].get());
        h.advance(kFoundSettleSeconds);
    }
}

// Tap the answer its behaviour marks right.
template <class Answer, class Controller> void tapTheRightAnswer(LessonHarness& h) {
    auto* game = h.currentGame()->getComponent<Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    for (auto& answer : game->answers)
        if (answer && answer->template getComponent<Answer>()->isCorrectAnswer) {
            engine::testing::tap(h.world(), answer.get());
            return;
        }
    ADD_FAILURE() << "no right answer";
}

// The intro game plays by itself, without the teacher panel, and shows it again at its end.
void listenToTheIntro(LessonHarness& h, Lang) {
    auto* intro = h.currentGame()->getComponent<IntroGameController>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->keydata, nullptr);
    EXPECT_EQ(intro->keydata->keyName, "apple");
    auto* layout = h.world().findObjectOfType<screenSizeController>();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->vidField.get(), nullptr);
    EXPECT_FALSE(layout->vidField->activeSelf()) << "the intro game plays without the teacher panel";
    ASSERT_TRUE(h.runUntilDone(0, 30));
    EXPECT_TRUE(layout->vidField->activeSelf());
}

// World centre of a parent's active (or switched-off) children.
engine::Vec3 centreOfChildren(const engine::GameObject& parent, bool active) {
    engine::Vec3 sum{0, 0, 0};
    int n = 0;
    for (const auto& c : parent.children())
        if (c->activeSelf() == active) sum += c->transform().position(), ++n;
    return n ? sum * (1.0f / static_cast<float>(n)) : sum;
}

// Drag the right piece's cells onto the hole (a little off, so the move is a drag on both axes).
void fitTheRightPiece(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B70GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    const engine::GameObject* board = h.currentGame()->findChild("Board");
    ASSERT_NE(board, nullptr);
    engine::GameObject* piece = game->answers[0].get();
    const engine::Vec3 shift = centreOfChildren(*board, false) - centreOfChildren(*piece, true);
    engine::testing::drag(h.world(), piece,
                          piece->transform().position() + shift + engine::Vec3{0, kOffCentre, 0});
}

using WinningMove = std::function<void(LessonHarness&, Lang)>;

// One winning move per game with a shipped bundle; what it checks besides the win it checks itself.
const std::map<GAME_TYPE, WinningMove>& winningMoves() {
    static const std::map<GAME_TYPE, WinningMove> moves{
        {GAME_TYPE::INTRO_GAME, listenToTheIntro},
        {GAME_TYPE::A1, findEveryPicture},
        {GAME_TYPE::A1Z, findEveryPicture},
        {GAME_TYPE::B59, [](LessonHarness& h, Lang) { tapTheRightAnswer<B59Answer, B59GameController>(h); }},
        {GAME_TYPE::B60,
         [](LessonHarness& h, Lang lang) {
             tapTheRightAnswer<B60Answer, B60GameController>(h);
             ASSERT_TRUE(h.runUntilDone(0, 10));
             EXPECT_EQ(h.soundCount(word("flower", lang)), 1) << "the picture's word";
         }},
        {GAME_TYPE::B61,
         [](LessonHarness& h, Lang lang) {
             tapTheRightAnswer<B61Answer, B61GameController>(h);
             ASSERT_TRUE(h.runUntilDone(0, 10));
             EXPECT_GE(h.soundCount("dog_sound"), 1) << "the hidden animal was heard";
             EXPECT_EQ(h.soundCount(word("dog", lang)), 1) << "and its word spoken";
         }},
        {GAME_TYPE::B70, fitTheRightPiece},
    };
    return moves;
}

struct ShippedCase {
    GAME_TYPE code;
    Lang lang;
};

std::vector<ShippedCase> shippedCases() {
    std::vector<ShippedCase> cases;
    for (const GameRow& r : gameTable())
        if (testing::hasShippedBundle(r.code))
            for (Lang lang : {Lang::VI, Lang::ENG})
                cases.push_back({r.code, lang});
    return cases;
}

class ShippedGames : public ::testing::TestWithParam<ShippedCase> {};

TEST_P(ShippedGames, LoadFromTheShippedBundleAndPlayToTheirEndByAWinningMove) {
    const auto [code, lang] = GetParam();
    const auto move = winningMoves().find(code);
    ASSERT_NE(move, winningMoves().end()) << gameTypeName(code) << " is shipped without a winning move here";
    testing::LessonHarnessOptions o;
    o.games = registerAllGames;
    o.lang = lang;
    o.shippedContent = true;
    LessonHarness h(o);
    h.play(LessonHarness::lesson({{code, 1, true}}));
    ASSERT_TRUE(h.runUntilSetupGame(0));
    move->second(h, lang);
    ASSERT_TRUE(h.runUntilDone(0, 10));
    ASSERT_TRUE(h.runUntilMenu());
    ASSERT_EQ(h.games().size(), 1u);
    const testing::LessonGameRecord& g = h.games()[0];
    EXPECT_EQ(g.setupVideosCalls, 1);
    EXPECT_EQ(g.readyCalls, 1);
    EXPECT_EQ(g.setupGameCalls, 1);
    EXPECT_EQ(g.doneCalls, 1);
    EXPECT_EQ(h.menuLoads(), 1);
    EXPECT_TRUE(h.overlayBalanced());
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedGames, ::testing::ValuesIn(shippedCases()),
                         [](const ::testing::TestParamInfo<ShippedCase>& info) {
                             return std::string(gameTypeName(info.param.code)) + "_" +
                                    std::string(langName(info.param.lang));
                         });

} // namespace
} // namespace kibo

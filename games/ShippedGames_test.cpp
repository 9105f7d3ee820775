// Every game with a shipped bundle, loaded through the real bundle path from the content the app ships and
// played to its end report by a winning move, in both kinds of learning language.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Colors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/testing/Pointer.h"
#include "framework/intro/IntroGameController.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/testing/LessonHarness.h"
#include "framework/testing/ShippedContent.h"
#include "games/GameTable.h"
#include "games/math/d24/D24GameController.h"
#include "games/math/d24/D24Path.h"
#include "games/math/d25/D25GameController.h"
#include "games/math/d36/D36Answer.h"
#include "games/math/d36/D36GameController.h"
#include "games/math/d39/D39Controller.h"
#include "games/memory/a1/CardMemoryController.h"
#include "games/memory/a6/PairMemoryController.h"
#include "games/observation/b55/B55Controller.h"
#include "games/observation/b56/B56GameColtroller.h"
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
// A fitted piece lands this far from the board's centre.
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

// Long enough for the opening show of a shipped pair level (at most eight cards).
constexpr double kPairShowSeconds = 2 * 0.35 * 8 + 2.0 + 0.5;

// Open the two cards of each picture of the running pair game, pair after pair.
void pairEveryPicture(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<PairMemoryController>();
    ASSERT_NE(game, nullptr);
    h.advance(kPairShowSeconds);
    for (int pairs = 0; !game->Cards.empty() && pairs < 8; ++pairs) {
        engine::GameObject* first = game->Cards.front().get();
        for (const auto& card : game->Cards)
            if (card.get() != first && card->name() == first->name()) {
                engine::testing::tap(h.world(), first);
                h.advance(2 * kFrame);
                engine::testing::tap(h.world(), card.get());
                h.advance(2 * kFrame);
                break;
            }
    }
    EXPECT_TRUE(game->Cards.empty()) << "every pair found";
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

// Drag the right piece onto the board (a little off its centre, so the move is a drag on both axes).
void fitTheRightPiece(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B70GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    const engine::GameObject* board = h.currentGame()->findChild("Board");
    ASSERT_NE(board, nullptr);
    engine::testing::drag(h.world(), game->answers[0].get(),
                          board->transform().position() + engine::Vec3{0, kOffCentre, 0});
}

// A point of a collider's shape near the middle of its bounds (its outline may leave the middle out).
engine::Vec3 pointInside(const engine::Collider& collider) {
    const engine::Rect b = collider.worldBounds();
    const engine::Vec2 mid{b.x + b.width / 2, b.y + b.height / 2};
    engine::Vec2 best = mid;
    float bestDistance = -1;
    constexpr int kSteps = 20;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const engine::Vec2 p{b.x + b.width * i / kSteps, b.y + b.height * j / kSteps};
            const float d = (p.x - mid.x) * (p.x - mid.x) + (p.y - mid.y) * (p.y - mid.y);
            if (collider.containsPoint(p) && (bestDistance < 0 || d < bestDistance))
                best = p, bestDistance = d;
        }
    return {best.x, best.y, 0};
}

// Tap each part the body-parts game names, as soon as the parts open.
void findEveryPart(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B55Controller>();
    ASSERT_NE(game, nullptr);
    while (!game->PartNames.empty()) {
        ASSERT_NE(game->Human.get(), nullptr);
        engine::GameObject* part = game->Human->findChild(game->PartNames.front());
        ASSERT_NE(part, nullptr) << game->PartNames.front();
        auto* collider = part->getComponent<engine::Collider>();
        for (int i = 0; i < 600 && !collider->isEnabled(); ++i)
            h.frames(1);
        ASSERT_TRUE(collider->isEnabled());
        const size_t left = game->PartNames.size();
        engine::testing::tapAt(h.world(), pointInside(*collider));
        ASSERT_EQ(game->PartNames.size(), left - 1) << "the tap found its part";
    }
}

// Tap the shape in the named colour once the shapes have grown.
void tapTheNamedColour(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B56GameColtroller>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    for (auto& choice : game->goOptions)
        if (engine::colorsEqual(choice->getComponent<engine::SpriteRenderer>()->color(),
                                game->trueColor.color)) {
            engine::testing::tap(h.world(), choice.get());
            return;
        }
    ADD_FAILURE() << "no shape in the named colour";
}

// Hop along the floes that count as N, by side steps, from a start floe to a goal floe.
void hopToTheGoal(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D24GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->pathIsAble && game->floesOpen(); }, 20));
    std::map<std::pair<int, int>, GridCell> from;
    std::vector<GridCell> queue;
    for (int c = 0; c < 2; ++c)
        if (game->floeAt({0, c})->number == game->number) {
            queue.push_back({0, c});
            from[{0, c}] = {-1, -1};
        }
    std::vector<GridCell> route;
    for (size_t i = 0; i < queue.size() && route.empty(); ++i) {
        const GridCell at = queue[i];
        if (at.x == 3 && at.y >= 3)
            for (GridCell p = at; p.x >= 0; p = from[{p.x, p.y}])
                route.insert(route.begin(), p);
        for (GridCell d : {GridCell{1, 0}, GridCell{-1, 0}, GridCell{0, 1}, GridCell{0, -1}}) {
            const D24Path* next = game->floeAt(at + d);
            if (!next || next->number != game->number || from.count({next->pos.x, next->pos.y})) continue;
            from[{next->pos.x, next->pos.y}] = at;
            queue.push_back(next->pos);
        }
    }
    ASSERT_FALSE(route.empty());
    for (GridCell cell : route) {
        engine::testing::tap(h.world(), game->floeAt(cell)->gameObject());
        h.advance(1.1);
    }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_GE(h.soundCount(std::to_string(game->number)), 2) << "N said " << langName(lang);
}

// Tap the hidden chain from the start tile to the end tile.
void tapTheChain(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D25GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->isReady; }, 20));
    for (GridCell cell : {game->start, game->path1, game->path2, game->end}) {
        engine::testing::tap(h.world(), game->tileAt(cell));
        h.advance(0.6);
    }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(std::to_string(game->results.back())), 1)
        << "the end number said " << langName(lang);
}

// Tap the true sign once the three buttons have popped in; its name is spoken.
void tapTheTrueSign(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D36GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    engine::GameObject* right = nullptr;
    for (auto& a : game->answers)
        if (a->getComponent<D36Answer>()->isAnswer) right = a.get();
    ASSERT_NE(right, nullptr);
    engine::testing::tap(h.world(), right);
    ASSERT_TRUE(h.runUntilDone(0, 10));
    ASSERT_NE(game->SoundObj, nullptr);
    EXPECT_EQ(h.soundCount(game->SoundObj->name), 1) << "the sign's name said " << langName(lang);
}

// Tap the button holding the result once the labels have faded in; the number is spoken.
void tapTheResult(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D39Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(
        h.runUntil([&] { return game->Answer.back()->getComponent<engine::Collider>()->isEnabled(); }, 20));
    for (auto& a : game->Answer)
        if (a->children().front()->getComponent<engine::TextRenderer>()->text() == game->trueAnswer)
            engine::testing::tap(h.world(), a.get());
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_TRUE(game->isSolved());
    EXPECT_EQ(h.soundCount(game->trueAnswer), 1) << "the result said " << langName(lang);
}

using WinningMove = std::function<void(LessonHarness&, Lang)>;

// One winning move per game with a shipped bundle; what it checks besides the win it checks itself.
const std::map<GAME_TYPE, WinningMove>& winningMoves() {
    static const std::map<GAME_TYPE, WinningMove> moves{
        {GAME_TYPE::INTRO_GAME, listenToTheIntro},
        {GAME_TYPE::A1, findEveryPicture},
        {GAME_TYPE::A1Z, findEveryPicture},
        {GAME_TYPE::A6, pairEveryPicture},
        {GAME_TYPE::A6Z, pairEveryPicture},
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
        {GAME_TYPE::B55, findEveryPart},
        {GAME_TYPE::B56, tapTheNamedColour},
        {GAME_TYPE::D24, hopToTheGoal},
        {GAME_TYPE::D25, tapTheChain},
        {GAME_TYPE::D36, tapTheTrueSign},
        {GAME_TYPE::D39, tapTheResult},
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

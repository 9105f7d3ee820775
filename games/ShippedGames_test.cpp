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
#include "games/logic/c23/C23GameControler.h"
#include "games/math/d24/D24GameController.h"
#include "games/math/d24/D24Path.h"
#include "games/math/d25/D25GameController.h"
#include "games/math/d36/D36Answer.h"
#include "games/math/d36/D36GameController.h"
#include "games/math/d39/D39Controller.h"
#include "games/math/d40/D40Controller.h"
#include "games/math/d45/D45Controller.h"
#include "games/math/d46/D46Answer.h"
#include "games/math/d46/D46GameController.h"
#include "games/math/d5/NumberOrderController.h"
#include "games/memory/a1/CardMemoryController.h"
#include "games/memory/a14/A14GameController.h"
#include "games/memory/a6/PairMemoryController.h"
#include "games/memory/a9/A9GameController.h"
#include "games/observation/b11/B11Controller.h"
#include "games/observation/b46/B46Balloon.h"
#include "games/observation/b46/B46GameController.h"
#include "games/observation/b52/B52GameController.h"
#include "games/observation/b52/B52Item.h"
#include "games/observation/b55/B55Controller.h"
#include "games/observation/b56/B56GameColtroller.h"
#include "games/observation/b57/B57Controller.h"
#include "games/observation/b57/B57OnClick.h"
#include "games/observation/b57/B63Controller.h"
#include "games/observation/b57/B63OnClick.h"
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

// Drag every balloon to a free hand place of its kind; balloons may overlap (the front one takes the
// press), so go round until all are held.
void holdEveryBalloon(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B46GameController>();
    ASSERT_NE(game, nullptr);
    for (int round = 0; round < 20 && game->corectLeft != 0; ++round) {
        std::vector<B46Balloon*> floating;
        for (const auto& child : h.currentGame()->children())
            if (auto* b = child->getComponent<B46Balloon>(); b && child->activeSelf()) floating.push_back(b);
        for (B46Balloon* b : floating) {
            if (b->isCorrect) continue;
            for (const auto& place : b->type == "to" ? game->bongTo : game->bongNho)
                if (place->activeSelf() && place->childCount() == 0) {
                    engine::testing::drag(h.world(), b->gameObject(), place->transform().position());
                    break;
                }
        }
        h.advance(0.7);
    }
}

// After the opening, drag the strip's first item onto its shadow until the strip is empty.
void emptyTheStrip(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B52GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(3.1);
    for (size_t round = 0; round < game->items.size(); ++round) {
        for (auto& item : game->items) {
            if (item->idxItems != 0) continue;
            const engine::GameObject* topic = game->holder(item->type)->child(0);
            const engine::GameObject* shadow = topic->findChild(item->gameObject()->name());
            ASSERT_NE(shadow, nullptr);
            engine::testing::drag(h.world(), item->gameObject(), shadow->transform().position());
            break;
        }
        h.advance(1);
    }
}

// Copy the example line on the play grid in one stroke.
void copyTheLine(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<A9GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->indexTrueList.empty());
    auto dot = [&](int index) {
        return game->dotsPlay->findChild("Dot" + std::to_string(index))->transform().position();
    };
    engine::testing::press(h.world(), dot(game->indexTrueList.front()));
    h.advance(0.05);
    for (int index : game->indexTrueList) {
        engine::testing::moveTo(h.world(), dot(index));
        h.advance(0.05);
    }
    engine::testing::release(h.world(), dot(game->indexTrueList.back()));
}

// Drag each food onto its own animal.
void feedBothAnimals(LessonHarness& h, Lang) {
    const engine::GameObject* board = h.currentGame()->findChild("Animals");
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 2; ++i) {
        const engine::GameObject* side = board->child(i);
        ASSERT_EQ(side->childCount(), 3) << "the animal is on its side";
        engine::testing::drag(h.world(), side->child(1), side->child(2)->transform().position());
    }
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

// Drag the animal along the path from the start to the goal, a short stride a frame.
void walkToTheGoal(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C23GameControler>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    ASSERT_TRUE(game->everythingloaded) << "the animal has appeared";
    std::vector<engine::Vec3> stops;
    for (const C23Cell& cell : game->plan.correctWay)
        stops.push_back(game->cellPlace(cell));
    stops.push_back(game->goal->findChild("dich")->transform().position());
    engine::testing::press(h.world(), stops.front());
    for (size_t i = 1; i < stops.size(); ++i)
        for (int step = 1; step <= 8; ++step)
            engine::testing::moveTo(h.world(), stops[i - 1] + (stops[i] - stops[i - 1]) * (step / 8.0f));
    engine::testing::release(h.world(), stops.back());
    EXPECT_EQ(h.soundCount(LessonHarness::kIncorrectSound), 0) << "the walk stayed on the path";
}

// Long enough for the chest scene of a shipped chest level (four lid frames) and the frames' coming on.
constexpr double kChestSceneSeconds = 3.65 + 0.07 * 3 + 0.5;

// Tap the frame holding what went into the chest.
void tapTheChestFrame(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<A14GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(kChestSceneSeconds);
    ASSERT_EQ(game->khungAnswers.size(), 2u);
    ASSERT_TRUE(game->khungAnswers[0]->activeSelf());
    engine::testing::tap(h.world(), game->khungAnswers[0].get());
}

// Tap the picture that goes with the board, then hear its word.
void tapWhatGoesWithIt(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<B57Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    for (auto& answer : game->Answers)
        if (answer && answer->getComponent<B57OnClick>()->isRight) {
            engine::testing::tap(h.world(), answer.get());
            ASSERT_TRUE(h.runUntilDone(0, 10));
            EXPECT_EQ(h.soundCount(word("fish", lang)), 1) << "the right picture's word";
            return;
        }
    ADD_FAILURE() << "no right answer";
}

// Long enough for the six places of the twins game to pop in and open.
constexpr double kTwinsPopInSeconds = 6 * 0.55 + 1.0 + 0.1;

// Pick the two twins.
void pickTheTwins(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B63Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(kTwinsPopInSeconds);
    int picked = 0;
    for (auto& answer : game->Answers)
        if (answer && answer->activeSelf() && answer->getComponent<B63OnClick>()->isTwin) {
            engine::testing::tap(h.world(), answer.get());
            h.advance(2 * kFrame);
            ++picked;
        }
    EXPECT_EQ(picked, 2);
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

// Tap the items in the order of the level's list once they have grown; each placed one says its number.
void placeInOrder(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<NumberOrderController>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    const std::string first = game->str.front();
    for (int moves = 0; !game->str.empty() && moves < 10; ++moves) {
        for (auto& item : game->Answers)
            if (item->name() == game->str.front() && item->getComponent<engine::Collider>()->isEnabled()) {
                engine::testing::tap(h.world(), item.get());
                break;
            }
        h.advance(1.1);
    }
    EXPECT_TRUE(game->str.empty()) << "every item placed";
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_GE(h.soundCount(first), 1) << "the first number said " << langName(lang);
}

// Tap the fruit whose number fills the blank once the labels have faded in.
void fillTheBlankWithTheFruit(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D40Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(
        h.runUntil([&] { return game->Answers.back()->getComponent<engine::Collider>()->isEnabled(); }, 20));
    for (auto& b : game->Answers)
        if (b->name() == game->AnswerTrue) {
            engine::testing::tap(h.world(), b.get());
            break;
        }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(game->AnswerTrue), 1) << "the answer said";
}

// Tap the button holding the right answer (a sign's hidden label included).
void fillTheBlank(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D45Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(kAppearSeconds);
    for (auto& b : game->objAnswers)
        if (b->activeSelf() &&
            b->child(0)->getComponent<engine::TextRenderer>()->text() == game->trueAnswer) {
            engine::testing::tap(h.world(), b.get());
            break;
        }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(game->trueAnswer), 1) << "the answer said";
}

// Tap the answer board once the boards have come in.
void tapTheAnswerBoard(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D46GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    h.advance(0.6);
    for (auto& b : game->answers)
        if (b->getComponent<D46Answer>()->isAnswer) {
            engine::testing::tap(h.world(), b.get());
            break;
        }
    ASSERT_TRUE(h.runUntilDone(0, 10));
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
        {GAME_TYPE::A14, tapTheChestFrame},
        {GAME_TYPE::B57, tapWhatGoesWithIt},
        {GAME_TYPE::B63, pickTheTwins},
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
        {GAME_TYPE::B11, feedBothAnimals},
        {GAME_TYPE::B55, findEveryPart},
        {GAME_TYPE::B56, tapTheNamedColour},
        {GAME_TYPE::D24, hopToTheGoal},
        {GAME_TYPE::D25, tapTheChain},
        {GAME_TYPE::C23, walkToTheGoal},
        {GAME_TYPE::B46, holdEveryBalloon},
        {GAME_TYPE::B52, emptyTheStrip},
        {GAME_TYPE::A9, copyTheLine},
        {GAME_TYPE::D36, tapTheTrueSign},
        {GAME_TYPE::D39, tapTheResult},
        {GAME_TYPE::D5, placeInOrder},
        {GAME_TYPE::D11, placeInOrder},
        {GAME_TYPE::D40, fillTheBlankWithTheFruit},
        {GAME_TYPE::D45, fillTheBlank},
        {GAME_TYPE::D46, tapTheAnswerBoard},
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

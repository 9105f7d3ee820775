// Every game with a shipped bundle, loaded through the real bundle path from the content the app ships and
// played to its end report by a winning move, in both kinds of learning language.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/path/PathComponent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Colors.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/testing/Pointer.h"
#include "framework/games/SlotContainer.h"
#include "framework/intro/IntroGameController.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/testing/LessonHarness.h"
#include "framework/testing/ShippedContent.h"
#include "games/GameTable.h"
#include "games/logic/c17/C17Controller.h"
#include "games/logic/c22/C22Controller.h"
#include "games/logic/c23/C23GameControler.h"
#include "games/logic/c30/C30Answer.h"
#include "games/logic/c30/C30GameController.h"
#include "games/logic/c32/MatchPicturesController.h"
#include "games/logic/c34/C34Controller.h"
#include "games/logic/c34/C34OnClick.h"
#include "games/logic/c35/C35Controller.h"
#include "games/logic/c37/C37Answer.h"
#include "games/logic/c37/C37GameController.h"
#include "games/logic/c7/C7Controller.h"
#include "games/logic/c9/C9Board.h"
#include "games/logic/c9/C9Piece.h"
#include "games/math/d15/D15Controller.h"
#include "games/math/d15/D15Drag.h"
#include "games/math/d18/D18GameController.h"
#include "games/math/d20/D20GameController.h"
#include "games/math/d23/D23GameController.h"
#include "games/math/d24/D24GameController.h"
#include "games/math/d24/D24Path.h"
#include "games/math/d25/D25GameController.h"
#include "games/math/d28/D28Button.h"
#include "games/math/d28/D28GameController.h"
#include "games/math/d3/NumeralHunt.h"
#include "games/math/d30/D30GameController.h"
#include "games/math/d30/D30Item.h"
#include "games/math/d33/D33GameController.h"
#include "games/math/d33/D33Item.h"
#include "games/math/d34/D34Controller.h"
#include "games/math/d35/D35GameController.h"
#include "games/math/d36/D36Answer.h"
#include "games/math/d36/D36GameController.h"
#include "games/math/d39/D39Controller.h"
#include "games/math/d4/D4GameController.h"
#include "games/math/d40/D40Controller.h"
#include "games/math/d42/D42GameController.h"
#include "games/math/d42/D42Toa.h"
#include "games/math/d43/D43GameController.h"
#include "games/math/d43/D44GameController.h"
#include "games/math/d45/D45Controller.h"
#include "games/math/d46/D46Answer.h"
#include "games/math/d46/D46GameController.h"
#include "games/math/d5/NumberOrderController.h"
#include "games/math/d6/D6Controller.h"
#include "games/math/d8/D8Answer.h"
#include "games/math/d8/D8GameController.h"
#include "games/math/d9/D9Answer.h"
#include "games/math/d9/D9GameController.h"
#include "games/memory/a1/CardMemoryController.h"
#include "games/memory/a10/A10GameScript.h"
#include "games/memory/a13/A13GameController.h"
#include "games/memory/a13/A13Item.h"
#include "games/memory/a14/A14GameController.h"
#include "games/memory/a15/A15Answer.h"
#include "games/memory/a15/A15GameController.h"
#include "games/memory/a6/PairMemoryController.h"
#include "games/memory/a9/A9GameController.h"
#include "games/observation/b11/B11Controller.h"
#include "games/observation/b32/B32Controller.h"
#include "games/observation/b37/B37Cake.h"
#include "games/observation/b37/B37GameController.h"
#include "games/observation/b40/B40GameController.h"
#include "games/observation/b40/B40Jar.h"
#include "games/observation/b44/B44DuckScript.h"
#include "games/observation/b44/B44GameController.h"
#include "games/observation/b46/B46Balloon.h"
#include "games/observation/b46/B46GameController.h"
#include "games/observation/b52/B52GameController.h"
#include "games/observation/b52/B52Item.h"
#include "games/observation/b54/B54Block.h"
#include "games/observation/b54/B54GameController.h"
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
#include "games/observation/b62/B62GameController.h"
#include "games/observation/b64/B64Controller.h"
#include "games/observation/b65/B65GameController.h"
#include "games/observation/b69/B69Answer.h"
#include "games/observation/b69/B69GameController.h"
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

// Drag each loose picture onto the frame showing the same picture once the layout is made.
void matchEveryPicture(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<MatchPicturesController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->isLaidOut(); }, 20));
    h.advance(1.1);
    auto pictureName = [](const engine::GameObject* obj) {
        return obj->getComponent<engine::SpriteRenderer>()->sprite()->name;
    };
    for (const auto& loose : game->Answers) {
        if (!loose->activeSelf()) continue;
        for (const auto& target : game->Items)
            if (pictureName(target.get()) == pictureName(loose.get())) {
                engine::testing::drag(h.world(), loose.get(), target->transform().position());
                h.advance(0.6);
            }
    }
}

// Drag each object into its container once all three have grown.
void sortEveryObject(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C7Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(2.0);
    const char* containers[] = {"Dustbin", "Box", "Sink"};
    for (size_t i = 0; i < 3; ++i) {
        const engine::GameObject* container = h.currentGame()->findChild(containers[i]);
        ASSERT_NE(container, nullptr);
        engine::testing::drag(h.world(), game->Items[i].get(), container->transform().position());
        h.advance(1.1);
    }
}

// A point where the collider is the front-most one (pieces may overlap).
engine::Vec3 frontPointOf(LessonHarness& h, const engine::Collider& collider) {
    const engine::Rect b = collider.worldBounds();
    constexpr int kSteps = 12;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const engine::Vec2 p{b.x + b.width * i / kSteps, b.y + b.height * j / kSteps};
            if (h.world().system<engine::PhysicsSystem>().hitTest(p) == &collider) return {p.x, p.y, 0};
        }
    ADD_FAILURE() << "no free point on " << collider.gameObject()->name();
    return {};
}

// Once the pencils are up, paint every piece of the copy with its example's colour; each pencil names its
// colour.
void paintLikeTheExample(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<A10GameScript>();
    ASSERT_NE(game, nullptr);
    h.advance(3.0);
    for (const auto& piece : game->playGroundItems) {
        for (const auto& pencil : game->pencils)
            if (pencil->gameObject()->activeSelf() && pencil->color == piece->trueColor &&
                game->chosenPencil.get() != pencil.get()) {
                engine::testing::tap(h.world(), pencil.get()->gameObject());
                h.advance(0.2);
            }
        ASSERT_EQ(game->chosenPencil->color, piece->trueColor);
        engine::testing::tapAt(h.world(),
                               frontPointOf(h, *piece->gameObject()->getComponent<engine::Collider>()));
        h.advance(2 * kFrame);
    }
    EXPECT_TRUE(game->IsGameDone());
}

// Tap every difference spot of the picture.
void findEveryDifference(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B32Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->spam.get(), nullptr);
    for (const auto& spot : game->spam->child(0)->children()) {
        engine::testing::tapAt(h.world(), pointInside(*spot->getComponent<engine::Collider>()));
        h.advance(0.3);
    }
    EXPECT_EQ(game->index, game->Differences);
    EXPECT_EQ(h.soundCount(LessonHarness::kIncorrectSound), 0);
}

// Once the jars are in, tap the one labelled with the level's picture.
void tapTheLabelledJar(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B40GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->jarIsAble.isOpen(); }, 10));
    for (const auto& jar : game->jars)
        if (jar->getComponent<B40Jar>()->isAnswer) engine::testing::tap(h.world(), jar.get());
}

// Once the board has flipped, tap the turned card.
void tapTheTurnedCard(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B54GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(3.0);
    for (const auto& card : game->listBlocks)
        if (card->getComponent<B54Block>()->isDifferent) engine::testing::tap(h.world(), card.get());
    EXPECT_TRUE(game->gameDone);
}

// Tap the answer showing the row's next picture once the show has opened the answers.
void tapWhatComesNext(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C17Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answersOpen(); }, 20));
    for (const auto& answer : game->Answers)
        if (answer->getComponent<engine::SpriteRenderer>()->sprite() == game->Sprites.front()) {
            engine::testing::tap(h.world(), answer.get());
            return;
        }
    ADD_FAILURE() << "no answer shows the next picture";
}

// Drag the piece showing the hidden slot's picture into the gap once the pieces open.
void fillTheGap(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C34Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->piecesOpen(); }, 20));
    for (const auto& piece : game->Answer)
        if (piece->getComponent<C34OnClick>()->isRight()) {
            engine::testing::drag(h.world(), piece.get(), game->RandGame->transform().position());
            return;
        }
    ADD_FAILURE() << "no piece shows the hidden picture";
}

// Drag the card named like the "?" cell onto it once the three cards are dealt.
void placeTheMissingCard(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C35Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->RandPos.get() != nullptr; }, 20));
    h.advance(1.6);
    for (const auto& card : game->DragGame)
        if (card->name() == game->RandPos->name()) {
            engine::testing::drag(h.world(), card.get(), game->RandPos->transform().position());
            return;
        }
    ADD_FAILURE() << "no card for the hidden cell";
}

// Drag each piece offered in slot 1 onto its place until the picture is whole; its word is spoken.
void solveTheJigsaw(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C9Board>();
    ASSERT_NE(game, nullptr);
    for (int guard = 0; guard < 60 && game->pieceDoneCount < game->pieceCount; ++guard) {
        h.advance(0.6);
        if (engine::GameObject* piece = game->piece1.get())
            engine::testing::drag(h.world(), piece, piece->getComponent<C9Piece>()->correcttPos);
    }
    EXPECT_EQ(game->pieceDoneCount, game->pieceCount);
    ASSERT_TRUE(h.runUntilDone(0, 10));
    ASSERT_NE(game->clip, nullptr);
    EXPECT_EQ(h.soundCount(game->clip->name), 1) << "the picture's word";
}

// Once the cards are face up, lay each into its own slot.
void layTheCardsInOrder(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C22Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(1.8);
    ASSERT_EQ(game->Items.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        engine::testing::drag(h.world(), game->Items[k].get(), game->Collape[k]->transform().position());
}

// Tap the bubble holding the animal's tail; its word is spoken before the end.
void tapTheAnimalsTail(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<C30GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->Sound != nullptr; }, 20)) << "the word arrived";
    for (const auto& bubble : game->answers)
        if (bubble->getComponent<C30Answer>()->isAnswer) {
            engine::testing::tap(h.world(), bubble.get());
            ASSERT_TRUE(h.runUntilDone(0, 15));
            EXPECT_EQ(h.soundCount(word(game->animal->name(), lang)), 1) << "the animal's word";
            return;
        }
    ADD_FAILURE() << "no bubble holds the tail";
}

// Tap the five copies of the numeral once they have popped in.
void tapEveryNumeral(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<NumeralHunt>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->objs.size() == 5; }, 20));
    h.advance(1.2);
    for (const auto& copy : std::vector(game->objs.begin(), game->objs.end())) {
        engine::testing::tap(h.world(), copy.get());
        h.advance(0.1);
    }
    EXPECT_EQ(game->numDoneCount, 5);
}

// Tap the card listing the missing numbers once the cards are written.
void tapTheMissingNumbers(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<C37GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    for (const auto& card : game->answers)
        if (card->getComponent<C37Answer>()->isCorrectAnswer) {
            engine::testing::tap(h.world(), card.get());
            return;
        }
    ADD_FAILURE() << "no card lists the missing numbers";
}

// Once the boxes take taps, tap the one whose counters match the text.
void tapTheMatchingBox(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D8GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    for (auto& box : game->answers)
        if (box->getComponent<D8Answer>()->isAnswer) {
            engine::testing::tap(h.world(), box.get());
            return;
        }
    ADD_FAILURE() << "no right box";
}

// Once the reels have started, tap the slot holding the blank's answer.
void tapTheMissingNumber(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D9GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    for (auto& slot : game->answers)
        if (slot->getComponent<D9Answer>()->isAnswer) {
            engine::testing::tap(h.world(), slot.get());
            return;
        }
    ADD_FAILURE() << "no right slot";
}

// Once every button stands, tap the one with the count; the count is spoken.
void tapTheCount(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D28GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    for (auto& button : game->buttons)
        if (button->getComponent<D28Button>()->isAnswer) engine::testing::tap(h.world(), button.get());
    ASSERT_TRUE(h.runUntilDone(0, 15));
    EXPECT_EQ(h.soundCount(std::to_string(game->numcorrect)), 1) << "the count said " << langName(lang);
}

// Move pictures between the two slot holders until `counted` holds `number`, then press the button.
void makeTheNumber(LessonHarness& h, MakeNumberController* game, engine::GameObject* counted,
                   engine::GameObject* other, engine::GameObject* countedContainer,
                   engine::GameObject* otherContainer) {
    ASSERT_TRUE(h.runUntil([&] { return game->itemIsAble; }, 20));
    auto firstItem = [](engine::GameObject* holder) -> engine::GameObject* {
        for (engine::GameObject* slot : slotsOf(*holder))
            if (slot->childCount() > 0) return slot->child(0);
        return nullptr;
    };
    for (int moves = 0; moves < 24 && filledSlots(*counted) != game->CorrectNum; ++moves) {
        const bool more = filledSlots(*counted) < game->CorrectNum;
        engine::GameObject* item = firstItem(more ? other : counted);
        ASSERT_NE(item, nullptr);
        engine::testing::drag(h.world(), item,
                              (more ? countedContainer : otherContainer)->transform().position());
        h.advance(0.6);
    }
    engine::testing::tap(h.world(), h.currentGame()->findChild("But"));
}

void fillTheBasket(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D43GameController>();
    ASSERT_NE(game, nullptr);
    makeTheNumber(h, game, game->gio.get(), game->truck.get(), game->gio.get(), game->truck.get());
}

void emptyTheBoat(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D44GameController>();
    ASSERT_NE(game, nullptr);
    auto bf = [](engine::GameObject* c) { return c->findChild("ani")->findChild("bf"); };
    makeTheNumber(h, game, bf(game->boat.get()), bf(game->seaField.get()), game->boat.get(),
                  game->seaField.get());
}

// Drag a loose wagon of each empty place's number onto it.
void fillTheTrain(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D42GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->toaIsAble; }, 20));
    const std::vector<engine::GameObject*> places = game->places();
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i]->childCount() > 0) continue;
        for (const auto& wagon : game->toas) {
            const D42Toa* toa = wagon->getComponent<D42Toa>();
            if (!toa->isAble || toa->isDrag || toa->data != game->dayso[i]) continue;
            engine::testing::drag(h.world(), wagon.get(), places[i]->transform().position());
            h.advance(0.1);
            break;
        }
        ASSERT_EQ(places[i]->childCount(), 1) << "place " << i + 1;
    }
}

// Once the pens are in, drag each duck into its own pen while that pen has room, until both are full.
void sortTheDucks(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B44GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(3.0);
    for (int round = 0; round < 400 && game->trueDuckCount < 8; ++round) {
        h.advance(0.1);
        for (const auto& unit : game->baseContainer->children()) {
            auto* duck = unit->activeSelf() ? unit->child(0)->getComponent<B44DuckScript>() : nullptr;
            if (!duck || !duck->CheckDuck(duck->id) || duck->transform().position().x < -5) continue;
            engine::testing::drag(h.world(), duck->gameObject(), duck->rightPos->transform().position());
            break;
        }
    }
    EXPECT_EQ(game->trueDuckCount, 8);
    EXPECT_EQ(h.soundCount(LessonHarness::kIncorrectSound), 0);
}

// Tap the container the pipes lead to.
void tapWhereThePipesLead(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B62GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_GE(game->correctIdx, 1);
    engine::testing::tap(h.world(), game->Answers[static_cast<size_t>(game->correctIdx - 1)].get());
}

// Once every answer has appeared, tap the tinted copy of the question picture.
void tapTheTintedCopy(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B69GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 10));
    for (const auto& answer : game->answers)
        if (answer->getComponent<B69Answer>()->isAnswer) engine::testing::tap(h.world(), answer.get());
}

// Drag every picture from the column back to its home once they have jumped in.
void putEveryPictureBack(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<A13GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil(
        [&] {
            return !game->realItems.empty() && game->realItems.back()->getComponent<A13Item>()->isChoosed;
        },
        10));
    h.advance(0.4);
    for (const auto& picture : game->realItems)
        engine::testing::drag(h.world(), picture.get(), picture->getComponent<A13Item>()->correctPos);
}

// Tap the answer showing the silhouette's picture once the answers are open.
void tapTheSilhouettesPicture(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<A15GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(
        h.runUntil([&] { return game->answers.back()->getComponent<engine::Collider>()->isEnabled(); }, 20));
    for (const auto& slot : game->answers)
        if (slot->getComponent<A15Answer>()->isCorrectAnswer) engine::testing::tap(h.world(), slot.get());
}

// Once the loose shoes have landed, drag each onto the black shoe of its picture.
void pairEveryShoe(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B64Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(0.5 * 7 + 1);
    for (const auto& target : game->PosShoesOnTheShelf)
        for (const auto& shoe : game->ShoesRandom)
            if (shoe->activeSelf() && shoe->name() == target->name()) {
                engine::testing::drag(h.world(), shoe.get(), target->transform().position());
                h.advance(0.1);
                break;
            }
}

// Once the shirts have landed, drag each character's shirt onto it.
void dressEveryCharacter(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B65GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->answerIsAble.isOpen(); }, 20));
    for (size_t i = 0; i < game->nvs.size(); ++i)
        for (const auto& shirt : game->answers)
            if (shirt->getComponent<engine::SpriteRenderer>()->sprite() == game->usedItems[i].ao) {
                engine::testing::drag(h.world(), shirt.get(),
                                      game->nvs[i]->findChild("ao")->transform().position());
                break;
            }
}

// Once the cakes have popped up, drag every cake of the tray's shapes onto the tray; its shape is named.
void sortEveryCakeOfTheShape(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<B37GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(3);
    int right = 0;
    for (const auto& cake : game->items)
        if (cake && game->isTarget(cake->typeOfShape)) {
            engine::testing::drag(h.world(), cake->gameObject(), game->ro->transform().position());
            ++right;
        }
    EXPECT_GE(right, 1);
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(LessonHarness::kIncorrectSound), 0);
    EXPECT_GE(h.soundCount(game->resultShape[0]), 1) << "the shape's name is spoken";
}

// Tap the bag showing the fruits' count, then drag every fruit into it; the last count is spoken.
void countIntoTheBag(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D18GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(1.0);
    ASSERT_NE(game->correctBag.get(), nullptr);
    const engine::Vec3 bag = game->correctBag->transform().position();
    engine::testing::tapAt(h.world(), bag);
    ASSERT_TRUE(game->chooseCorrect);
    for (auto& fruit : game->fruits)
        engine::testing::drag(h.world(), fruit.get(), bag);
    EXPECT_EQ(game->currentFruit, game->trueResult);
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_GE(h.soundCount(std::to_string(game->trueResult)), 2) << "N said " << langName(lang);
}

// Drag N apples into the basket once they can be picked; each count is spoken.
void pickTheApples(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D35GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->loadDone; }, 20));
    const engine::Vec3 basket = game->ro->transform().position();
    for (int k = 0; k < game->numberOfApple; ++k)
        engine::testing::drag(h.world(), game->apples[static_cast<size_t>(k)].get(), basket);
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(std::to_string(game->numberOfApple)), 1) << "N said " << langName(lang);
}

// Drag the group of N into the basket once the groups have popped in.
void basketTheGroupOfN(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D4GameController>();
    ASSERT_NE(game, nullptr);
    h.advance(1.3);
    engine::GameObject* right = h.currentGame()->findDescendant("2");
    ASSERT_NE(right, nullptr);
    engine::testing::drag(h.world(), right, game->basket()->transform().position());
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(std::to_string(game->numberData)), 1) << "N said " << langName(lang);
}

// Drag each group to the character it belongs to once the groups have popped in.
void feedEveryCharacter(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D6Controller>();
    ASSERT_NE(game, nullptr);
    h.advance(1.3);
    for (auto& group : game->Collapse)
        engine::testing::drag(h.world(), group.get(), group->parent()->transform().position());
    EXPECT_EQ(game->WinGame, 0);
}

// Carry each ordered topping from its jar onto the pizza as often as the order says, then send the order.
void fillTheOrder(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D20GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return !game->loading; }, 20));
    h.advance(1.5);
    const engine::Vec3 pizza = game->pizza->transform().position();
    for (const D20GameController::FoodExpect* order : {&game->type1, &game->type2})
        for (int k = 0; k < order->num; ++k) {
            engine::testing::press(h.world(), order->jar->transform().position());
            h.frames(1);
            engine::testing::moveTo(h.world(), pizza);
            h.frames(3);
            engine::testing::release(h.world(), pizza);
            h.frames(2);
        }
    EXPECT_EQ(game->type1.currentfood, game->type1.num);
    EXPECT_EQ(game->type2.currentfood, game->type2.num);
    engine::testing::tap(h.world(), game->phone->findChild("Button"));
}

// Tap the dots from 2 on, in order; each number is spoken.
void connectTheDots(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D15Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->pen() && game->pen()->open; }, 20));
    const int last = game->PosSpam->childCount();
    for (int n = 2; n <= last; ++n) {
        engine::testing::tap(h.world(), game->PosSpam->findChild(std::to_string(n)));
        h.advance(0.2);
    }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(std::to_string(last)), 1) << "the last number said " << langName(lang);
}

// Drag the piece of each hole's shape into it; the second hole's shape is said.
void sortTheShapes(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D33GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->everythingloaded; }, 20));
    for (const D33GameController::ShapeHole* hole : {&game->shape1, &game->shape2})
        for (auto& piece : game->items)
            if (piece->getComponent<D33Item>()->typeOfShape == hole->type &&
                piece->parent() != hole->shape.get()) {
                engine::testing::drag(h.world(), piece.get(), hole->shape->transform().position());
                break;
            }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount(game->shape2.type), 1) << "the shape said " << langName(lang);
}

// Drag each coloured piece onto the outline of its size.
void fitTheSizes(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D34Controller>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil(
        [&] {
            return game->Picture.size() == 3 && game->Picture[2]->child(0)->getComponent<engine::Collider>();
        },
        20));
    for (auto& picture : game->Picture) {
        engine::testing::drag(h.world(), picture->child(0), picture->child(1)->transform().position());
        h.advance(0.3);
    }
    EXPECT_EQ(game->Win, 0);
}

// Tap the two figures of each pair, pair after pair.
void pairTheShapes(LessonHarness& h, Lang) {
    auto* game = h.currentGame()->getComponent<D30GameController>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return game->itemIsAble; }, 20));
    for (size_t i = 0; i + 1 < game->items.size(); i += 2) {
        engine::testing::tap(h.world(), game->items[i].get());
        h.advance(2 * kFrame);
        engine::testing::tap(h.world(), game->items[i + 1].get());
        h.advance(0.7);
    }
    EXPECT_EQ(game->currentCorrect, game->numberShapes);
}

// Trace every stroke of every template with the finger, lifting it after each; the numeral is said.
void traceTheNumeral(LessonHarness& h, Lang lang) {
    auto* game = h.currentGame()->getComponent<D23GameController>();
    ASSERT_NE(game, nullptr);
    TracingBoard& board = *game->board;
    while (board.templateCounter < static_cast<int>(board.templateList.size())) {
        TracingPen* pen = game->pointer();
        ASSERT_TRUE(h.runUntil([&] { return pen->isDrawable && !pen->isLineDone && pen->path(); }, 20));
        const engine::PathComponent* path = pen->path();
        const float length = path->length();
        engine::testing::press(h.world(), path->pointAtDistance(0));
        for (float s = 0.1f; s < length + 0.2f && pen->path() == path; s += 0.1f)
            engine::testing::moveTo(h.world(), path->pointAtDistance(std::min(s, length - 0.001f)));
        engine::testing::release(h.world(), path->pointAtDistance(length - 0.001f));
        h.advance(0.1);
    }
    ASSERT_TRUE(h.runUntilDone(0, 10));
    EXPECT_EQ(h.soundCount("1"), 1) << "the numeral said " << langName(lang);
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
        {GAME_TYPE::A13, putEveryPictureBack},
        {GAME_TYPE::A15, tapTheSilhouettesPicture},
        {GAME_TYPE::B64, pairEveryShoe},
        {GAME_TYPE::B65, dressEveryCharacter},
        {GAME_TYPE::B37, sortEveryCakeOfTheShape},
        {GAME_TYPE::B55, findEveryPart},
        {GAME_TYPE::B56, tapTheNamedColour},
        {GAME_TYPE::D24, hopToTheGoal},
        {GAME_TYPE::D25, tapTheChain},
        {GAME_TYPE::C23, walkToTheGoal},
        {GAME_TYPE::C17, tapWhatComesNext},
        {GAME_TYPE::C34, fillTheGap},
        {GAME_TYPE::C35, placeTheMissingCard},
        {GAME_TYPE::C9, solveTheJigsaw},
        {GAME_TYPE::C9Z, solveTheJigsaw},
        {GAME_TYPE::C22, layTheCardsInOrder},
        {GAME_TYPE::C30, tapTheAnimalsTail},
        {GAME_TYPE::C37, tapTheMissingNumbers},
        {GAME_TYPE::D3, tapEveryNumeral},
        {GAME_TYPE::D3Z, tapEveryNumeral},
        {GAME_TYPE::D8, tapTheMatchingBox},
        {GAME_TYPE::D9, tapTheMissingNumber},
        {GAME_TYPE::D28, tapTheCount},
        {GAME_TYPE::B46, holdEveryBalloon},
        {GAME_TYPE::B52, emptyTheStrip},
        {GAME_TYPE::A9, copyTheLine},
        {GAME_TYPE::D36, tapTheTrueSign},
        {GAME_TYPE::D39, tapTheResult},
        {GAME_TYPE::C32, matchEveryPicture},
        {GAME_TYPE::C32Z, matchEveryPicture},
        {GAME_TYPE::C7, sortEveryObject},
        {GAME_TYPE::A10, paintLikeTheExample},
        {GAME_TYPE::B32, findEveryDifference},
        {GAME_TYPE::B40, tapTheLabelledJar},
        {GAME_TYPE::B54, tapTheTurnedCard},
        {GAME_TYPE::D43, fillTheBasket},
        {GAME_TYPE::D44, emptyTheBoat},
        {GAME_TYPE::D42, fillTheTrain},
        {GAME_TYPE::B44, sortTheDucks},
        {GAME_TYPE::B62, tapWhereThePipesLead},
        {GAME_TYPE::B69, tapTheTintedCopy},
        {GAME_TYPE::D18, countIntoTheBag},
        {GAME_TYPE::D35, pickTheApples},
        {GAME_TYPE::D4, basketTheGroupOfN},
        {GAME_TYPE::D6, feedEveryCharacter},
        {GAME_TYPE::D20, fillTheOrder},
        {GAME_TYPE::D15, connectTheDots},
        {GAME_TYPE::D33, sortTheShapes},
        {GAME_TYPE::D34, fitTheSizes},
        {GAME_TYPE::D30, pairTheShapes},
        {GAME_TYPE::D23, traceTheNumeral},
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

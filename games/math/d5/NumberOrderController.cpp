/*
 * Runs number order, in which the child puts scattered items on a row of places in a fixed order.
 * prepare deals the level's texts out to the items and loads their words; from then on str and
 * PosTG hold what is still to be placed, the next one first. CheckAnswerClick judges a tap and
 * CheckAnswerDrag a drop. A right one goes on to rightMove, which takes the front off both lists
 * and hands over to the game's own placed. D5 opens its chest once no place is left, while D11
 * counts its placed cards down.
 */
#include "games/math/d5/NumberOrderController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d5/NumberOrderItem.h"

namespace kibo {
namespace {
constexpr float kJumpPower = 3;
constexpr float kJumpSeconds = 1;
constexpr float kPlaceSeconds = 0.2f;
// A right drop lies nearer than this to its place on each axis.
constexpr float kPlaceTolerance = 0.3f;
// Serves both as the lock after a wrong tap and as the wait for a wrong drop's return jump. It has
// to match kJumpSeconds, or the collider would come back on before or after the landing.
constexpr double kWrongSeconds = 1;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
constexpr int kPressedOrder = 3;
constexpr float kGrowSeconds = 0.5f;
constexpr double kAppearGap = 0.5;
// D5's chest sequence, step by step, after the last slot is filled.
constexpr double kChestCheer = 0.75;
constexpr double kChestSound = 0.5;
constexpr double kChestOpen = 0.25;
// Equal to kLidSeconds, so the lid goes behind as its lift ends.
constexpr double kLidBehind = 0.25;
constexpr double kChestEnd = 2;
constexpr int kLidBehindOrder = -2;
// The lid's look while its state "Open" plays: lifted and tipped back.
constexpr engine::Vec3 kLidLift{0, 0.5f, 0};
constexpr engine::Vec3 kLidTilt{0, 0, 25};
constexpr float kLidSeconds = 0.25f;
// D11: a placed card is counted after this, and the end comes this long after the last one is counted.
constexpr double kCardSettle = 1;
constexpr double kD11End = 2.5;
constexpr int kD11Cards = 5;
constexpr float kCardScale = 0.95f;

NumberOrderItem* itemOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->getComponent<NumberOrderItem>() : nullptr;
}
} // namespace

void NumberOrderController::remapReferences(const engine::Remap& r) {
    r(Answers);
}

// Also renames the object: the answer checks compare the name with the next text, so name and
// label must change together.
void NumberOrderController::showText(engine::GameObject* obj, const std::string& text) {
    if (!obj) return;
    obj->setName(text);
    if (engine::GameObject* child = obj->child(0))
        if (auto* label = child->getComponent<engine::TextRenderer>()) label->setText(text);
}

void NumberOrderController::prepare(std::vector<std::string> order, std::vector<engine::Vec3> places,
                                    engine::Vec3 hiddenScale) {
    // str and PosTG must be equally long, since they lose their first entries together, and order
    // needs at least one text per entry of Answers.
    str = order;
    PosTG = std::move(places);
    std::vector<engine::Ref<engine::GameObject>> copy = Answers;
    // The items stay where they lie; shuffling the list decides which of them gets which text.
    engine::swapShuffle(copy, flow_.ran);
    Answers = std::move(copy);
    for (size_t i = 0; i < Answers.size(); ++i) {
        engine::GameObject* obj = Answers[i].get();
        showText(obj, order[i]);
        obj->transform().setLocalScale(hiddenScale);
        if (NumberOrderItem* item = itemOf(Answers[i])) {
            item->controller = this;
            // The home spot, taken before the item is moved in play.
            item->OldPos = obj->transform().position();
        }
    }
    const Lang lang = LanguageScript::current();
    words.setTexts(std::move(order));
    // Ready is reported from the callback, after the words are stored, so it cannot come before
    // them. The captured language serves both the keys and the words, even if the current one
    // changes in between.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(words.keys(lang),
                                                             [this, lang](std::vector<LibraryItemPtr> items) {
                                                                 words.takeLibraryWords(items, lang);
                                                                 flow_.ready();
                                                             }));
}

void NumberOrderController::SetupGame(int) {
    flow_.playOrEnd(*this, appearance());
}

void NumberOrderController::draggedItem(NumberOrderItem& item) {
    // D5 raises a dragged tile to order 5; D11 gives no value, so this leaves a card's order
    // alone.
    if (rules_.draggedOrder) item.setOrders(*rules_.draggedOrder);
}

engine::Routine NumberOrderController::rightMove(engine::Ref<NumberOrderItem> item, bool byTap) {
    // Both fronts go before the first wait, so another item tapped while this one is in the air is
    // judged against the next text and place.
    str.erase(str.begin());
    const engine::Vec3 target = PosTG.front();
    PosTG.erase(PosTG.begin());
    item->setColliderEnabled(false);
    engine::GameObject* obj = item->gameObject();
    if (byTap)
        engine::tween::jump(obj, target, kJumpPower, 1, kJumpSeconds);
    else
        engine::tween::move(obj, target, kPlaceSeconds);
    item->setOrders(kPressedOrder);
    if (rules_.cheerOnRight) SoundManager::Instance()->PlayCorrectSound();
    // The delayed word runs as a routine of its own, so placed is not held up by it.
    if (rules_.wordDelay > 0)
        startRoutine(words.say(obj->name(), rules_.wordDelay));
    else
        SoundManager::Instance()->PlaySound(words.clipOf(obj->name()));
    co_await placed(item, byTap);
}

engine::Routine NumberOrderController::CheckAnswerClick(engine::Ref<NumberOrderItem> item) {
    if (!item) co_return;
    // Stays set after a right tap; after a wrong one it is cleared a second later. The collider is
    // left on after a wrong tap, so a shaking item can still be dragged.
    item->checkClick = true;
    if (!str.empty() && !PosTG.empty() && item->gameObject()->name() == str.front()) {
        co_await rightMove(item, true);
        co_return;
    }
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::shakeScale(item->gameObject(), static_cast<float>(kWrongSeconds), kShakeStrength,
                              kShakeVibrato, kShakeRandomness, true);
    // The item may be gone after the wait, which is why the reference is tested again.
    co_await engine::wait(kWrongSeconds);
    if (item) item->checkClick = false;
}

engine::Routine NumberOrderController::CheckAnswerDrag(engine::Ref<NumberOrderItem> item,
                                                       engine::Vec3 OldPos) {
    if (!item) co_return;
    // Only x and y are judged, and both must be within the limit: 0.28 off on each is placed, 0.32
    // off on one is not.
    const engine::Vec3 at = item->transform().position();
    // Judged by the signed distance on each axis: a drop at the place's mirror image is not on the place.
    if (!str.empty() && !PosTG.empty() && item->gameObject()->name() == str.front() &&
        std::abs(at.x - PosTG.front().x) < kPlaceTolerance &&
        std::abs(at.y - PosTG.front().y) < kPlaceTolerance) {
        co_await rightMove(item, false);
        co_return;
    }
    // Off during the return jump, so that the item cannot be caught in mid-air.
    item->setColliderEnabled(false);
    SoundManager::Instance()->PlayInCorrectSound();
    engine::tween::jump(item->gameObject(), OldPos, kJumpPower, 1, kJumpSeconds);
    co_await engine::wait(kWrongSeconds);
    if (!item) co_return;
    item->setOrders(rules_.wrongDragOrder);
    item->setColliderEnabled(true);
}

// --- D5 ---

D5Controller::D5Controller()
    : Cloneable(NumberOrderRules{.outLog = kOutLevel,
                                 .cheerOnRight = false,
                                 .wordDelay = 0,
                                 .placedOrder = std::nullopt,
                                 .wrongDragOrder = 3,
                                 .draggedOrder = 5}) {}

void D5Controller::remapReferences(const engine::Remap& r) {
    NumberOrderController::remapReferences(r);
    r(Questions);
    r(Napruong);
}

void D5Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level, rules().outLog);
}

void D5Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D5CustomData* record = levelRecord<D5CustomData>(data.get(), level);
    std::vector<std::string> tokens = record->tokens();
    // With five slots "1 2 3 4" is refused, and so is an empty text, which gives a single token.
    // Equal counts also keep the indexing below and in prepare in range.
    if (tokens.size() != Questions.size() || tokens.size() != Answers.size()) {
        flow_.cannotPlay("D5: the level needs one token per slot and tile");
        return;
    }
    std::vector<engine::Vec3> places;
    for (size_t i = 0; i < Questions.size(); ++i) {
        showText(Questions[i].get(), tokens[i]);
        places.push_back(Questions[i]->transform().position());
    }
    prepare(std::move(tokens), std::move(places), {0, 0, 1});
}

engine::Routine D5Controller::Effect() {
    Bag<engine::Ref<engine::GameObject>> order(Answers);
    for (size_t n = 0; n < Answers.size(); ++n) {
        engine::Ref<engine::GameObject> tile = order.draw(flow_.ran);
        SoundManager::Instance()->PlaySound(pickOne(audioClips, flow_.ran));
        if (tile) engine::tween::scale(tile.get(), engine::Vec3{1, 1, 1}, kGrowSeconds);
        // Runs after the last tile too, which gives it time to finish growing; five tiles take 2.5
        // s in all.
        co_await engine::wait(kAppearGap);
    }
}

engine::Routine D5Controller::placed(engine::Ref<NumberOrderItem>, bool) {
    // Reached as soon as a right move has begun, not when the item lands, so an empty PosTG means
    // that the last item is on its way. ending_ lets the sequence start once.
    if (!PosTG.empty() || ending_) co_return;
    ending_ = true;
    startRoutine(EndSequence());
}

engine::Routine D5Controller::EndSequence() {
    // Counted from the last right move, the cheer comes at 0.75 s, the chest sound at 1.25, the
    // lid at 1.5, its step behind at 1.75 and the end at 3.75.
    co_await engine::wait(kChestCheer);
    SoundManager::Instance()->PlayCorrectSound();
    co_await engine::wait(kChestSound);
    SoundManager::Instance()->PlaySound(moruong);
    co_await engine::wait(kChestOpen);
    if (Napruong) {
        if (auto* animator = Napruong->getComponent<engine::Animator>()) animator->play("Open");
        engine::tween::moveBy(Napruong.get(), kLidLift, kLidSeconds).local();
        engine::tween::rotate(Napruong.get(), kLidTilt, kLidSeconds).local();
    }
    co_await engine::wait(kLidBehind);
    if (Napruong)
        if (auto* sprite = Napruong->getComponent<engine::SpriteRenderer>())
            sprite->setSortingOrder(kLidBehindOrder);
    co_await flow_.endAfter(kChestEnd);
}

// --- D11 ---

D11Controller::D11Controller()
    : Cloneable(NumberOrderRules{.outLog = "",
                                 .cheerOnRight = true,
                                 .wordDelay = 0.75,
                                 .placedOrder = 1,
                                 .wrongDragOrder = 1,
                                 .draggedOrder = std::nullopt}) {}

void D11Controller::remapReferences(const engine::Remap& r) {
    NumberOrderController::remapReferences(r);
    r(pos);
}

void D11Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level, rules().outLog);
}

void D11Controller::SetupGameData(int level) {
    // The counter is set and the cards are hidden before the early return, so a level that cannot
    // be played shows no cards.
    currind = static_cast<int>(Answers.size());
    for (auto& card : Answers)
        if (card) card->transform().setLocalScale({0, 0, 0});
    if (flow_.readyIfCannotPlay()) return;
    const D11CustomData* record = levelRecord<D11CustomData>(data.get(), level);
    // Five faces are the least that can give five cards different pictures; further ones widen the
    // choice.
    if (record->Numbers.size() != kD11Cards || Answers.size() != kD11Cards || pos.size() != kD11Cards ||
        sprites.size() < kD11Cards) {
        flow_.cannotPlay("D11: the level needs five numbers, five cards, five targets and five faces");
        return;
    }
    numbers = record->Numbers;
    std::vector<std::string> texts;
    for (int n : numbers)
        texts.push_back(std::to_string(n));
    std::vector<engine::Vec3> places;
    for (auto& target : pos)
        places.push_back(target->transform().position());
    prepare(std::move(texts), std::move(places), {0, 0, 0});
    Bag<SpritePtr> faces(sprites);
    for (auto& card : Answers)
        if (auto* sprite = card->getComponent<engine::SpriteRenderer>())
            sprite->setSprite(faces.draw(flow_.ran));
}

engine::Routine D11Controller::SetUpScale() {
    Bag<engine::Ref<engine::GameObject>> order(Answers);
    for (int n = 0; n < kD11Cards; ++n) {
        engine::Ref<engine::GameObject> card = order.draw(flow_.ran);
        if (card) engine::tween::scale(card.get(), kCardScale, kGrowSeconds);
        SoundManager::Instance()->PlaySound(pickOne(audioClips, flow_.ran));
        co_await engine::wait(kAppearGap);
    }
}

void D11Controller::countPlaced() {
    // Goes from 5 down to 0, and the step that reaches 0 starts the end. The card placed last need
    // not be the one counted last, so an empty PosTG would not do as the signal here.
    if (--currind == 0) startRoutine(flow_.endAfter(kD11End));
}

engine::Routine D11Controller::placed(engine::Ref<NumberOrderItem> item, bool byTap) {
    if (!numbers.empty()) numbers.erase(numbers.begin());
    // If card 4 is tapped at 0 s and card 5 dropped at 0.2 s, card 5 is counted at 0.2 s and card
    // 4 at 1 s, so the end comes at 3.5 s.
    if (!byTap) {
        countPlaced();
        co_return;
    }
    co_await engine::wait(kCardSettle);
    // D11's rules give placedOrder a value, which this dereference depends on.
    if (item) item->setOrders(*rules().placedOrder);
    countPlaced();
}

} // namespace kibo

#include "games/memory/a1/CardMemoryController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/RandomOrder.h"
#include "framework/lesson/GameFieldArea.h"
#include "framework/sound/SoundManager.h"
#include "games/memory/a1/A1DealGrid.h"
#include "games/memory/a1/A1Level.h"
#include "games/memory/a1/A1OnClick.h"

namespace kibo {
namespace {
// The deal's first row stands this far above the deck.
constexpr float kGridRiseAboveDeck = 5.0f;
// The dealt cards keep this far inside the game field and from the back button.
constexpr float kFieldMargin = 0.2f;
// Pause before the first card leaves the deck.
constexpr double kDealStartDelaySeconds = 0.5;
// Flight of one card to its place, and the pause before the next card goes.
constexpr float kDealFlightSeconds = 0.3f;
constexpr double kDealStepSeconds = 0.3;
// How long the deal waits on the open preview before the cards are heard turning down.
constexpr double kPreviewOpenSeconds = 2.5;
// The word follows the right sound after this pause.
constexpr double kWordAfterFindSeconds = 0.75;
// The level ends this long after the last word starts.
constexpr double kEndAfterLastWordSeconds = 3.0;
} // namespace

void CardMemoryController::remapReferences(const engine::Remap& r) {
    r(list);
    r(Card);
    r(Collapse);
    r(Items);
}

bool CardMemoryController::isPlayable(int cards, int pictureCards) {
    if (isPlayableCardLevel(cards, pictureCards)) return true;
    engine::Log::warning("Level cannot be played: amount " + std::to_string(cards) + ", amountCard " +
                         std::to_string(pictureCards));
    return false;
}

bool CardMemoryController::markCards(int cards, int pictureCards) {
    amount = cards;
    amountCard = pictureCards;
    engine::GameObject* face = Card ? Card->child(0) : nullptr;
    Items = face ? face->child(0) : nullptr;
    if (!isPlayable(amount, amountCard)) return false;
    arrRd = drawDistinctMarks(amount, amountCard, flow_.ran);
    return true;
}

void CardMemoryController::createCards() {
    engine::World* w = world();
    if (!w || !Card || !Collapse) {
        engine::Log::error("Card memory: the template has no card or no container");
        return;
    }
    if (Items)
        if (auto* holder = Items->getComponent<engine::SpriteRenderer>()) holder->setSprite(ImgCard);
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* card = w->instantiateKeepWorld(*Card, Collapse.get());
        card->setName(std::to_string(i));
        if (auto* collider = card->getComponent<engine::Collider>()) collider->setEnabled(false);
        card->setActive(true);
        list.emplace_back(card);
    }
}

void CardMemoryController::SetObject(engine::GameObject* face, int i) {
    if (!face || i < 0 || i >= static_cast<int>(arrRd.size())) return;
    if (arrRd[static_cast<size_t>(i)] == 0)
        if (engine::GameObject* holder = face->child(0)) holder->setActive(false);
}

engine::Vec2 CardMemoryController::cardHalfSize() const {
    if (Card)
        if (auto* box = Card->getComponent<engine::BoxCollider>()) {
            const engine::Vec3 s = Card->transform().lossyScale();
            return {box->size().x * std::abs(s.x) / 2, box->size().y * std::abs(s.y) / 2};
        }
    return {0, 0};
}

engine::Routine CardMemoryController::CreateEffect() {
    if (!Card) co_return;
    engine::World* w = world();
    const engine::Vec3 origin = Card->transform().position() + engine::Vec3{0, kGridRiseAboveDeck, 0};
    co_await engine::wait(kDealStartDelaySeconds);
    const A1DealGrid grid = A1DealGrid::forCards(amount, Collapse ? Collapse->childCount() : 0);
    // The grid as dealt, fitted into the game field clear of the back button (smaller when it must be).
    const int count = static_cast<int>(list.size());
    BoxFit fit;
    if (const std::optional<GameFieldArea> area = w ? gameFieldArea(*w) : std::nullopt; area && count > 0) {
        const engine::Vec2 half = cardHalfSize();
        engine::Rect box{grid.position(origin, 0).x - half.x, 0, 0, 0};
        float top = grid.position(origin, 0).y + half.y, right = box.x, bottom = top;
        for (int i = 0; i < count; ++i) {
            const engine::Vec3 p = grid.position(origin, i);
            right = std::max(right, p.x + half.x);
            bottom = std::min(bottom, p.y - half.y);
        }
        box = {box.x, bottom, right - box.x, top - bottom};
        fit = fitIntoGameField(*area, box, kFieldMargin);
    }
    for (int i = 0; i < count; ++i) {
        if (engine::GameObject* card = list[static_cast<size_t>(i)].get()) {
            const engine::Vec3 p = grid.position(origin, i);
            const engine::Vec3 place{p.x * fit.scale + fit.shift.x, p.y * fit.scale + fit.shift.y, p.z};
            if (fit.scale != 1) card->transform().setLocalScale(card->transform().localScale() * fit.scale);
            engine::tween::move(card, place, kDealFlightSeconds);
        }
        SoundManager::Instance()->PlaySound(chiaBai);
        co_await engine::wait(kDealStepSeconds);
    }
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        engine::GameObject* card = list[static_cast<size_t>(i)].get();
        if (!card) continue;
        if (auto* onClick = card->getComponent<A1OnClick>()) onClick->startRoutine(onClick->CreateEffect());
        if (auto* collider = card->getComponent<engine::Collider>()) collider->setEnabled(true);
        SetObject(card->child(0), i);
    }
    SoundManager::Instance()->PlaySound(MoBai);
    co_await engine::wait(kPreviewOpenSeconds);
    SoundManager::Instance()->PlaySound(UpBai);
}

engine::Routine CardMemoryController::CheckWin() {
    // Decided now, so the end follows this find even if another find came during the wait.
    const bool lastFind = --amountCard == 0;
    if (lastFind) onLastFind();
    co_await engine::wait(kWordAfterFindSeconds);
    SoundManager::Instance()->PlaySound(SoundCard);
    if (!lastFind) co_return;
    co_await engine::wait(kEndAfterLastWordSeconds);
    flow_.end();
}

} // namespace kibo

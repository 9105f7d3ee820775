/*
 * Loads a level's pictures onto three cards, mixes the cards, reveals them one by one and then
 * opens them to touch. Data set-up fills the card and slot lists that game set-up checks before
 * mixing. The card list changes its meaning on the way: place order during the reveal, picture
 * order afterwards, which is what the cards rely on when they judge the result.
 */
#include "games/logic/c22/C22Controller.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c22/C22Drag.h"

namespace kibo {
namespace {
constexpr int kCards = 3;
// One card's turn: a quarter turn about the vertical axis, the back hidden, the turn back.
constexpr float kTurnSeconds = 0.3f;
// The three waits add up to 0.55 s a card, 1.65 s for three. The first two equal one quarter turn
// of 0.3 s, so the back goes just before the turn ends and the turn back starts as it ends.
constexpr double kBeforeHideSeconds = 0.25;
constexpr double kAfterHideSeconds = 0.05;
constexpr double kAfterTurnSeconds = 0.25;
constexpr double kEndAfterWinSeconds = 2.0;
} // namespace

// Both lists refer to objects in the tree, so they must be remapped with it when the controller is
// cloned.
void C22Controller::remapReferences(const engine::Remap& r) {
    r(Items);
    r(Collape);
}

void C22Controller::SetupVid(int level) {
    // A level beyond the set reports ready at once.
    if (!flow_.setupVideosFor(data.get(), level)) flow_.ready();
}

void C22Controller::SetupGameData(int level) {
    // Must come first: the record is used below without a null check.
    if (flow_.checkGame()) return;
    const C22CustomData* record = levelRecord<C22CustomData>(data.get(), level);
    ItemsSprites.insert(ItemsSprites.end(), record->sprites.begin(), record->sprites.end());
    // Cards and slots are found by child index, so the template must keep them as its first two
    // children.
    engine::GameObject* cards = gameObject()->child(0);
    engine::GameObject* slots = gameObject()->child(1);
    if (slots && !BG.empty()) setSpriteOf(slots, pickOne(BG, flow_.ran));
    for (int k = 0; k < kCards; ++k) {
        engine::GameObject* card = cards ? cards->child(k) : nullptr;
        engine::GameObject* slot = slots ? slots->child(k) : nullptr;
        // Stopping early leaves the lists short, which the size check at game set-up turns into an
        // immediate end.
        if (!card || !slot) break;
        Items.emplace_back(card);
        Collape.emplace_back(slot);
        if (static_cast<size_t>(k) < ItemsSprites.size())
            setSpriteOf(card, ItemsSprites[static_cast<size_t>(k)]);
    }
    flow_.ready();
}

void C22Controller::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    // More than three pictures are fine, the rest being unused; fewer end the level before any
    // card moves.
    if (ItemsSprites.size() < kCards || Items.size() < kCards) {
        engine::Log::info(" No Sprites");
        flow_.end();
        return;
    }
    setPos();
}

void C22Controller::setPos() {
    // Copied before the swaps, as this is the only record of which card belongs to which slot.
    std::vector<engine::Ref<engine::GameObject>> pictureOrder = Items;
    engine::Rng& random = engine::Random::shared();
    for (int swap = 0; swap < 2; ++swap) {
        const auto i = static_cast<size_t>(random.rangeIncl(0, kCards - 1));
        const auto j = static_cast<size_t>(random.rangeIncl(0, kCards - 1));
        // Equal picks make no swap, and a second swap can undo the first, so the cards may also
        // stay in their right order.
        if (i == j) continue;
        const engine::Vec3 a = Items[i]->transform().position();
        Items[i]->transform().setPosition(Items[j]->transform().position());
        Items[j]->transform().setPosition(a);
        // Swapped along with the positions, so that index p remains the card at place p. After
        // swapping 0 and 2 the reveal still runs from the first place to the last.
        std::swap(Items[i], Items[j]);
    }
    startRoutine(EffectCard(std::move(pictureOrder)));
}

// The list is taken by value because the routine outlives the call that starts it.
engine::Routine C22Controller::EffectCard(std::vector<engine::Ref<engine::GameObject>> pictureOrder) {
    for (size_t p = 0; p < Items.size(); ++p) {
        engine::GameObject* card = Items[p].get();
        if (!card) continue;
        if (auto* drag = card->getComponent<C22Drag>()) drag->OldPos = card->transform().position();
        SoundManager::Instance()->PlaySound(MoBai);
        engine::tween::rotate(card, engine::Vec3{0, 90, 0}, kTurnSeconds);
        co_await engine::wait(kBeforeHideSeconds);
        if (engine::GameObject* back = card->child(0)) back->setActive(false);
        co_await engine::wait(kAfterHideSeconds);
        engine::tween::rotate(card, engine::Vec3{0, 0, 0}, kTurnSeconds);
        co_await engine::wait(kAfterTurnSeconds);
    }
    // From here index k is again the card that belongs in slot k.
    Items = std::move(pictureOrder);
    for (auto& card : Items)
        if (auto* collider = card ? card->getComponent<engine::Collider>() : nullptr)
            collider->setEnabled(true);
}

engine::Routine C22Controller::WinGame() {
    return flow_.endAfter(kEndAfterWinSeconds);
}

} // namespace kibo

/*
 * Runs a shoe-matching level: a random choice of shelf pairs gets one picture each, one shoe of
 * each pair is blackened, and loose shoes with the same pictures are dragged onto their black
 * twins. CreateShoes links the two sides by object name, and Release compares those names when a
 * shoe is dropped. nextGame holds the number of pairs still open and ends the level at zero. Setup
 * must finish before Effect brings in the loose shoes.
 */
#include "games/observation/b64/B64Controller.h"

#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/observation/b64/B64DragObj.h"

namespace kibo {
namespace {
// From this many pairs on there is no extra loose shoe.
constexpr int kPairsWithoutExtra = 7;
// Each loose shoe arrives half-way through this step, with a clip.
constexpr double kArrivalHalfStepSeconds = 0.25;
// A release counts when x and y each differ from the black twin's by less than this (a square).
constexpr float kDropTolerance = 0.5f;
// The right shoe jumps onto its twin; the pair is whole when it lands.
constexpr float kFitJumpHeight = 1;
// Used both for the jump and for the wait after it, so the pair becomes whole just as the shoe
// lands.
constexpr float kFitJumpSeconds = 0.5f;
// A wrong shoe jumps back home.
constexpr float kBackJumpHeight = 3;
constexpr float kBackJumpSeconds = 1.0f;
constexpr int kJumps = 1;
// Drawing orders of a shoe jumping back and at rest.
constexpr int kBackOrder = 4;
constexpr int kRestOrder = 1;
constexpr double kEndAfterLastPairSeconds = 2.0;
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kOwnColours{1, 1, 1, 1};

// Remove uniformly random entries until `keep` remain (order kept).
template <class T> void keepRandom(std::vector<T>& list, size_t keep, engine::Rng& ran) {
    // A list that is already short enough is left alone; the index is drawn anew for each removal
    // because the size shrinks.
    while (list.size() > keep)
        list.erase(list.begin() + ran.index(static_cast<int>(list.size())));
}

// The name set here is what Release matches on; without a picture the object keeps its old name.
void showPicture(engine::GameObject* shoe, const SpritePtr& picture) {
    setSpriteOf(shoe, picture);
    if (picture) shoe->setName(picture->name);
}
} // namespace

// Three pairs get four loose shoes and six get seven, but seven pairs also get seven.
int looseShoesFor(int sl) {
    return sl < kPairsWithoutExtra ? sl + 1 : sl;
}

void B64Controller::remapReferences(const engine::Remap& r) {
    r(ShoesRandom);
    r(ShoesOnTheShelf);
    r(PosShoesOnTheShelf);
}

void B64Controller::SetupVid(int level) {
    flow_.setupVideosFor(data.get(), level);
}

// Returns an empty text when the level can be played. It covers what CreateShoes later uses
// without checking: the counts, two shoes per pair and a B64DragObj on each loose place.
std::string B64Controller::whyUnplayable(int sl) const {
    // A negative count wraps to a huge value here, but the next check returns before it is used.
    const size_t a = static_cast<size_t>(looseShoesFor(sl));
    if (sl < 1) return "B64: SoLuong " + std::to_string(sl) + " puts no pair on the shelf";
    if (static_cast<size_t>(sl) > ShoesOnTheShelf.size() || a > ShoesRandom.size() || a > sprites.size())
        return "B64: SoLuong " + std::to_string(sl) +
               " needs more pairs, loose places or pictures than the "
               "template holds";
    // All pairs are checked and not just `sl` of them, since any may be drawn at random.
    for (const auto& pair : ShoesOnTheShelf)
        if (!pair || pair->childCount() < 2) return "B64: a shelf pair lacks its two shoes";
    for (const auto& shoe : ShoesRandom)
        if (!shoe || !shoe->getComponent<B64DragObj>()) return "B64: a loose place lacks its B64DragObj";
    return {};
}

void B64Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const B64CustomData* record = levelRecord<B64CustomData>(data.get(), level);
    if (const std::string why = whyUnplayable(record->SoLuong); !why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    // Counts pairs and not loose shoes, so the extra shoe never has to be placed.
    nextGame = record->SoLuong;
    CreateShoes(record->SoLuong);
}

void B64Controller::Shuffle() {
    std::vector<SpritePtr> copy = sprites;
    engine::swapShuffle(copy, flow_.ran);
    sprites = std::move(copy);
}

void B64Controller::CreateShoes(int sl) {
    Shuffle();
    for (const auto& pair : ShoesOnTheShelf)
        pair->setActive(false);
    for (const auto& shoe : ShoesRandom)
        shoe->setActive(false);
    const size_t a = static_cast<size_t>(looseShoesFor(sl));
    // Working copies: the trimming below must not shrink the members, which hold the template's
    // full set.
    std::vector<SpritePtr> pictures = sprites;
    std::vector<engine::Ref<engine::GameObject>> pairs = ShoesOnTheShelf;
    std::vector<engine::Ref<engine::GameObject>> loose = ShoesRandom;
    keepRandom(pictures, a, flow_.ran);
    keepRandom(pairs, static_cast<size_t>(sl), flow_.ran);
    keepRandom(loose, a, flow_.ran);
    // Index i ties a pair to its loose shoe through pictures[i]. With sl = 3 the pairs take
    // pictures 0 to 2 and the loose shoes 0 to 3, so the fourth loose shoe has no pair.
    for (size_t i = 0; i < pairs.size(); ++i) {
        pairs[i]->setActive(true);
        for (const auto& shoe : pairs[i]->children())
            showPicture(shoe.get(), pictures[i]);
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        // Draws 0 or 1, so either of the pair's first two shoes can be the dark one; its sibling
        // keeps showing the picture's colours.
        engine::GameObject* black = pairs[i]->child(flow_.ran.index(2));
        if (auto* sprite = black->getComponent<engine::SpriteRenderer>()) sprite->setColor(kBlack);
        PosShoesOnTheShelf.emplace_back(black);
    }
    for (size_t i = 0; i < loose.size(); ++i) {
        loose[i]->setActive(true);
        showPicture(loose[i].get(), pictures[i]);
    }
    for (const auto& shoe : ShoesRandom)
        shoe->getComponent<B64DragObj>()->SetOlPos();
    flow_.ready();
}

void B64Controller::SetupGame(int) {
    flow_.playOrEnd(*this, Effect());
}

// Brings in the visible loose shoes one after another, each in a step of 0.5 s with its clip at
// 0.25 s; four shoes take 2 s. The shoe's own routine is started without being awaited, so it does
// not stretch the step.
engine::Routine B64Controller::Effect() {
    for (const auto& shoe : ShoesRandom) {
        if (!shoe || !shoe->activeSelf()) continue;
        auto* drag = shoe->getComponent<B64DragObj>();
        drag->startRoutine(drag->Effect());
        co_await engine::wait(kArrivalHalfStepSeconds);
        // pickOne needs something to choose from, so an empty list is passed over in silence.
        if (!playSounds.empty()) SoundManager::Instance()->PlaySound(pickOne(playSounds, flow_.ran));
        co_await engine::wait(kArrivalHalfStepSeconds);
    }
}

// Judges a dropped shoe: near a twin of the same name it jumps on and completes the pair,
// otherwise it jumps back to its rest place. It suspends during the jumps, so several releases can
// be under way at once and share nextGame.
engine::Routine B64Controller::Release(engine::Ref<B64DragObj> shoe) {
    if (!shoe) co_return;
    engine::GameObject* obj = shoe->gameObject();
    const engine::Vec3 at = obj->transform().position();
    for (const auto& target : PosShoesOnTheShelf) {
        if (!target || target->name() != obj->name()) continue;
        const engine::Vec3 twin = target->transform().position();
        // With the twin at x 2, a drop at 2.25 counts and one at 2.5 does not, as the limit itself
        // is excluded. Depth is ignored.
        if (std::abs(at.x - twin.x) >= kDropTolerance || std::abs(at.y - twin.y) >= kDropTolerance) continue;
        // Only the drop that completes the last pair ends the level, however the shoes' waits overlap.
        const bool completesTheShelf = --nextGame == 0;
        SoundManager::Instance()->PlayCorrectSound();
        engine::tween::jump(obj, twin, kFitJumpHeight, kJumps, kFitJumpSeconds);
        // Keeps the shoe from being grabbed again while it jumps into place.
        shoe->setColliderEnabled(false);
        co_await engine::wait(kFitJumpSeconds);
        // The loose shoe vanishes as its twin gets its colours back, so the one seems to turn into
        // the other.
        obj->setActive(false);
        if (auto* sprite = target->getComponent<engine::SpriteRenderer>()) sprite->setColor(kOwnColours);
        if (completesTheShelf) co_await flow_.endAfter(kEndAfterLastPairSeconds);
        co_return;
    }
    // Reached when no twin of this name is close enough, whether the shoe was dropped on a wrong
    // pair or beside the shelf.
    SoundManager::Instance()->PlayInCorrectSound();
    // Raised above the resting order of 1, so the shoe passes in front of those at rest on its way
    // back.
    shoe->setDrawingOrder(kBackOrder);
    engine::tween::jump(obj, shoe->restPlace(), kBackJumpHeight, kJumps, kBackJumpSeconds);
    co_await engine::wait(kBackJumpSeconds);
    // A shoe taken again during its jump keeps the order it is dragged at.
    if (shoe && !shoe->isDragging()) shoe->setDrawingOrder(kRestOrder);
}

} // namespace kibo

/*
 * Runs a level from the key look-up to the end report. SetupVid stores the level, SetupGameData
 * checks its record and starts the look-up, and Solve keeps the pictures and reports ready.
 * SetupGame shuffles the places and arms a flag; the next update then either ends the level, if a
 * key had no item, or runs SetupLevel once and Checking on each later frame. The order matters:
 * the look-up reads the stored level, and SetupLevel uses up the pictures Solve kept.
 */
#include "games/memory/a13/A13GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Placement.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "games/memory/a13/A13Item.h"

namespace kibo {
namespace {
// The jump sound plays with the pictures' jump into the column.
constexpr double kSoundAfterSeconds = 2.0;
// A placed picture's collider.
constexpr engine::Vec2 kPictureCollider{2.56f, 2.56f};
// The end report follows the last picture home by this much.
constexpr double kEndAfterAllHomeSeconds = 2.0;
// A column needs two ends.
constexpr size_t kFewestKeys = 2;

A13Item* itemOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->getComponent<A13Item>() : nullptr;
}
} // namespace

void A13GameController::remapReferences(const engine::Remap& r) {
    r(items);
    r(realItems);
    r(topPos);
    r(botPos);
    r(sound);
}

void A13GameController::SetupVid(int lvl) {
    level = lvl;
    flow_.setupVideosFor(A13data.get(), lvl);
}

// Each picture needs a place of its own, so with six places a record of seven keys is refused.
// Later code relies on these checks and uses the ends and items without testing them again.
std::string A13GameController::whyUnplayable(const A13CustomData& record) const {
    if (!topPos || !botPos) return "A13: the template lacks the column's ends";
    for (const auto& place : items)
        if (!itemOf(place)) return "A13: a place lacks its A13Item";
    if (record.nameKey.size() < kFewestKeys || record.nameKey.size() > items.size())
        return "A13: a level needs 2 to " + std::to_string(items.size()) + " keys, not " +
               std::to_string(record.nameKey.size());
    return {};
}

void A13GameController::SetupGameData(int lvl) {
    if (flow_.readyIfCannotPlay()) return;
    const A13CustomData* record = levelRecord<A13CustomData>(A13data.get(), lvl);
    if (const std::string why = whyUnplayable(*record); !why.empty()) {
        flow_.cannotPlay(why);
        return;
    }
    startRoutine(DowloadData());
}

engine::Routine A13GameController::DowloadData() {
    imgs.clear();
    const A13CustomData* record = levelRecord<A13CustomData>(A13data.get(), level);
    co_await LibraryManager::Instance()->GetLibraryItems(
        record->nameKey, [this](std::vector<LibraryItemPtr> found) { Solve(found); });
}

// A missing item is skipped, which shifts later pictures forward; this does no harm, because the
// flag makes update end the level before any picture is placed.
void A13GameController::Solve(const std::vector<LibraryItemPtr>& found) {
    for (const LibraryItemPtr& item : found) {
        if (!item) {
            missingAsset = true;
            continue;
        }
        imgs.push_back(item->image);
    }
    if (const auto missing = firstMissing(found))
        engine::Log::warning("A13: no library item for key " + std::to_string(*missing));
    dowloadDone = true;
    flow_.ready();
}

void A13GameController::SetupGame(int) {
    // The range and the record are tested first: the per-frame step is armed only for a level it can play.
    if (flow_.endIfCannotPlay()) return;
    isInit = true;
    // Picture i goes to place i, so shuffling the places gives the pictures random homes while the
    // column keeps key order.
    randomKeyOrder(items, flow_.ran);
}

void A13GameController::update() {
    if (isInit) {
        if (dowloadDone) dowloadDone = false;
        if (missingAsset) {
            missingAsset = false;
            flow_.end();
        } else {
            frameEvent.emplace();
            frameEvent->add([this] { SetupLevel(); });
        }
        isInit = false;
    }
    if (frameEvent) frameEvent->invoke();
}

void A13GameController::SetupLevel() {
    const int n = static_cast<int>(imgs.size());
    const engine::Vec3 top = topPos->transform().position();
    // Only the height comes from the lower end, so the column stays upright even if the two ends
    // are not aligned.
    const engine::Vec3 bottom{top.x, botPos->transform().position().y, top.z};
    const std::vector<engine::Vec3> column = spreadBetween(top, bottom, n);
    startRoutine(PlaySound());
    for (int i = 0; i < n; ++i) {
        engine::GameObject* place = items[static_cast<size_t>(i)].get();
        setSpriteOf(place, imgs[static_cast<size_t>(i)]);
        realItems.emplace_back(place);
        place->getComponent<A13Item>()->startRoutine(
            place->getComponent<A13Item>()->Move(column[static_cast<size_t>(i)]));
        if (auto* box = place->getComponent<engine::BoxCollider>()) box->setSize(kPictureCollider);
    }
    imgs.clear();
    // This runs as the frame callback itself; replacing it keeps the pictures from being placed
    // again next frame.
    frameEvent->replace([this] { Checking(); });
}

void A13GameController::Checking() {
    for (const auto& place : realItems)
        if (!itemOf(place)->isCorrect) return;
    // Cleared first, so the end routine is started only once.
    frameEvent->clear();
    startRoutine(flow_.endAfter(kEndAfterAllHomeSeconds));
}

engine::Routine A13GameController::PlaySound() {
    // Matches the wait in A13Item's Move; change both together.
    co_await engine::wait(kSoundAfterSeconds);
    if (sound) sound->play();
}

} // namespace kibo

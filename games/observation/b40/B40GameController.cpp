/*
 * Readies a level by fetching its label pictures, dealing them out to the jars and then letting
 * the jars jump in. SetupGameData checks the record and starts the library request; the answer
 * reaches Solve, which gives each B40Jar its label, answer flag and controller before reporting
 * ready. SetupGame ends at once when the level can't be played; otherwise it closes the jar lock
 * and starts SetupLevel, which opens the lock after the last jump.
 */
#include "games/observation/b40/B40GameController.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "games/observation/b40/B40Jar.h"

namespace kibo {
namespace {
// Each jar jumps in this way; the next follows after a third of a second twice (the appear sound between).
constexpr float kJumpPower = 2.0f;
constexpr float kJumpSeconds = 1.0f;
constexpr double kJarStepSeconds = 1.0 / 3;
constexpr int kWrongKeys = B40GameController::kJars - 1;
} // namespace

void B40GameController::remapReferences(const engine::Remap& r) {
    r(jars);
    r(poof);
    r(virus);
    r(xuatHien);
}

void B40GameController::SetupVid(int level) {
    // Beyond the set this game reports ready here, before SetupGameData.
    if (!flow_.setupVideosFor(B40data.get(), level)) flow_.ready();
}

void B40GameController::SetupGameData(int level) {
    if (flow_.checkGame()) return;
    const B40CustomData* record = levelRecord<B40CustomData>(B40data.get(), level);
    if (static_cast<int>(record->wrongImgs.size()) != kWrongKeys || static_cast<int>(jars.size()) != kJars) {
        flow_.cannotPlay("B40: a level needs one right and three other labels");
        return;
    }
    // The right key leads the list because Solve takes items[0] as the right label; the other keys
    // follow in record order.
    std::vector<std::string> keys{record->correctImg};
    keys.insert(keys.end(), record->wrongImgs.begin(), record->wrongImgs.end());
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        std::move(keys), [this](const std::vector<LibraryItemPtr>& items) { Solve(items); }));
}

void B40GameController::Solve(const std::vector<LibraryItemPtr>& items) {
    // Every item is checked before any jar is touched, so a missing picture leaves no jar half set
    // up.
    for (const LibraryItemPtr& item : items)
        if (!item || !item->image) {
            flow_.cannotPlay("B40: a label is missing");
            return;
        }
    const int r = flow_.ran.index(static_cast<int>(jars.size()));
    // With r = 2 the jars get items 1, 2, 0 and 3: the right label lands on index 2 and the others
    // keep their order.
    size_t next = 1;
    for (int i = 0; i < static_cast<int>(jars.size()) && i < static_cast<int>(items.size()); ++i) {
        engine::GameObject* jar = jars[static_cast<size_t>(i)].get();
        const LibraryItemPtr& item = i == r ? items[0] : items[next++];
        setSpriteOf(jar->findChild("bg/nhan"), item->image);
        if (auto* behaviour = jar->getComponent<B40Jar>()) {
            behaviour->isAnswer = i == r;
            behaviour->controller = this;
        }
    }
    flow_.ready();
}

void B40GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    jarIsAble.close();
    if (xuatHien && !clips.empty()) xuatHien->setClip(pickOne(clips, flow_.ran));
    startRoutine(SetupLevel());
}

engine::Routine B40GameController::SetupLevel() {
    engine::GameObject* zone = gameObject()->findChild("GameZone");
    for (int i = 1; i <= kJars && zone; ++i) {
        engine::GameObject* jar = zone->findChild("Jar" + std::to_string(i));
        const engine::GameObject* place = zone->findChild("pos" + std::to_string(i));
        if (jar && place)
            engine::tween::jump(jar, place->transform().localPosition(), kJumpPower, 1, kJumpSeconds).local();
        co_await engine::wait(kJarStepSeconds);
        if (xuatHien) xuatHien->play();
        co_await engine::wait(kJarStepSeconds);
    }
    // Four passes of two steps take 8/3 s, and this step makes it 3 s. The fourth jump starts at 2
    // s and lasts 1 s, so the lock opens as it ends.
    co_await engine::wait(kJarStepSeconds);
    jarIsAble.open();
}

} // namespace kibo

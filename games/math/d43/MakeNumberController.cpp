/*
 * Holds the steps shared by the make-the-number games. loadLevel takes the counts from the record,
 * lets the leaf's fitsScene judge them and asks the library for picture and word; Solve stores the
 * reply and reports ready. After that the leaf can call makeItem for each picture and start
 * AfterVid for the word.
 */
#include "games/math/d43/MakeNumberController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/games/TutorialEnd.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d43/MakeNumberItem.h"

namespace kibo {
namespace {
// The number word comes this long before the tutorial ends.
constexpr double kBeforeTutorialEnd = 0.5;
// An item grows into view in this time.
constexpr float kGrowSeconds = 0.5f;
} // namespace

void MakeNumberController::remapReferences(const engine::Remap& r) {
    r(item);
    r(keoVat);
    r(xuatHien);
}

void MakeNumberController::play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

bool MakeNumberController::loadLevel(const MakeNumberData* record) {
    if (!clips.empty() && xuatHien) xuatHien->setClip(pickOne(clips, flow_.ran));
    itemIsAble = false;
    coSan = record->coSan;
    CorrectNum = record->max;
    engine::Log::info("Num: " + std::to_string(CorrectNum));
    // On failure cannotPlay has been told before false is returned, so a caller may ignore the
    // result.
    if (!fitsScene(coSan, CorrectNum)) {
        flow_.cannotPlay("the scene cannot hold coSan " + std::to_string(coSan) + " and max " +
                         std::to_string(CorrectNum));
        return false;
    }
    const Lang lang = LanguageScript::current();
    // The order of the keys matters: Solve expects the picture at index 0 and the number word at
    // index 1.
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        {record->keyImg, numberWordKey(CorrectNum, lang)},
        [this](const std::vector<LibraryItemPtr>& items) { Solve(items); }));
    return true;
}

void MakeNumberController::Solve(const std::vector<LibraryItemPtr>& items) {
    if (items.empty() || !items[0]) {
        flow_.cannotPlay("Item don't have image!");
        return;
    }
    img = items[0]->image;
    // A reply without a word is no failure; `audioNumber` is then null and the level plays without
    // it.
    audioNumber = items.size() > 1 ? numberWordSound(items[1].get(), LanguageScript::current()) : nullptr;
    flow_.ready();
}

engine::Routine MakeNumberController::AfterVid() {
    const double wait = untilTutorialEnd(kBeforeTutorialEnd);
    engine::Log::info("tutorial: " + std::to_string(wait + kBeforeTutorialEnd));
    if (!audioNumber) co_return;
    co_await engine::wait(wait);
    SoundManager::Instance()->PlaySound(audioNumber);
}

void MakeNumberController::makeItem(engine::GameObject* slot) {
    engine::World* w = world();
    if (!slot || !item || !w) return;
    play(xuatHien);
    engine::GameObject* copy = w->instantiate(*item, slot);
    copy->transform().setLocalPosition({0, 0, 0});
    copy->setActive(true);
    // Without this link mayPickUp refuses every drag of the copy.
    if (auto* behaviour = copy->getComponent<MakeNumberItem>()) behaviour->controller = this;
    setSpriteOf(copy, img);
    // Grows from the scale the template was given, so that scale decides how small an item starts.
    engine::tween::scale(copy, engine::Vec3{1, 1, 1}, kGrowSeconds);
}

} // namespace kibo

/*
 * Prepares and runs the counting game: pictures appear, then numbered buttons, and the child taps
 * the count. SetupGameData checks the record, deals numbers and faces to the buttons and starts
 * the download; Solve keeps the picture and the spoken count, then reports ready or unplayable.
 * SetupGame runs the opening, which opens taps at its last button. After the right tap, PlaySound
 * says the count and passes on to the ending.
 */
#include "games/math/d28/D28GameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr double kBeforeButtons = 0.15;
constexpr double kButtonGap = 0.6;
constexpr double kBeforeWord = 0.75;
constexpr double kEndSeconds = 3.0;

D28Button* buttonOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->getComponent<D28Button>() : nullptr;
}
} // namespace

void D28GameController::remapReferences(const engine::Remap& r) {
    r(spawnPos);
    r(buttons);
    r(partiSys);
    r(bam);
    r(nha);
}

void D28GameController::SetupVid(int level) {
    flow_.setupVideosFor(D28data.get(), level);
}

void D28GameController::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    const D28CustomData* record = levelRecord<D28CustomData>(D28data.get(), level);
    // Without the test for empty, size() - 1 would wrap round to a huge unsigned number.
    const size_t wrongButtons = buttons.empty() ? 0 : buttons.size() - 1;
    // With three buttons the record needs at least two wrong numbers and the game three faces. The
    // check for less than 1 comes first, so a negative count is not cast to a huge size.
    if (record->numRight < 1 || static_cast<size_t>(record->numRight) > spawnPos.size() ||
        butImgs.size() < buttons.size() || record->numWrongs.size() < wrongButtons || buttons.empty()) {
        flow_.cannotPlay("D28: the record asks for more spots, button faces or numbers than the game has");
        return;
    }
    numcorrect = record->numRight;
    scaleOffset = d28Scale(record->numRight);
    const int m = d28Multiplier(record->nameKey);
    randomKeyOrder(butImgs, flow_.ran);
    // The answer goes to index 0 after this shuffle, which puts it on a random button; the faces
    // are shuffled separately, so no face gives it away.
    randomKeyOrder(buttons, flow_.ran);
    for (size_t i = 0; i < buttons.size(); ++i) {
        D28Button* button = buttonOf(buttons[i]);
        if (!button) continue;
        // Right and wrong numbers are scaled alike: with numRight 3 and a multiplier of 2 the
        // answer shows 6, and a wrong number 4 shows 8.
        const int shown = i == 0 ? record->numRight * m : record->numWrongs[i - 1] * m;
        if (engine::GameObject* num = buttons[i]->findChild("Num"))
            if (auto* text = num->getComponent<engine::TextRenderer>()) text->setText(std::to_string(shown));
        button->controller = this;
        button->butImg = butImgs[i];
        button->isAnswer = i == 0;
        button->SetupColor();
    }
    startRoutine(DowloadData(level));
}

engine::Routine D28GameController::DowloadData(int level) {
    const D28CustomData* record = levelRecord<D28CustomData>(D28data.get(), level);
    engine::Log::info(record->nameKey);
    // Must use the same multiplier as the answer button, or the spoken count would differ from the
    // number shown.
    const int count = record->numRight * d28Multiplier(record->nameKey);
    // Solve reads the items by this order: the picture first, the number word second.
    std::vector<std::string> keys{record->nameKey, numberWordKey(count, LanguageScript::current())};
    co_await LibraryManager::Instance()->GetLibraryItems(
        std::move(keys), [this](std::vector<LibraryItemPtr> items) { Solve(items); });
}

void D28GameController::Solve(const std::vector<LibraryItemPtr>& item) {
    // Both items and the picture are required, but a missing sound is not refused here: PlaySound
    // then skips the word.
    if (item.size() < 2 || !item[0] || !item[0]->image || !item[1]) {
        engine::Log::error("Can't Dowload Asset!");
        flow_.cannotPlay();
        return;
    }
    levelImg = item[0]->image;
    Sounds = numberWordSound(item[1].get(), LanguageScript::current());
    flow_.ready();
}

void D28GameController::SetupGame(int) {
    flow_.playOrEnd(*this, Opening());
}

engine::Routine D28GameController::Opening() {
    for (int i = 0; i < numcorrect && i < static_cast<int>(spawnPos.size()); ++i) {
        engine::GameObject* spot = spawnPos[static_cast<size_t>(i)].get();
        if (!spot) continue;
        setSpriteOf(spot, levelImg);
        engine::tween::scale(spot, engine::Vec3{scaleOffset, scaleOffset, 1}, kGrowSeconds);
    }
    co_await engine::wait(kBeforeButtons);
    // Shuffles a copy, so the order of appearance is random while buttons[0] stays the answer.
    std::vector<engine::Ref<engine::GameObject>> appearance = buttons;
    randomKeyOrder(appearance, flow_.ran);
    for (size_t k = 0; k < appearance.size(); ++k) {
        D28Button* button = buttonOf(appearance[k]);
        if (!button) continue;
        if (nha) nha->play();
        button->Popup();
        if (engine::GameObject* num = appearance[k]->findChild("Num")) num->setActive(true);
        // Taps open once every button stands (a tap during the opening would end the game before it).
        if (k + 1 == appearance.size()) answerIsAble.open();
        // With three buttons they rise at 0.15, 0.75 and 1.35 s, and taps open with the third.
        co_await engine::wait(kButtonGap);
    }
}

// A word 1.2 s long puts the end 0.75 + 1.2 + 3 = 4.95 s after the right tap; without a sound the
// 3 s ending starts at once.
engine::Routine D28GameController::PlaySound() {
    if (Sounds) {
        co_await engine::wait(kBeforeWord);
        SoundManager::Instance()->PlaySound(Sounds);
        co_await engine::wait(Sounds->length);
    }
    startRoutine(DoneGame());
}

engine::Routine D28GameController::DoneGame() {
    return flow_.endAfter(kEndSeconds);
}

} // namespace kibo

/*
 * Runs one picture-row level from key lookup to end report. SetupGameData checks the record and
 * starts the fetch; its callback, OnDownloadDone, fills the picture list, clones the row and lets
 * SetPos lay everything out before reporting ready. SetupGame then hands the Effect routine to the
 * flow object, which pops the row in. The answers hold no win logic of their own: they call
 * takeWin, which closes them and starts WinGame. The order matters, since SetPos and the answers
 * read the pictures by index.
 */
#include "games/logic/c17/C17Controller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/KeyBorrowing.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c17/C17Drag.h"

namespace kibo {
namespace {
// Scale of a row picture once popped in, and the time it takes; the show waits as long after each.
constexpr float kRowPictureScale = 0.5f;
constexpr float kPopSeconds = 0.5f;
// Scale of the "?" slot once popped in.
constexpr float kQuestionScale = 0.75f;
// Drawing order of the row pictures.
constexpr int kRowOrder = 1;
// The slot's first child shows this long after the "?" goes, and the end report follows this much later.
constexpr double kWinChildSeconds = 1.0;
constexpr double kEndAfterChildSeconds = 2.0;
// Answers needed, and the swaps of their places.
constexpr int kAnswerCount = 3;
constexpr int kAnswerSwaps = 2;

// A null object or one without a sprite renderer is skipped, so callers need no checks.
void setMaterialOf(engine::GameObject* obj, const std::string& material) {
    if (auto* r = obj ? obj->getComponent<engine::SpriteRenderer>() : nullptr) r->setMaterial(material);
}
} // namespace

// Passes on each object reference the controller holds; a new Ref field belongs in this list too.
void C17Controller::remapReferences(const engine::Remap& r) {
    r(Items);
    r(Answers);
    r(MinPos);
    r(MaxPos);
}

void C17Controller::SetupVid(int level) {
    // Beyond the set this game reports ready here, before SetupGameData.
    if (!flow_.setupVideosFor(data.get(), level)) flow_.ready();
}

void C17Controller::SetupGameData(int level) {
    // Such a level has already been reported ready by SetupVid, so nothing is fetched or reported
    // here.
    if (flow_.checkGame()) return;
    // Set on the template before OnDownloadDone clones it, so the row pictures carry the material
    // as well.
    setMaterialOf(MinPos.get(), material);
    for (const auto& answer : Answers)
        setMaterialOf(answer.get(), material);
    // Kept because the download callback receives only the items, not the level.
    LevelGame = level;
    // The explicit reference return type keeps the lambda from copying each record's key list.
    const std::optional<std::vector<std::string>> keys = keysWithBorrowing(
        level, data->LevelsCount(), [this](int i) -> const auto& { return data->record(i)->items; },
        BorrowBoundary::BelowHalf);
    if (!keys) {
        flow_.cannotPlay("no record to borrow a key from");
        return;
    }
    // The three answers show the first three pictures, and the row's digits index the key list.
    const C17CustomData* record = levelRecord<C17CustomData>(data.get(), level);
    // The digits are checked against the key count before the fetch, which lets OnDownloadDone
    // dereference the same patternIndices result without a test.
    if (keys->size() < kAnswerCount || !patternIndices(record->rules, static_cast<int>(keys->size()))) {
        flow_.cannotPlay("the row names pictures the level lacks");
        return;
    }
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        *keys, [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
}

void C17Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    // One unusable picture gives up the whole level, because the row and the answers both index
    // the list and a gap would leave them without a sprite.
    if (const std::optional<int> missing = firstUnusablePicture(a)) {
        engine::Log::error(std::to_string(*missing) + " No Sprite Next Game");
        flow_.cannotPlay();
        return;
    }
    // Sprites and Items are appended to, never cleared here, so this counts on running once per
    // controller.
    for (const LibraryItemPtr& item : a)
        Sprites.push_back(item->image);
    const C17CustomData* record = levelRecord<C17CustomData>(data.get(), LevelGame);
    const std::vector<int> row = *patternIndices(record->rules, static_cast<int>(Sprites.size()));
    engine::GameObject* rowParent = gameObject()->child(1);
    for (size_t i = 0; i < row.size(); ++i) {
        engine::GameObject* picture = engine::instantiate(*MinPos, rowParent);
        picture->setName(std::to_string(i + 1));
        picture->transform().setLocalScale({kRowPictureScale, kRowPictureScale, kRowPictureScale});
        if (auto* r = picture->getComponent<engine::SpriteRenderer>()) {
            // The row holds zero-based indices: rules "121" shows the first, second and first
            // fetched pictures.
            r->setSprite(Sprites[static_cast<size_t>(row[i])]);
            r->setSortingOrder(kRowOrder);
        }
        Items.emplace_back(picture);
    }
    // Runs before the ready report, so the row is hidden and the answers are in their final places
    // when the show starts.
    SetPos(LevelGame);
    flow_.ready();
}

void C17Controller::SetPos(int) {
    const engine::Vec3 first = MinPos->transform().position();
    const engine::Vec3 question = MaxPos->transform().position();
    // Dividing by the picture count leaves the "?" exactly one step after the last picture. With
    // first.x -4, question.x 4 and four pictures the step is 2: pictures at -4, -2, 0 and 2, the
    // slot at 4.
    const float step = (question.x - first.x) / static_cast<float>(Items.size());
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->transform().setPosition({first.x + step * static_cast<float>(i), first.y, 0});
        // Zero scale hides the picture until Effect pops it in.
        Items[i]->transform().setLocalScale({0, 0, 0});
    }
    // Rebuilt from the children in child order. SetUpAnswer reads the controller's Sprites, so
    // those must be filled by now.
    Answers.clear();
    if (engine::GameObject* answers = gameObject()->child(2))
        for (const auto& child : answers->children()) {
            Answers.emplace_back(child.get());
            if (auto* drag = child->getComponent<C17Drag>()) drag->SetUpAnswer();
        }
    // Only positions are exchanged; names, pictures and list order stay. Both indices are drawn
    // independently, so a draw of 1 and 1 changes nothing, while 0 and 2 trades the outer entries.
    // The size test keeps the indices inside a shorter list.
    for (int swap = 0; swap < kAnswerSwaps && Answers.size() >= kAnswerCount; ++swap) {
        const auto i = static_cast<size_t>(flow_.ran.index(kAnswerCount));
        const auto j = static_cast<size_t>(flow_.ran.index(kAnswerCount));
        const engine::Vec3 at = Answers[i]->transform().position();
        Answers[i]->transform().setPosition(Answers[j]->transform().position());
        Answers[j]->transform().setPosition(at);
    }
    // Recorded after the swaps, because the wrong-answer shake returns to this place.
    for (const auto& answer : Answers)
        if (auto* drag = answer->getComponent<C17Drag>()) drag->OldPos = answer->transform().position().xy();
}

void C17Controller::SetupGame(int) {
    flow_.playOrEnd(*this, Effect());
}

engine::Routine C17Controller::Effect() {
    // The answers open with the show: a tap before SetupGame would end the level during the intro.
    answersOpen_ = true;
    MaxPos->transform().setLocalScale({0, 0, 0});
    setSpriteOf(MaxPos.get(), MaskQuestion);
    for (const auto& picture : Items) {
        if (!AudioRandom.empty()) SoundManager::Instance()->PlaySound(pickOne(AudioRandom, flow_.ran));
        engine::tween::scale(picture, kRowPictureScale, kPopSeconds);
        // Waiting out each pop makes the pictures appear one by one; four pictures and the "?"
        // take 2.5 s.
        co_await engine::wait(kPopSeconds);
    }
    engine::tween::scale(MaxPos, kQuestionScale, kPopSeconds);
    co_await engine::wait(kPopSeconds);
}

bool C17Controller::takeWin() {
    if (!answersOpen_) return false;
    // Cleared before the routine starts, so a second right tap gets false and the level ends only
    // once.
    answersOpen_ = false;
    startRoutine(WinGame());
    return true;
}

engine::Routine C17Controller::WinGame() {
    // Clears only the slot's own sprite; its child is a separate object and can still be shown.
    // The wait that follows matches the one-second flight of the tapped answer in C17Drag.
    setSpriteOf(MaxPos.get(), nullptr);
    co_await engine::wait(kWinChildSeconds);
    if (engine::GameObject* shown = MaxPos->child(0)) shown->setActive(true);
    co_await engine::wait(kEndAfterChildSeconds);
    flow_.end();
}

} // namespace kibo

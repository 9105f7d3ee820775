/*
 * Runs one round of the pattern gap. SetupGame checks the level's keys and digits, hides a random
 * slot and starts the fetch; OnDownloadDone then puts the pictures on slots and pieces, and Effect
 * pops the slots in and opens the pieces. OnDownloadDone reads the pattern again without checking
 * it, so it relies on SetupGame having accepted it. From then on each C34OnClick judges its own
 * touches and claims the win through takeWin.
 */
#include "games/logic/c34/C34Controller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/games/KeyBorrowing.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c34/C34OnClick.h"

namespace kibo {
namespace {
// Each slot pops in over this time; the show waits as long after each shown one.
constexpr float kPopSeconds = 0.45f;
// Pictures needed: the right one and two others for the pieces.
constexpr size_t kLeastPictures = 3;
// Both ends of a swap are drawn independently, so a swap may pick one piece twice and change
// nothing.
constexpr int kAnswerSwaps = 2;

// Show `sprite` on the object's first child and name the child after it.
void showOnFirstChild(engine::GameObject* obj, const SpritePtr& sprite) {
    engine::GameObject* picture = obj ? obj->child(0) : nullptr;
    if (!picture) return;
    setSpriteOf(picture, sprite);
    // C34OnClick::isRight compares these names, so the name must change together with the sprite.
    picture->setName(sprite ? sprite->name : "");
}
} // namespace

void C34Controller::remapReferences(const engine::Remap& r) {
    r(Items);
    r(Answer);
    r(RandGame);
}

void C34Controller::SetupVid(int level) {
    if (!setupVideosFor(data.get(), level, emptyWhenZero<C34CustomData>())) flow_.markCannotPlay();
}

void C34Controller::SetupGameData(int) {
    flow_.ready();
}

void C34Controller::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const std::optional<std::vector<std::string>> keys = keysWithBorrowing(
        level, data->LevelsCount(), [this](int i) -> const auto& { return data->record(i)->items; },
        BorrowBoundary::UpToHalf);
    const C34CustomData* record = levelRecord<C34CustomData>(data.get(), level);
    // Every slot needs a digit naming one of the pictures, and the pieces three pictures.
    const bool servable = keys && keys->size() >= kLeastPictures && record->rules.size() >= Items.size() &&
                          patternIndices(std::string_view(record->rules).substr(0, Items.size()),
                                         static_cast<int>(keys->size()));
    if (!servable || Items.empty()) {
        flow_.markCannotPlay(keys ? "the pattern names pictures the level lacks"
                                  : "no record to borrow a key from");
        flow_.end();
        return;
    }
    datalevel = level;
    rdgame = flow_.ran.index(static_cast<int>(Items.size()));
    RandGame = Items[static_cast<size_t>(rdgame)];
    // Only the object is switched off: its place stays the drop target, and its picture's name
    // stays the answer that the pieces are compared with.
    RandGame->setActive(false);
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        *keys, [this](std::vector<LibraryItemPtr> a) { OnDownloadDone(a); }));
}

void C34Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& a) {
    // A picture shared by two keys is refused as well as a missing one, because pieces are told
    // apart by picture name.
    if (const std::optional<int> missing = firstUnusablePicture(a)) {
        engine::Log::error(std::to_string(*missing) + " No Sprite Next Game");
        flow_.end();
        return;
    }
    for (const LibraryItemPtr& item : a)
        SpriteItems.push_back(item->image);
    const C34CustomData* record = levelRecord<C34CustomData>(data.get(), datalevel);
    // The digits count from 1 and the indices from 0: "123123" becomes 0, 1, 2, 0, 1, 2.
    const std::vector<int> pattern = *patternIndices(std::string_view(record->rules).substr(0, Items.size()),
                                                     static_cast<int>(SpriteItems.size()));
    for (size_t k = 0; k < Items.size(); ++k) {
        showOnFirstChild(Items[k].get(), SpriteItems[static_cast<size_t>(pattern[k])]);
        // Effect grows the slots from nothing, so they must be at zero before it starts.
        Items[k]->transform().setLocalScale({0, 0, 0});
    }
    const SpritePtr hidden = SpriteItems[static_cast<size_t>(pattern[static_cast<size_t>(rdgame)])];
    // Taking the hidden picture out first keeps it off the other pieces. With cat, dog, sun and
    // car and dog hidden, the bag holds cat, sun and car for two pieces; with the least three
    // pictures it holds just two.
    std::erase(SpriteItems, hidden);
    Bag<SpritePtr> others(SpriteItems);
    for (size_t i = 0; i < Answer.size(); ++i) {
        const SpritePtr shown = i == 0 ? hidden : others.draw(flow_.ran);
        showOnFirstChild(Answer[i].get(), shown);
        std::erase(SpriteItems, shown);
    }
    // Piece 0 has just been given the right picture, so without these swaps the answer would stand
    // in the same place in each round. They must come before Effect, which records the places.
    SetUpPosAnswer();
    startRoutine(Effect());
}

void C34Controller::SetUpPosAnswer() {
    const int n = static_cast<int>(Answer.size());
    for (int swap = 0; swap < kAnswerSwaps && n > 0; ++swap) {
        const auto i = static_cast<size_t>(flow_.ran.index(n));
        const auto j = static_cast<size_t>(flow_.ran.index(n));
        const engine::Vec3 at = Answer[i]->transform().position();
        Answer[i]->transform().setPosition(Answer[j]->transform().position());
        Answer[j]->transform().setPosition(at);
    }
}

engine::Routine C34Controller::Effect() {
    co_await engine::endOfFrame();
    for (const auto& slot : Items) {
        engine::tween::scale(slot, 1.0f, kPopSeconds);
        // The hidden slot is recognised by its object name, so slot names must differ. It gets no
        // sound and no wait: six slots take 5 x 0.45 = 2.25 s.
        if (slot->name() == RandGame->name()) continue;
        if (!AudioRandom.empty()) SoundManager::Instance()->PlaySound(pickOne(AudioRandom, flow_.ran));
        co_await engine::wait(kPopSeconds);
    }
    // The pieces open only now that their places are known, so a wrong drop always has a place to go back to.
    for (const auto& piece : Answer)
        if (auto* click = piece->getComponent<C34OnClick>()) {
            click->oldPos = piece->transform().position().xy();
            click->home = piece->transform().position();
        }
    // This flag is what C34OnClick::acceptsPress asks; the colliders, off since the template, are
    // opened with it.
    piecesOpen_ = true;
    setPiecesTouchable(true);
}

// Callers ask this last, after checking that the piece is right, so a wrong answer leaves the
// round open.
bool C34Controller::takeWin() {
    if (!piecesOpen_) return false;
    piecesOpen_ = false;
    return true;
}

void C34Controller::setPiecesTouchable(bool on) {
    for (const auto& piece : Answer)
        if (auto* c = piece ? piece->getComponent<engine::Collider>() : nullptr) c->setEnabled(on);
}

} // namespace kibo

/*
 * Carries a sorting round from the level record to the end report. SetupVid marks a level it
 * cannot use, SetupGameData checks that mark and starts the fetch, and the fetch's callback fills
 * the objects and reports ready. SetupGame then lets the objects appear. From there C7Drag leads
 * the round: its right drops start CheckWin, which counts WinGame down to the end.
 */
#include "games/logic/c7/C7Controller.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/content/LibraryManager.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryItems.h"
#include "framework/games/Pick.h"
#include "framework/games/Sprites.h"
#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c7/C7Drag.h"

namespace kibo {
namespace {
// A level sorts this many objects.
constexpr size_t kObjects = 3;
// Rounds of the exchange of "1" and "2".
constexpr int kExchangeRounds = 2;
// Each object grows to this size in this time; its collider comes after this wait.
constexpr float kShownScale = 0.8f;
constexpr float kGrowSeconds = 0.6f;
constexpr double kColliderAfterSeconds = 0.6;
// The word follows the right drop, and the end the last word.
constexpr double kWordDelaySeconds = 1.0;
constexpr double kEndAfterWordSeconds = 2.0;
} // namespace

void C7Controller::SetupVid(int level) {
    if (!setupVideosFor(data.get(), level, emptyWhenZero<C7CustomData>())) flow_.markCannotPlay();
}

void C7Controller::SetupGameData(int level) {
    if (flow_.readyIfCannotPlay()) return;
    // The record is used without a null test, which relies on the return above for a level marked
    // in SetupVid.
    const C7CustomData* record = levelRecord<C7CustomData>(data.get(), level);
    // Both counts must be three: the record supplies the pictures, the scene the objects, and
    // WinGame starts at 3 as well.
    if (record->Items.size() != kObjects || Items.size() != kObjects) {
        flow_.cannotPlay("C7: a level sorts three objects; the record names " +
                         std::to_string(record->Items.size()));
        return;
    }
    startRoutine(LibraryManager::Instance()->GetLibraryItems(
        record->Items, [this](const std::vector<LibraryItemPtr>& items) { OnDownloadDone(items); }));
}

void C7Controller::SetupGame(int) {
    flow_.playOrEnd(*this, Effect());
}

void C7Controller::OnDownloadDone(const std::vector<LibraryItemPtr>& items) {
    // This test comes before the loop, so an incomplete answer leaves the objects untouched.
    if (const auto missing = firstMissing(items)) {
        flow_.cannotPlay(std::to_string(*missing) + " No Sprite Next Game");
        return;
    }
    const Lang lang = LanguageScript::current();
    for (size_t i = 0; i < items.size() && i < Items.size(); ++i) {
        // One entry is added per object, so Sounds[i] belongs to Items[i]; C7Drag depends on that.
        // In other languages the list stays empty and the drops play no word.
        if (lang == Lang::ENG || lang == Lang::VI)
            Sounds.push_back(wordSound(items[i].get(), lang, IndoWord::Silent));
        sprites.push_back(items[i]->image);
        setSpriteOf(Items[i].get(), items[i]->image);
        Items[i]->transform().setLocalScale({0, 0, 1});
    }
    // The places are stored before ready is reported, so they are settled when play begins.
    SetUpPos();
    flow_.ready();
}

void C7Controller::SetUpPos() {
    // Draws from {0, 1} only: "3" keeps its authored place.
    for (int round = 0; round < kExchangeRounds; ++round) {
        // Equal draws change nothing and different ones exchange the two places. Draws of 0, 1 and
        // then 1, 0 exchange twice, which restores the authored places.
        const auto a = static_cast<size_t>(flow_.ran.rangeIncl(0, 1));
        const auto b = static_cast<size_t>(flow_.ran.rangeIncl(0, 1));
        engine::Transform& ta = Items[a]->transform();
        engine::Transform& tb = Items[b]->transform();
        const engine::Vec3 pa = ta.position();
        ta.setPosition(tb.position());
        tb.setPosition(pa);
    }
    // This has to follow the exchange, because a wrong drop jumps back to the stored place.
    for (const auto& item : Items)
        if (auto* drag = item->getComponent<C7Drag>()) drag->SetUpPos();
}

engine::Routine C7Controller::Effect() {
    for (const auto& ref : Items) {
        engine::GameObject* item = ref.get();
        if (!item) continue;
        if (!AudioRandom.empty()) SoundManager::Instance()->PlaySound(pickOne(AudioRandom, flow_.ran));
        engine::tween::scale(item, engine::Vec3{kShownScale, kShownScale, 1}, kGrowSeconds);
        // The wait equals the growth time and holds up the loop, so three objects take 1.8 s to
        // appear.
        co_await engine::wait(kColliderAfterSeconds);
        // Fitted to the grown picture: its outline, else its rectangle.
        auto* collider = item->addComponent<engine::PolygonCollider>();
        const auto* sprite = item->getComponent<engine::SpriteRenderer>();
        const engine::Rect drawn = sprite ? sprite->localRect() : engine::Rect{-0.5f, -0.5f, 1, 1};
        static const std::vector<engine::Vec2> none;
        // Without a sprite an empty outline is passed, which leaves the rectangle to fit to.
        collider->fitToOutline(sprite && sprite->sprite() ? sprite->sprite()->outline : none, drawn);
    }
}

// Each right drop runs its own copy of this routine, and the copies may overlap. WinGame drops
// after the wait, so the one that brings it from 1 to 0 ends the game, 3 s after its drop.
engine::Routine C7Controller::CheckWin(ClipPtr sound) {
    co_await engine::wait(kWordDelaySeconds);
    if (sound) SoundManager::Instance()->PlaySound(sound);
    if (--WinGame == 0) co_await flow_.endAfter(kEndAfterWordSeconds);
}

} // namespace kibo

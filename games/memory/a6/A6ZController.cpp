/*
 * Runs A6Z from the record alone: SetupVid judges whether the level can be played, flow_ keeps the
 * verdict, and SetupGame acts on it before touching the record's lists, so SetupVid has to come
 * first.
 */
#include "games/memory/a6/A6ZController.h"

#include "framework/games/LevelGuard.h"

namespace kibo {

void A6ZController::SetupVid(int level) {
    if (!kibo::setupVideosFor(data.get(), level, emptyWhenZero<A6ZCustomData>())) {
        flow_.markCannotPlay();
        return;
    }
    const A6ZCustomData* record = levelRecord(data.get(), level);
    if (const std::string why = whyUnplayable(record->cards, record->clips.size()); !why.empty())
        flow_.markCannotPlay("Level cannot be played: " + why);
}

void A6ZController::SetupGameData(int) {
    flow_.ready();
}

void A6ZController::SetupGame(int level) {
    if (flow_.endIfCannotPlay()) return;
    const A6ZCustomData* record = levelRecord(data.get(), level);
    SpriteCards = record->cards;
    // Spare clips are dropped; SetupVid has ruled out fewer clips than pictures, which would run
    // past the end here.
    SoundCards.assign(record->clips.begin(), record->clips.begin() + static_cast<long>(SpriteCards.size()));
    DealCards();
    // Asked again because DealCards can itself mark the level unplayable.
    if (flow_.endIfCannotPlay()) return;
    startRoutine(EffectStartGame());
}

} // namespace kibo

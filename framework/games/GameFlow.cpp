/*
 * Keeps a level's playable state and routes setup and start through it, so an unplayable level
 * still reports ready and then ends.
 */
#include "framework/games/GameFlow.h"

#include "engine/core/Log.h"

namespace kibo {

// Only the generator choice is copied; the other members start at their defaults.
GameFlow::GameFlow(const GameFlow& other) : generator_(other.generator_) {
    if (generator_ == Generator::Own) ran = engine::Random::make();
}

bool GameFlow::setupVideosFor(KiboAbstractLevel* set, int level, std::string_view outLog) {
    const bool own = kibo::setupVideosFor(set, level, outLog);
    if (!own) markCannotPlay();
    return own;
}

void GameFlow::markCannotPlay(std::string_view why) {
    *checkGame_ = true;
    // The first non-empty reason stays, and later ones are neither stored nor logged.
    if (why.empty() || !reason_->empty()) return;
    *reason_ = std::string(why);
    engine::Log::warning(*reason_);
}

void GameFlow::cannotPlay(std::string_view why) {
    markCannotPlay(why);
    ready();
}

bool GameFlow::readyIfCannotPlay() {
    if (canPlay()) return false;
    ready();
    return true;
}

bool GameFlow::endIfCannotPlay() {
    if (canPlay()) return false;
    end();
    return true;
}

void GameFlow::playOrEnd(engine::Component& host, engine::Routine play) {
    // When the level ends here, `play` is dropped without being started.
    if (endIfCannotPlay()) return;
    host.startRoutine(std::move(play));
}

} // namespace kibo

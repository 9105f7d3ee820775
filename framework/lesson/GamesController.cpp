/*
 * Passes the scene's start and its debug controls on to the lesson runner, which keeps the lesson
 * state; Back goes straight to the world.
 */
#include "framework/lesson/GamesController.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/Text.h"
#include "framework/lesson/KiboGameManager.h"

namespace kibo {

void GamesController::start() {
    KiboGameManager::Instance()->GenerateNextGame(gameField.get());
}

void GamesController::Back() {
    if (engine::World* w = world()) w->loadScene(kMenuScene);
}

void GamesController::Next() {
    KiboGameManager::Instance()->DoneGame(KiboGameManager::kGameWon, true);
}

void GamesController::AddNext() {
    if (!input) return;
    std::string text = engine::trim(input->text());
    int n = 0;
    // Parsing stops at the first unreadable character, so "12a" leaves `end` short of the text's
    // end and is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Log::warning("AddNext: \"" + text + "\" is not a number");
        return;
    }
    KiboGameManager* manager = KiboGameManager::Instance();
    // Clamped so the index never reads as the end report (-20) or names levels the game lacks.
    int levels = std::max(n - 1, 0);
    // With 5 levels, typing 9 gives 8, then 5; typing -19 gives 0 instead of -20. A level count of
    // 0 sets no upper limit.
    if (manager->gameLevelCount > 0) levels = std::min(levels, manager->gameLevelCount);
    manager->DoneGame(levels, true);
}

void GamesController::remapReferences(const engine::Remap& r) {
    r(gameField);
    r(input);
}

} // namespace kibo

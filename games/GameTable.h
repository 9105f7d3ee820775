// The game table: one row per game, grouped by series. It registers every game with the game registry and
// is the catalogue the tests check the game directories and the shipped content against.
#pragma once

#include <string_view>
#include <vector>

#include "framework/content/GameRegistry.h"
#include "framework/core/GameType.h"

namespace kibo {

// One game: its code, the directory holding its code (from the repository root), its template builder and
// its level reader.
struct GameRow {
    GAME_TYPE code;
    std::string_view directory;
    GameRegistry::TemplateBuilder buildTemplate;
    GameRegistry::LevelReader readLevels;
};

// Every game, grouped by series.
const std::vector<GameRow>& gameTable();
// Register rows with the registry; a code in the rows twice throws std::logic_error (logged), so the
// program does not start with one game hiding another.
void registerGameRows(GameRegistry& registry, const std::vector<GameRow>& rows);
// Register every game of the table.
void registerAllGames(GameRegistry& registry);
// A registration of the table's rows for `codes` only (for the tests of one game).
std::function<void(GameRegistry&)> registerGames(std::vector<GAME_TYPE> codes);

} // namespace kibo

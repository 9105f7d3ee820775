// The one table that registers every game with the game registry.
#pragma once

namespace kibo {
class GameRegistry;

// Register every game, grouped by series.
void registerAllGames(GameRegistry& registry);

} // namespace kibo

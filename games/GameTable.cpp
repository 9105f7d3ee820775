#include "games/GameTable.h"

// Each game's registration function, by series.
// memory
// observation
// logic
// math
// words
// literacy

namespace kibo {

void registerAllGames(GameRegistry& registry) {
    (void)registry;
    // memory
    // observation
    // logic
    // math
    // words
    // literacy
}

} // namespace kibo

#include "games/GameTable.h"

#include "framework/content/GameRegistry.h"
// Each game's registration function, by series.
// framework
#include "framework/intro/IntroGameTemplate.h"
// memory
#include "games/memory/a1/A1Template.h"
// observation
#include "games/observation/b59/B59Template.h"
#include "games/observation/b60/B60Template.h"
#include "games/observation/b61/B61Template.h"
#include "games/observation/b70/B70Template.h"
// logic
// math
// words
// literacy

namespace kibo {

void registerAllGames(GameRegistry& registry) {
    // framework
    registerIntroGame(registry);
    // memory
    registerCardMemoryGames(registry);
    // observation
    registerB59(registry);
    registerB60(registry);
    registerB61(registry);
    registerB70(registry);
    // logic
    // math
    // words
    // literacy
}

} // namespace kibo

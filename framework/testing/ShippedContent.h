// The content the app ships (content/ of the repository, the tests' working directory), as tests read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "framework/core/GameType.h"

namespace kibo::testing {

// Where the shipped bundles lie.
inline constexpr const char* kShippedBundles = "content/uploads/kibo-test/Android";

// The shipped bundle of a game: "g-" and its code in lower case ("g-intro" for the intro game).
std::string shippedBundleName(GAME_TYPE code);
// Whether the game has a shipped bundle.
bool hasShippedBundle(GAME_TYPE code);
// The "DataGame" of the game's shipped bundle (none without one, or when it is no JSON).
std::optional<engine::Json> shippedDataGame(GAME_TYPE code);
// Every key of the shipped library index, in its order.
std::vector<std::string> shippedLibraryKeys();

} // namespace kibo::testing

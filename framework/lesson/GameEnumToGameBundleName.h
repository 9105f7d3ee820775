// The content bundle that holds each game.
#pragma once

#include <optional>
#include <string>

#include "framework/core/GameType.h"

namespace kibo {

// "g-" and the lower-case code for A1..D3Z (K21 included), "g-intro" for INTRO_GAME; none for any other
// value.
std::optional<std::string> GameEnumToGameBundleName(GAME_TYPE gameType);

} // namespace kibo

/*
 * Builds a game's bundle name from its type, refusing values outside 0 to kGameTypeCount - 1
 * before looking up the code.
 */
#include "framework/lesson/GameEnumToGameBundleName.h"

#include "engine/text/Text.h"

namespace kibo {

std::optional<std::string> GameEnumToGameBundleName(GAME_TYPE gameType) {
    int value = static_cast<int>(gameType);
    if (value < 0 || value >= kGameTypeCount) return std::nullopt;
    if (gameType == GAME_TYPE::INTRO_GAME) return std::string("g-intro");
    return "g-" + engine::toLower(gameTypeName(gameType));
}

} // namespace kibo

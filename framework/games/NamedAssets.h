// Pictures and clips a game knows by a name of its own (a shape's name, say), where one bundle holds several
// assets that the game looks up under one name (a piece and its hole; a word in two languages).
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// The pictures a list parameter names, in order. An entry is an asset name (the picture keeps it) or a pair
// [name, asset] (the asset's picture under `name`). Assets the bundle lacks and malformed entries are left
// out.
std::vector<SpritePtr> namedSpriteListParam(const engine::Json& params, std::string_view member,
                                            const AssetResolver& assets);
// The clips of such a list parameter, the same way.
std::vector<ClipPtr> namedClipListParam(const engine::Json& params, std::string_view member,
                                        const AssetResolver& assets);

} // namespace kibo

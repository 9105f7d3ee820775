/*
 * Reads a level's animal as written and supplies the lower-case form in which names are compared.
 */
#include "games/logic/c30/C30Level.h"

#include <algorithm>
#include <cctype>

namespace kibo {

void C30CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    result = engine::getText(json, "result");
}

std::string animalKey(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace kibo

/*
 * Reads a level's three number lists as raw text and provides the comma split that the controller
 * applies to them later.
 */
#include "games/math/d42/D42Level.h"

namespace kibo {

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // The rest after the last comma is added too, so an empty text gives one empty piece.
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

void D42CustomData::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    dayso = engine::getText(j, "dayso");
    phuongan = engine::getText(j, "phuongan");
    dapan = engine::getText(j, "dapan");
}

} // namespace kibo

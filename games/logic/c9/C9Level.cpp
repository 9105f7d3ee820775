/*
 * Reads the records of both jigsaw games and gives each cut its offer size.
 */
#include "games/logic/c9/C9Level.h"

namespace kibo {

std::optional<float> jigsawOfferSize(std::string_view nametype) {
    if (nametype == "2x2") return 0.5f;
    if (nametype == "3x3") return 0.75f;
    if (nametype == "4x4") return 1.0f;
    return std::nullopt;
}

void C9CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nametype = engine::getText(json, "nametype");
    keyname_img = engine::getText(json, "keyname_img");
}

void C9ZCustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    nametype = engine::getText(json, "nametype");
    img = assets.sprite(engine::getText(json, "img"));
    clip = assets.clip(engine::getText(json, "clip"));
}

} // namespace kibo

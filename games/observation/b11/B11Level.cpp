/*
 * Fills one level record from JSON, the base class's fields first, then four texts under keys
 * named like their fields.
 */
#include "games/observation/b11/B11Level.h"

namespace kibo {

void B11CustomData::read(const engine::Json& json, const AssetResolver& assets) {
    KiboCustomData::read(json, assets);
    leftAnimal = engine::getText(json, "leftAnimal");
    rightAnimal = engine::getText(json, "rightAnimal");
    leftAnswer = engine::getText(json, "leftAnswer");
    rightAnswer = engine::getText(json, "rightAnswer");
}

} // namespace kibo

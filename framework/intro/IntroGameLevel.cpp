/*
 * Reads a level's word key after the base class has read the shared fields.
 */
#include "framework/intro/IntroGameLevel.h"

namespace kibo {

void IntroGameCustomLevel::read(const engine::Json& j, const AssetResolver& assets) {
    KiboCustomData::read(j, assets);
    key = engine::getText(j, "key");
}

} // namespace kibo

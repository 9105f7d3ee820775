// The intro game's level set: one word per level.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"

namespace kibo {

// One level: the content-library key of the word.
struct IntroGameCustomLevel : KiboCustomData {
    std::string key;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};

// The records (`data`) are read from the array "level".
class IntroGameLevel : public LevelSet<IntroGameCustomLevel> {
public:
    using IntroGameCustomLevel = kibo::IntroGameCustomLevel;
    IntroGameLevel() : LevelSet("level") {}
};

} // namespace kibo

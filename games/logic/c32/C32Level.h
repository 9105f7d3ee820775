// The level sets of the matching-picture games C32 and C32Z and their records.
#pragma once

#include <string>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// A C32 level: two or three content-library keys.
struct C32CustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    // Keys of the pictures; an empty Item3 makes a two-picture level.
    std::string Item1;
    std::string Item2;
    std::string Item3;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class C32Level : public LevelSet<C32CustomData> {
public:
    using C32CustomData = kibo::C32CustomData;
};

// A C32Z level: the pictures and their words are the record's own.
struct C32ZCustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    // The pictures; without image3 the level has two.
    SpritePtr image1;
    SpritePtr image2;
    SpritePtr image3;
    // The words of the three pictures (any learning language).
    ClipPtr clip1;
    ClipPtr clip2;
    ClipPtr clip3;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class C32ZLevel : public LevelSet<C32ZCustomData> {
public:
    using C32CustomData = kibo::C32ZCustomData;
};

} // namespace kibo

// The level sets of the pair memory games A6 and A6Z and their records.
#pragma once

#include <string>
#include <vector>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// A6's levels: the content-library keys of the pictures; each picture gives two cards.
struct A6CustomData : KiboCustomData {
    std::vector<std::string> cardName;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class A6Level : public LevelSet<A6CustomData> {
public:
    using A6CustomData = kibo::A6CustomData;
};

// A6Z's levels: the pictures and their words are the record's own.
struct A6ZCustomData : KiboCustomData {
    // 0: the level has no data yet.
    int level = 0;
    // The pictures, and their words in the same order (any learning language).
    std::vector<SpritePtr> cards;
    std::vector<ClipPtr> clips;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class A6ZLevel : public LevelSet<A6ZCustomData> {
public:
    using A6ZCustomData = kibo::A6ZCustomData;
};

} // namespace kibo

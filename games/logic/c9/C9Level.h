// The jigsaw level sets: C9 names a library picture, C9Z holds the picture and its word itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/KiboAbstractLevel.h"
#include "framework/core/KiboCustomData.h"

namespace kibo {

// The offer size of a piece for a cut ("2x2" 0.5, "3x3" 0.75, "4x4" 1); none for any other text.
std::optional<float> jigsawOfferSize(std::string_view nametype);

// One C9 level: the cut and the content-library key of the picture.
struct C9CustomData : KiboCustomData {
    // "2x2", "3x3" or "4x4".
    std::string nametype;
    std::string keyname_img;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class C9Level : public LevelSet<C9CustomData> {
public:
    using C9CustomData = kibo::C9CustomData;
};

// One C9Z level: the cut, the picture and its spoken word (any learning language).
struct C9ZCustomData : KiboCustomData {
    std::string nametype;
    SpritePtr img;
    ClipPtr clip;
    void read(const engine::Json& json, const AssetResolver& assets = AssetResolver::none()) override;
};
class C9ZLevel : public LevelSet<C9ZCustomData> {
public:
    using C9ZCustomData = kibo::C9ZCustomData;
};

} // namespace kibo

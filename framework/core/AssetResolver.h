// Resolves asset names that content records refer to (pictures and clips of the same bundle).
#pragma once

#include <string_view>

#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// Gives the picture or clip a record names; the default resolves nothing.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // The picture of that name, or null.
    virtual SpritePtr sprite(std::string_view) const { return nullptr; }
    // The clip of that name, or null.
    virtual ClipPtr clip(std::string_view) const { return nullptr; }
    // A resolver that knows no asset.
    static const AssetResolver& none() {
        static const AssetResolver r;
        return r;
    }
};

} // namespace kibo

// Helpers of template builders: the pictures and clips a bundle's template parameters name, and sprites
// drawn at an authored size.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonTrack.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// The picture the parameter `member` names (null when absent or the bundle lacks it).
SpritePtr spriteParam(const engine::Json& params, std::string_view member, const AssetResolver& assets);
// The clip the parameter `member` names (null when absent or the bundle lacks it).
ClipPtr clipParam(const engine::Json& params, std::string_view member, const AssetResolver& assets);
// The pictures a list parameter names, in order; names the bundle lacks are left out.
std::vector<SpritePtr> spriteListParam(const engine::Json& params, std::string_view member,
                                       const AssetResolver& assets);
// The clips a list parameter names, in order; names the bundle lacks are left out.
std::vector<ClipPtr> clipListParam(const engine::Json& params, std::string_view member,
                                   const AssetResolver& assets);
// An animation of a figure: its name and length; its frame pictures come from the parameters.
struct FigureAnimation {
    const char* name;
    float seconds;
};
// The animations of a figure whose parameter object (`figure`, may be null) lists each animation's frame
// picture names under the animation's name; entries that are no text are left out.
std::vector<engine::SkeletonClip> figureClips(const engine::Json* figure,
                                              std::span<const FigureAnimation> animations);
// A sprite renderer on `obj` drawing `sprite` (may be null, set later) at `size` world units, whatever the
// picture's own size.
engine::SpriteRenderer* addSizedSprite(engine::GameObject* obj, SpritePtr sprite, engine::Vec2 size,
                                       int sortingOrder = 0);

} // namespace kibo

// The authored object tree of sizes (D34), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D34's template: the controller on the root "D34"; the backdrop "BackGround"; the picture "Picture" with
// its piece "Piece" (sprite renderer, D34Drag, no collider until play) and its outline "Outline"; the box
// corners "Boxes/Corner1".."Corner12" (six boxes of two corners); the effect "Effect" (hidden, a particle
// effect playing when shown); the drifting decoration "Cloud" (D34Move). Parameters: pictures
// "background", "cloud", "shapes" and "outlines" (parallel lists: an asset name or [shape, asset]),
// "colors" (the authored colour pool), clips "appearSounds", "namesVi" and "namesEng" (clips named by
// shape), and the level sets.
std::shared_ptr<engine::GameObject> buildD34Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

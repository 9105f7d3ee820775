// The authored object tree of dress them (B65), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B65's template: the controller on the root "B65", the backdrop "BackGround" and "GameZone" with the
// hidden cases "Case2" to "Case4". A case holds its characters "Nv1"... (a skeleton with the animations
// "stand", "win" and "idle", drawn as a labelled placeholder, and the sprite children "quan" and the hidden
// "ao") and the group "An" with one shirt more than characters (sprite, box collider and B65Answer each),
// 4 units above their resting places. Parameters name the picture "background" and the outfits "outfits"
// (a list of {"ao", "quan"} picture names), and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB65Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

// The authored object trees of the matching-picture games C32 and C32Z, made from their bundles' template
// parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// The template: the controller on the root ("C32" or "C32Z"); child 0 "Background"; child 1 "Pictures"
// holding the loose pictures "1" and "2"; child 2 "Frames" with "Frame1" to "Frame3" (the third inactive),
// each holding its target "Item"; child 3 the third loose picture "3" (inactive); "Effect1" to "Effect3".
// The loose pictures carry a box collider (off until the layout) and the drag. Parameters name the
// pictures "background" and "frame" and the clips "appearSounds" (a list), and hold the level sets
// "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC32Template(const engine::Json& params, const AssetResolver& assets);
std::shared_ptr<engine::GameObject> buildC32ZTemplate(const engine::Json& params,
                                                      const AssetResolver& assets);

} // namespace kibo

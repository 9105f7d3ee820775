// The authored object tree of colours (B56), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B56's template: the controller on the root "B56", the colour backdrop "BackgroundColor", the masks
// "Masks" (the scene drawn over the backdrop), the name "Text", the choices' parent "Options", the burst's
// parent "Burst" and the hidden shape template "Shape" (sprite, box collider, B56ColorChoice). Parameters
// name the pictures "shapes" (a list), "backdrop" (plain white) and "masks", the clips "start" and "end",
// and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB56Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

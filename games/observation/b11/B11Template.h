// The authored object tree of feed the animals (B11), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B11's template: the controller on the root "B11"; "BackGround"; child 0 "Animals" (B11Animal) with the
// sides "Left" and "Right" (each: "Ground" without collider, then "Food" with a box collider, a body and
// B11Drag) and the inactive "AnimalTemplates". Parameters: "animals" (a list of {"name", "idle", "nhai" or
// "action", "size"}: frame picture lists and the drawn size), "bubble", "ground", "background" (pictures),
// "audios" (clips), and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB11Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

// The authored object tree of sort by shape (B37), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B37's template: the controller on the root "B37", the backdrop "BackGround", the table "Table" and the
// tray "Ro" above it, and the inactive holders "Cakes" (one cake per entry of "cakes": sprite, box collider
// and B37Cake, named by the entry) and "ShapeIcons" (one icon per entry of "shapes", named by its shape).
// Parameters name the pictures "background", "table", "tray", "cakes" and "shapes" (lists of {"name",
// "picture"}), the shape-name clips "shapeSoundsVi" and "shapeSoundsEng" (objects from a shape to a clip; the
// game knows each clip by its shape) and the clips "audios", and hold the level sets "ViLevel" and
// "EngLevel".
std::shared_ptr<engine::GameObject> buildB37Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

// The authored object tree of silhouette (A15), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A15's template: the controller on the root "A15", the backdrop "BackGround", the large picture "LevelImg"
// (A15ItemWatch) on the left, the answer slots "Answers/Answer1" to "Answer4" on the right (box collider,
// A15Answer and the picture child "img" at scale 0 each), and the outputs "Hien" and "An". Parameters name
// the pictures "background" and "slot" and the clips "hien" and "an", and hold the level sets "ViLevel" and
// "EngLevel".
std::shared_ptr<engine::GameObject> buildA15Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

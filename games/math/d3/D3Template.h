// The authored object trees of find the numeral (D3 and D3Z), made from their bundles' template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// The candidate places of the copies (at least five).
inline constexpr int kD3Places = 9;

// D3's template: the controller on the root "D3", the backdrop "BackGround", the copy template "Copy"
// (hidden: a text in a layout box, a box collider and D3ObjScript), the copies' parent "Objs", the outlines'
// parent "Numbers", the burst template "Burst" (hidden, a particle effect) and nine candidate places.
// Parameters name the picture "background" and the clip "pop", and hold the level sets "ViLevel" and
// "EngLevel".
std::shared_ptr<engine::GameObject> buildD3Template(const engine::Json& params, const AssetResolver& assets);
// D3Z's template: the same tree on the root "D3Z"; its records name their clips in the bundle.
std::shared_ptr<engine::GameObject> buildD3ZTemplate(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

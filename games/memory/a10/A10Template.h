// The authored object tree of colour by example (A10), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// A10's template: the controller on the root "A10", the backdrop "BackGround", the example "Xample" and the
// copy "Play" (framed, each with one piece per entry of "pieces": {"id", "picture", "position", "size",
// "order"}; the copy's pieces take taps and start in "blank"), and the pencils "Pencils/Pencil1"... (as many
// as "pencilCount", picture "pencil", switched off). Other parameters: "background", "frame", "white" (a
// colour), the clips "clipWhiteEng", "clipWhiteVi", "clipStart", "clipSelectPen", "clipAction", and the
// level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildA10Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

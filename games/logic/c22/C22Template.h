// The authored object tree of card order (C22), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C22's template: the controller on the root "C22"; its first child "Cards" holds "Card 1".."Card 3" (each a
// picture with a box collider, off at first, a C22Drag and its back "Back" as first child), its second child
// "Slots" (the slot board, showing a picture of "BG") holds "Slot 1".."Slot 3"; then the "Backdrop".
// Parameters: the pictures "cardBack", "slot" and "backdrop", the picture list "BG", the clips "MoBai" and
// "LenOTrong"; the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC22Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

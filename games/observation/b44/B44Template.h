// The authored object tree of sort by colour (B44), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B44's template: the controller on the root "B44", the backdrop "BackGround", the swimmers' parent "Ducks",
// the pens "Pen1" and "Pen2" (hidden; picture "pen", their places "Place1" to "Place4"), the spawn places
// "Poses/Pos1"... ("poses": [x, y] each), and the pooler "Pooler" of duck units ("poolSize" made in advance):
// a unit swims left at "swimSpeed" units per second, its child "Duck" draws "duck" with a box collider and
// a B44DuckScript. Also "minTimeRandom" and "maxTimeRandom" (seconds between ducks), the clips "clipStart",
// "clipSelectDuck" and "clipDuckBack", "background" and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB44Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

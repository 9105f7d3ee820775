// The authored object tree of the labelled jar (B40), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B40's template: the controller on the root "B40", the backdrop "BackGround", and "GameZone" holding the
// jars "Jar1" to "Jar4" (above the picture; each with "bg" drawing "jar", its label "bg/nhan", a box
// collider and a B40Jar), their places "pos1" to "pos4" and the effects "poof" and "virus". Parameters name
// the pictures "background", "jar" and "jarOpen" (the right jar's look) and the clips "appearSounds", and
// hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB40Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

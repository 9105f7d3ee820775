// The authored object tree of fill the blank on boards (D46), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D46's template: the controller on the root "D46"; the backdrop "BackGround"; under "GameZone" the number
// boards "Qv1".."Qv3" (skeletons with the animations "idle" and "float") and the sign boards "pt1", "pt2",
// each with its label "board"/"w" hidden at scale 0; three answer boards "Answers/Answer1".."Answer3", hidden
// at scale 0, each with a sprite, a box collider, a D46Answer and its label "content"/"w"; the sparkle
// "Particle" and the output "Appear". Parameters: the pictures "background", "signBoard", "answerBoard" and
// "boardFrames" (a list of pictures of the content directory, the frames of the number boards' animation),
// the clips "appearSounds" (a list), and the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildD46Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

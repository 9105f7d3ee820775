// The authored object tree of the picture row (C17), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// C17's template: the controller on the root "C17"; its children in order the backdrop "BackGround", the
// row's parent "Row", "Answers" with the answers "1", "2", "3" (each a picture with a box collider, a frame
// "Frame" and C17Drag), the row template "MinPos" and the "?" slot "MaxPos" with its win badge "Done".
// Parameters name the pictures "backgrounds" (a list), "question", "done" and "answerFrame", the clips
// "popSounds" (a list) and the text "material", and hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildC17Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

// The authored object tree of shape sorter (D33), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// D33's template: the controller on the root "D33"; the backdrop "BackGround"; the "Board" with the holes
// "Hole1" and "Hole2" (small until the level starts) and the particle holder "ParticleHolder/Particle"; the
// character "Ani" (a skeleton); the piece places "Places/Place1".. (eight, some turned a little); the
// inactive piece template "Piece" (scale 0, sprite, box collider, D33Item); the outputs "Music" (looped) and
// "Pop". Parameters: pictures "background" and "board", "holes" and "pieces" (lists of pictures named by
// shape: an asset name or [shape, asset]), "character" (frame pictures of the character's animation), clips
// "music", "pop", "namesVi" and "namesEng" (clips named by shape, the same way), and the level sets.
std::shared_ptr<engine::GameObject> buildD33Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

// The authored object tree of who is in the bush (B61), made from its bundle's template parameters.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "framework/core/AssetResolver.h"

namespace kibo {

// B61's template: the controller on the root "B61", the backdrop "BackGround", the hiding place "TV" with
// the animal "Ani", the bushes "Bush1" and "Bush2" (circle collider and B61Bush each) and their places
// "JumpPos1" and "JumpPos2", the answers "Answers/Answer1" to "Answer3" (each with its picture "img", a
// circle collider, its ring and B61Answer, grown from nothing), and the outputs "BushSound" and
// "AnimalSound". Parameters name the pictures "backgrounds" (a list) and "bush" and the clip "rustle", and
// hold the level sets "ViLevel" and "EngLevel".
std::shared_ptr<engine::GameObject> buildB61Template(const engine::Json& params, const AssetResolver& assets);

} // namespace kibo

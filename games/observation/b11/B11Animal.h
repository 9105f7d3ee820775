// Feed the animals: the animals the game can show and the board they are put on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboLibraryItem.h"

namespace kibo {

// On the controller's child 0, whose children are the sides (0 left, 1 right); each side holds an
// ornament without collider (child 0) and its food (child 1), and receives its animal as child 2.
class B11Animal : public engine::Cloneable<B11Animal> {
public:
    // Every animal the game can show (inactive templates, each named by its animal key).
    std::vector<engine::Ref<engine::GameObject>> animals;
    // One of them is played when the animals appear.
    std::vector<ClipPtr> audios;

    // The templates named by each name of the list, in the list's order (names without one are skipped).
    std::vector<engine::GameObject*> GetAnimals(const std::vector<std::string>& nameAnimal) const;
    // Put the two animals `ob` on their sides with their thought bubbles showing `sp`, and lay the foods
    // out (swapped with probability 1/2). `ran` is the game's generator.
    void SetUpAnimal(const std::vector<engine::GameObject*>& ob, const std::vector<SpritePtr>& sp,
                     engine::Rng& ran);

    void remapReferences(const engine::Remap& r) override { r(animals); }
};

// The animal of a side (its child 2), or null before the board is built.
engine::GameObject* animalOfSide(const engine::GameObject* side);
// Play "idle" (looping) or the chewing animation ("nhai", else "action") on an animal.
void playIdle(engine::GameObject* animal);
void playChew(engine::GameObject* animal);

} // namespace kibo

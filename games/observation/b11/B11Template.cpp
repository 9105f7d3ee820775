/*
 * Builds the game's object tree from the template parameters: the controller's root, the board
 * with two mirrored sides, the hidden animal templates and the backdrop. The other classes find
 * their objects by child index, so the order of the createChild calls is part of the contract.
 * What depends on the level, the food pictures and the animals on the sides, is left open here and
 * filled in by B11Animal::SetUpAnimal.
 */
#include "games/observation/b11/B11Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b11/B11Animal.h"
#include "games/observation/b11/B11Controller.h"
#include "games/observation/b11/B11Drag.h"

namespace kibo {
namespace {
// The sides' centres; the ground under each animal and the food below it, in the side's space.
constexpr engine::Vec3 kSides[] = {{-3.4f, 0.2f, 0}, {3.4f, 0.2f, 0}};
// The two names must differ, because B11Drag compares them to tell whether a food touches its own
// animal.
constexpr const char* kSideNames[] = {"Left", "Right"};
constexpr engine::Vec3 kGroundPlace{0, -1.1f, 0};
constexpr engine::Vec2 kGroundSize{3.6f, 0.9f};
// The z of -1 also becomes the food's depth while dragged, as SetUpPos takes it from the resting
// place.
constexpr engine::Vec3 kFoodPlace{0.6f, -2.7f, -1};
constexpr engine::Vec2 kFoodSize{1.4f, 1.4f};
// An animal template: drawn at its authored size (default below), its collider a little inside it; its
// bubble (child 0) up and inwards, grown out of its head (child 1).
constexpr float kAnimalSize = 2.6f;
constexpr float kColliderShare = 0.85f;
// To the right, which is inwards for the left animal; SetUpAnimal mirrors the right one, which
// turns 1.7 into -1.7 and so inwards as well.
constexpr engine::Vec3 kBubblePlace{1.7f, 2.1f, 0};
constexpr engine::Vec2 kBubbleSize{1.8f, 1.6f};
constexpr engine::Vec3 kHeadPlace{0.5f, 0.8f, 0};
constexpr float kDefaultCycleSeconds = 1.0f;
// Sorting orders: backdrop, ground, animals, bubbles (their pictures draw at 1 over them), foods.
constexpr int kBackdropOrder = -10;
constexpr int kGroundOrder = -1;
constexpr int kFoodOrder = 2;
constexpr engine::Vec2 kBackdropSize{19.2f, 10.8f};

// A single text counts as a list of one, and entries that are not texts are dropped: ["a", 3, "b"]
// gives "a" and "b". Anything else gives an empty list.
std::vector<std::string> namesOf(const engine::Json& list) {
    std::vector<std::string> out;
    if (list.is_string()) out.push_back(list.get<std::string>());
    if (list.is_array())
        for (const auto& v : list)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

// Bubble must be created before Head: the bubble is looked up as child 0 and B11Scale starts it
// from child 1. An entry without a name is skipped, as GetAnimals could not find it.
void addAnimalTemplate(engine::GameObject* holder, const engine::Json& spec, const SpritePtr& bubblePicture,
                       B11Animal& animals) {
    const std::string name = engine::getText(spec, "name");
    if (name.empty()) return;
    const float size =
        spec.contains("size") && spec["size"].is_number() ? spec["size"].get<float>() : kAnimalSize;
    engine::GameObject* animal = holder->createChild(name);
    auto* skeleton = animal->addComponent<engine::SkeletonAnimation>();
    std::vector<engine::SkeletonClip> clips;
    // Only clips named in the entry are added, which lets playChew fall back to "action" when
    // "nhai" is absent.
    for (const char* clip : {"idle", "nhai", "action"})
        if (spec.contains(clip)) clips.push_back({clip, kDefaultCycleSeconds, namesOf(spec[clip])});
    skeleton->setAnimations(std::move(clips));
    skeleton->setPlaceholderSize({size, size});
    // At the default size this is 2.6 * 0.85 = 2.21 on each side.
    animal->addComponent<engine::BoxCollider>(engine::Vec2{size * kColliderShare, size * kColliderShare});
    engine::GameObject* bubble = animal->createChild("Bubble");
    bubble->transform().setLocalPosition(kBubblePlace);
    addSizedSprite(bubble, bubblePicture, kBubbleSize);
    animal->createChild("Head")->transform().setLocalPosition(kHeadPlace);
    animals.animals.emplace_back(animal);
}
} // namespace

std::shared_ptr<engine::GameObject> buildB11Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B11");
    auto* controller = root->addComponent<B11Controller>();
    controller->data = templateLevels<B11Level>(params, assets);

    // Has to stay the root's first child, since the controller looks for B11Animal on child 0.
    engine::GameObject* board = root->createChild("Animals");
    auto* animals = board->addComponent<B11Animal>();
    animals->audios = clipListParam(params, "audios", assets);
    const SpritePtr ground = spriteParam(params, "ground", assets);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* side = board->createChild(kSideNames[i]);
        side->transform().setLocalPosition(kSides[i]);
        engine::GameObject* under = side->createChild("Ground");
        under->transform().setLocalPosition(kGroundPlace);
        addSizedSprite(under, ground, kGroundSize, kGroundOrder);
        engine::GameObject* food = side->createChild("Food");
        // The x is mirrored for the right side: the foods rest at -3.4 + 0.6 = -2.8 and 3.4 - 0.6
        // = 2.8, both at height 0.2 - 2.7 = -2.5.
        food->transform().setLocalPosition(
            {i == 0 ? kFoodPlace.x : -kFoodPlace.x, kFoodPlace.y, kFoodPlace.z});
        // No picture yet; SetUpAnimal sets it once the library has answered.
        addSizedSprite(food, nullptr, kFoodSize, kFoodOrder);
        food->addComponent<engine::BoxCollider>(kFoodSize);
        food->addComponent<engine::Body>();
        food->addComponent<B11Drag>()->controller = controller;
    }
    // Comes after both sides so that they keep the indices 0 and 1. The holder is inactive to keep
    // the templates out of play; their copies are placed under the sides and activated there.
    engine::GameObject* templates = board->createChild("AnimalTemplates");
    templates->setActive(false);
    const SpritePtr bubble = spriteParam(params, "bubble", assets);
    if (params.contains("animals") && params["animals"].is_array())
        for (const auto& spec : params["animals"])
            addAnimalTemplate(templates, spec, bubble, *animals);

    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);
    return root;
}

} // namespace kibo

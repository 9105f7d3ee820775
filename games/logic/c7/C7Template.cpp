/*
 * Builds the object tree of the sorting game in code, back to front: the controller on the root,
 * the backdrop, three containers with a collider and a mask, then three objects with a body and a
 * drag component. The names given here matter later, because C7Drag pairs an object with its
 * container by name. The objects get neither picture nor collider here.
 */
#include "games/logic/c7/C7Template.h"

#include <string>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c7/C7Controller.h"
#include "games/logic/c7/C7Drag.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The containers stand in a row at the bottom, the objects above them ("1" and "2" may swap places).
constexpr float kContainersY = -2.3f;
// Well above the containers: their contact boxes reach up to -2.3 + 1.3 = -1.0.
constexpr float kObjectsY = 2.0f;
constexpr float kContainerX[] = {-4.2f, 0, 4.2f};
constexpr float kObjectX[] = {-3.0f, 0, 3.0f};
constexpr engine::Vec2 kContainerSize{3.0f, 3.0f};
// The box that takes contacts, a little inside the drawn container.
constexpr engine::Vec2 kContainerBox{2.6f, 2.6f};
// Sorting orders, back to front: the objects draw over the containers.
constexpr int kBackdropOrder = -10;
constexpr int kContainerOrder = 0;
constexpr int kObjectOrder = 2;
// Shares its index with kPictures and kContainerX, so the three arrays must keep the same order:
// index 1 is the "Box", drawn with "box" at x 0.
constexpr const char* kContainers[] = {"Dustbin", "Box", "Sink"};
constexpr const char* kPictures[] = {"dustbin", "box", "sink"};
} // namespace

std::shared_ptr<engine::GameObject> buildC7Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C7");
    auto* controller = root->addComponent<C7Controller>();
    controller->data = templateLevels<C7Level>(params, assets);

    engine::GameObject* backdrop = root->createChild("Background");
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    for (int i = 0; i < 3; ++i) {
        engine::GameObject* container = root->createChild(kContainers[i]);
        container->transform().setLocalPosition({kContainerX[i], kContainersY, 0});
        const SpritePtr picture = spriteParam(params, kPictures[i], assets);
        addSizedSprite(container, picture, kContainerSize, kContainerOrder);
        container->addComponent<engine::BoxCollider>(kContainerBox);
        engine::GameObject* mask = container->createChild("Mask");
        auto* spriteMask = mask->addComponent<engine::SpriteMask>();
        spriteMask->setSprite(picture);
        // The mask takes its size from the picture, so it is scaled to cover 3 x 3 units: a
        // picture 1.5 units wide gets x scale 3.0 / 1.5 = 2. A missing or zero-sized picture keeps
        // the scale, which avoids a division by zero.
        if (picture && picture->worldSize().x > 0 && picture->worldSize().y > 0)
            mask->transform().setLocalScale(
                {kContainerSize.x / picture->worldSize().x, kContainerSize.y / picture->worldSize().y, 1});
    }

    for (int i = 0; i < 3; ++i) {
        engine::GameObject* item = root->createChild(std::to_string(i + 1));
        item->transform().setLocalPosition({kObjectX[i], kObjectsY, 0});
        item->addComponent<engine::SpriteRenderer>()->setSortingOrder(kObjectOrder);
        item->addComponent<engine::Body>();
        item->addComponent<C7Drag>()->C7 = controller;
        // Items follows the object names by one less: Items[0] is "1", Items[2] is "3".
        controller->Items.emplace_back(item);
    }

    controller->AudioRandom = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

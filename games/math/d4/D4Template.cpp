/*
 * Builds the D4 object tree in code and wires it to the controller, which gets the level set, the
 * sounds, the number's object, the three groups and the item kinds. The groups start without
 * items, and the number without text, since both depend on the level. Names and the order of
 * creation matter here, because the controller and D4Scripts find objects by name or by index.
 */
#include "games/math/d4/D4Template.h"

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d4/D4GameController.h"
#include "games/math/d4/D4Scripts.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec3 kBoard{0, 3.0f, 0};
constexpr engine::Vec2 kBoardSize{2.6f, 1.9f};
constexpr float kNumFontSize = 8;
constexpr engine::Color kNumColour{0.8f, 0.2f, 0.15f, 1};
// The groups stand 3.5 apart in one row, so exchanging two of them changes only their x.
constexpr engine::Vec3 kGroupPlaces[] = {{-4.4f, 1.0f, 0}, {-0.9f, 1.0f, 0}, {2.6f, 1.0f, 0}};
constexpr engine::Vec2 kSingleBox{1, 1};
constexpr engine::Vec3 kBasket{4.8f, -2.4f, 0};
constexpr engine::Vec2 kBasketSize{2.8f, 2.1f};
constexpr engine::Vec2 kItemSize{0.62f, 0.62f};
constexpr int kBackdropOrder = -10;
constexpr int kBoardOrder = -1;
// Higher than the items' sorting orders, which count up from 1, so a group of fewer than 20 items
// passes behind the basket's picture.
constexpr int kBasketOrder = 20;
constexpr int kTextOrder = 2;
} // namespace

std::shared_ptr<engine::GameObject> buildD4Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D4");
    auto* controller = root->addComponent<D4GameController>();
    controller->data = templateLevels<D4GameLevel>(params, assets);
    controller->audioRandom = clipListParam(params, "appearSounds", assets);

    engine::GameObject* backdrop = root->createChild("BackGround");
    // The backdrop is set back in z as well as in sorting order, apart from the play objects at z
    // 0.
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* board = root->createChild("Board");
    board->transform().setLocalPosition(kBoard);
    addSizedSprite(board, spriteParam(params, "board", assets), kBoardSize, kBoardOrder);
    engine::GameObject* num = board->createChild("Num");
    auto* text = num->addComponent<engine::TextRenderer>();
    text->setFontSize(kNumFontSize);
    text->setAlignment(engine::TextAlign::Center);
    text->setColor(kNumColour);
    text->setSortingOrder(kTextOrder);
    // The controller keeps the text's own object, not the board, so the number can be written
    // without a search.
    controller->goNum = num;

    engine::GameObject* groups = root->createChild("Groups");
    for (int i = 0; i < 3; ++i) {
        // The name equals the index in Collapse. D4Scripts accepts only the group named "2", so
        // names and order have to change together.
        engine::GameObject* group = groups->createChild(std::to_string(i));
        group->transform().setLocalPosition(kGroupPlaces[i]);
        group->addComponent<engine::BoxCollider>(kSingleBox);
        // This points at the template's controller; when the tree is cloned,
        // D4Scripts::remapReferences() passes the reference to the remapper, so that a copied
        // group can answer to its own game's controller.
        group->addComponent<D4Scripts>()->controller = controller;
        controller->Collapse.emplace_back(group);
    }

    engine::GameObject* basket = root->createChild("Gio");
    basket->transform().setLocalPosition(kBasket);
    addSizedSprite(basket, spriteParam(params, "basket", assets), kBasketSize, kBasketOrder);

    engine::GameObject* templates = root->createChild("Templates");
    // Inactive, so the sample items themselves stay off the screen.
    templates->setActive(false);
    const std::vector<SpritePtr> pictures = spriteListParam(params, "items", assets);
    // Pictures after the third are ignored. A shorter list gives fewer kinds, down to an empty
    // controller->item, so its size and not a fixed 3 tells how many kinds exist.
    for (size_t i = 0; i < pictures.size() && i < 3; ++i) {
        engine::GameObject* kind = templates->createChild("Item" + std::to_string(i));
        addSizedSprite(kind, pictures[i], kItemSize);
        controller->item.emplace_back(kind);
    }
    return root;
}

} // namespace kibo

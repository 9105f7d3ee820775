/*
 * Assembles the game's object tree in code from the template parameters. The controller sits on
 * the root and holds the card template by shared pointer, outside the tree; it makes the board's
 * cards from that template later. Child names matter here, because the controller finds
 * "GameZone", "bg" and "bg/Pic" by name.
 */
#include "games/observation/b54/B54Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b54/B54Block.h"
#include "games/observation/b54/B54GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The orders stack the backdrop lowest, then card, picture and outline.
constexpr int kBackdropOrder = -10;
// A card, and the picture on it before the board's scale (0.3) is applied.
constexpr engine::Vec2 kCardSize{1.3f, 1.3f};
// At the board's scale of 0.3 this becomes 1.08 units, which leaves a margin of 0.11 on each side
// of a 1.3 card.
constexpr engine::Vec2 kPictureSize{3.6f, 3.6f};
constexpr engine::Vec2 kOutlineSize{0.3f, 0.3f};
constexpr int kCardOrder = 1;
constexpr int kPictureOrder = 2;
constexpr int kOutlineOrder = 3;
// The outline runs through the card's corners.
constexpr float kCorner = 0.6f;
// The top-left card of the 6 x 6 board, so that the board sits in the middle of the picture.
constexpr engine::Vec3 kFirstBlockPlace{-3.25f, 3.2f, 0};

std::shared_ptr<engine::GameObject> cardTemplate(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> card = engine::GameObject::makeTemplate("Block");
    engine::GameObject* bg = card->createChild("bg");
    addSizedSprite(bg, spriteParam(params, "cardBack", assets), kCardSize, kCardOrder);
    engine::GameObject* pic = bg->createChild("Pic");
    // No sprite yet: the controller sets it when the board is revealed.
    addSizedSprite(pic, nullptr, kPictureSize, kPictureOrder);
    pic->setActive(false);
    engine::GameObject* outline = card->createChild("OutLine");
    addSizedSprite(outline, spriteParam(params, "outline", assets), kOutlineSize, kOutlineOrder);
    auto* block = card->addComponent<B54Block>();
    // Clockwise from the top left, each side 1.2 units long. The waypoints Way1 to Way4 enter
    // movingPos in this same order, and the outline starts on the first.
    const engine::Vec3 corners[] = {
        {-kCorner, kCorner, 0}, {kCorner, kCorner, 0}, {kCorner, -kCorner, 0}, {-kCorner, -kCorner, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* waypoint = card->createChild("Way" + std::to_string(i + 1));
        waypoint->transform().setLocalPosition(corners[i]);
        block->movingPos.emplace_back(waypoint);
    }
    outline->transform().setLocalPosition(corners[0]);
    outline->setActive(false);
    // As large as the card face, which is also the board's spacing, so neighbouring colliders meet
    // without overlapping.
    card->addComponent<engine::BoxCollider>(kCardSize);
    return card;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB54Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B54");
    auto* controller = root->addComponent<B54GameController>();
    controller->B54data = templateLevels<B54Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    engine::GameObject* zone = root->createChild("GameZone");
    engine::GameObject* first = zone->createChild("firstBlockPos");
    // Six columns of 1.3 run from -3.25 to 3.25. The place is fixed, so a board of another size
    // grows from this same corner.
    first->transform().setLocalPosition(kFirstBlockPlace);
    controller->firstBlockPos = first;
    // Without the parameter the controller's own default stays.
    controller->matrixSize = engine::getInt(params, "matrixSize", controller->matrixSize);
    controller->templateObject = cardTemplate(params, assets);
    controller->defaultImg = spriteParam(params, "cardFace", assets);
    auto* flip = root->createChild("FlipSound")->addComponent<engine::AudioSource>();
    flip->setClip(clipParam(params, "flip", assets));
    controller->flipSound = flip;
    return root;
}

} // namespace kibo

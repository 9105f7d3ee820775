/*
 * Assembles the card-order object tree and gives the controller its level set, pictures and
 * sounds. The order of creation is part of the contract: the controller looks up cards, slots and
 * each card's back by child index. Cards and slot board start without pictures, which the
 * controller sets for each level.
 */
#include "games/logic/c22/C22Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c22/C22Controller.h"
#include "games/logic/c22/C22Drag.h"

namespace kibo {
namespace {
// The cards stand in a row above the slot board; each slot lies under a card's place.
constexpr float kColumns[] = {-3.4f, 0.0f, 3.4f};
constexpr float kCardRow = 1.7f;
constexpr float kSlotRow = -2.4f;
constexpr engine::Vec2 kCardSize{2.6f, 2.6f};
// Slots are 0.15 wider than a card on each side and leave 0.5 between neighbours.
constexpr engine::Vec2 kSlotSize{2.9f, 2.9f};
// The slots span 6.8 + 2.9 = 9.7, leaving 0.55 of board at each end.
constexpr engine::Vec2 kBoardSize{10.8f, 3.6f};
constexpr engine::Vec2 kBackdropSize{24, 12};
// Sorting orders: backdrop, slot board, slots, cards (2 while dragged), the backs over the pictures.
constexpr int kBackdropOrder = -10;
constexpr int kBoardOrder = -2;
constexpr int kSlotOrder = -1;
constexpr int kCardOrder = 1;
// Above the dragged order too, so a back covers its picture until it is switched off.
constexpr int kBackOrder = 3;
} // namespace

std::shared_ptr<engine::GameObject> buildC22Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C22");
    auto* controller = root->addComponent<C22Controller>();
    controller->data = templateLevels<C22Level>(params, assets);

    engine::GameObject* cards = root->createChild("Cards");
    const SpritePtr back = spriteParam(params, "cardBack", assets);
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* card = cards->createChild("Card " + std::to_string(k + 1));
        card->transform().setLocalPosition({kColumns[k], kCardRow, 0});
        addSizedSprite(card, nullptr, kCardSize, kCardOrder);
        // Off until the reveal is over; the controller then enables it.
        card->addComponent<engine::BoxCollider>(kCardSize)->setEnabled(false);
        card->addComponent<C22Drag>()->C22 = root.get();
        // Must be the card's first child, since the reveal hides child 0.
        engine::GameObject* cover = card->createChild("Back");
        cover->transform().setLocalPosition({0, 0, -0.01f});
        addSizedSprite(cover, back, kCardSize, kBackOrder);
    }

    engine::GameObject* slots = root->createChild("Slots");
    slots->transform().setLocalPosition({0, kSlotRow, 0.2f});
    // The board's picture is chosen at random from the "BG" list when a level is loaded.
    addSizedSprite(slots, nullptr, kBoardSize, kBoardOrder);
    const SpritePtr slot = spriteParam(params, "slot", assets);
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* place = slots->createChild("Slot " + std::to_string(k + 1));
        // Relative to the board, so a slot ends up at height -2.4 and depth 0.2 - 0.1 = 0.1.
        place->transform().setLocalPosition({kColumns[k], 0, -0.1f});
        addSizedSprite(place, slot, kSlotSize, kSlotOrder);
    }

    // Created last, so that the cards and slots keep indices 0 and 1.
    engine::GameObject* backdrop = root->createChild("Backdrop");
    backdrop->transform().setLocalPosition({0, 0, 1});
    addSizedSprite(backdrop, spriteParam(params, "backdrop", assets), kBackdropSize, kBackdropOrder);

    controller->BG = spriteListParam(params, "BG", assets);
    controller->MoBai = clipParam(params, "MoBai", assets);
    controller->LenOTrong = clipParam(params, "LenOTrong", assets);
    return root;
}

} // namespace kibo

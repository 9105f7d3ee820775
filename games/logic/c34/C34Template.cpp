/*
 * Builds the object tree that C34Controller plays on: backdrop, hole outlines, slots and pieces.
 * Slots and pieces are added to the controller's Items and Answer as they are made, so creation
 * order is the order the level's digits refer to. Pictures are left empty here, because the
 * controller sets them once the level's items are fetched.
 */
#include "games/logic/c34/C34Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c34/C34Controller.h"
#include "games/logic/c34/C34OnClick.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
// The pattern: six slots in a row.
constexpr int kSlots = 6;
constexpr float kSlotY = 1.4f;
// The row is centred on x 0: the sixth slot stands at -5.1 + 5 x 2.04 = 5.1.
constexpr float kFirstSlotX = -5.1f;
// Slots are 1.85 wide, so 0.19 stays free between neighbours.
constexpr float kSlotStep = 2.04f;
constexpr engine::Vec2 kSlotSize{1.85f, 1.85f};
constexpr engine::Vec2 kPictureSize{1.35f, 1.35f};
// Below the slots, so an outline shows only where its slot is hidden or still small.
constexpr int kHoleOrder = -1;
constexpr int kSlotOrder = 0;
constexpr int kSlotPictureOrder = 2;
// The pieces below the pattern, resting turned, their pictures turned back upright.
constexpr engine::Vec3 kPiecePlaces[] = {{-3.0f, -2.5f, 0}, {0, -2.5f, 0}, {3.0f, -2.5f, 0}};
// Sprite size and collider corners both come from this half side, so the touch area matches the
// drawn square.
constexpr float kPieceHalf = 0.95f;
constexpr engine::Vec2 kPieceSize{2 * kPieceHalf, 2 * kPieceHalf};
// C34OnClick turns a wrongly dropped piece back to its own kRestTurn and kRestPictureTurn, so
// these two angles must agree with those.
constexpr float kPieceRest = -110.0f;
constexpr float kPictureRest = 110.0f;
constexpr int kPieceOrder = 1;
// A resting piece's picture is drawn above the slots' pictures (2); C34OnClick raises a moved
// piece to 5 and its picture to 6.
constexpr int kPiecePictureOrder = 3;
} // namespace

std::shared_ptr<engine::GameObject> buildC34Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C34");
    auto* controller = root->addComponent<C34Controller>();
    controller->data = templateLevels<C34Level>(params, assets);
    controller->AudioRandom = clipListParam(params, "popSounds", assets);
    const std::vector<SpritePtr> backdrops = spriteListParam(params, "backgrounds", assets);
    // Only the first backdrop of the list is used; an empty list gives a null sprite.
    addSizedSprite(root->createChild("BackGround"), backdrops.empty() ? nullptr : backdrops.front(),
                   kBackdropSize, kBackdropOrder);

    engine::GameObject* holes = root->createChild("Holes");
    engine::GameObject* slots = root->createChild("Slots");
    const SpritePtr hole = spriteParam(params, "hole", assets);
    const SpritePtr frame = spriteParam(params, "slot", assets);
    for (int k = 0; k < kSlots; ++k) {
        const engine::Vec3 at{kFirstSlotX + kSlotStep * static_cast<float>(k), kSlotY, 0};
        // The outline is a sibling tree's object, not the slot's child, so it neither vanishes
        // with the hidden slot nor shrinks with the slots before the show.
        engine::GameObject* outline = holes->createChild("Hole" + std::to_string(k + 1));
        outline->transform().setLocalPosition(at);
        addSizedSprite(outline, hole, kSlotSize, kHoleOrder);
        engine::GameObject* slot = slots->createChild("Slot" + std::to_string(k + 1));
        slot->transform().setLocalPosition(at);
        addSizedSprite(slot, frame, kSlotSize, kSlotOrder);
        // The picture must stay the slot's first child, since the controller and C34OnClick reach
        // it by child(0).
        addSizedSprite(slot->createChild("img"), nullptr, kPictureSize, kSlotPictureOrder);
        controller->Items.emplace_back(slot);
    }

    engine::GameObject* pieces = root->createChild("Pieces");
    const SpritePtr shape = spriteParam(params, "piece", assets);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* piece = pieces->createChild("Piece" + std::to_string(i + 1));
        piece->transform().setLocalPosition(kPiecePlaces[i]);
        piece->transform().setLocalEulerAngles({0, 0, kPieceRest});
        addSizedSprite(piece, shape, kPieceSize, kPieceOrder);
        auto* collider = piece->addComponent<engine::PolygonCollider>(
            std::vector<engine::Vec2>{{-kPieceHalf, -kPieceHalf},
                                      {kPieceHalf, -kPieceHalf},
                                      {kPieceHalf, kPieceHalf},
                                      {-kPieceHalf, kPieceHalf}});
        // Off until Effect has recorded the places; a piece moved earlier would have no place to
        // return to.
        collider->setEnabled(false);
        piece->addComponent<C34OnClick>()->C34 = controller;
        engine::GameObject* picture = piece->createChild("img");
        // The local turn cancels the piece's own: -110 + 110 = 0, so the picture stands upright.
        picture->transform().setLocalEulerAngles({0, 0, kPictureRest});
        addSizedSprite(picture, nullptr, kPictureSize, kPiecePictureOrder);
        controller->Answer.emplace_back(piece);
    }
    return root;
}

} // namespace kibo

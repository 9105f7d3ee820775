/*
 * Builds the tree both jigsaw games share: a world-space canvas with the background, the framed
 * board, two slots, the waiting point, the three piece sets and the container for dragged pieces.
 * One function template does the work, and the two builders at the end choose the controller and
 * piece classes. Pictures that depend on the level stay empty here and are filled by
 * C9Board::SetupGame, which also activates the one set it needs.
 */
#include "games/logic/c9/C9Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c9/C9GameController.h"
#include "games/logic/c9/C9Piece.h"

namespace kibo {
namespace {
// The canvas covers the game area with room to spare; the board (a square of kBoardSide units) stands left
// of the centre, the two slots right of it, the waiting point beyond the right edge.
constexpr engine::Vec2 kCanvasSize{24, 12};
constexpr float kBoardSide = 6.0f;
// With a side of 6 the board spans x -5.6 to 0.4 and y -3.4 to 2.6, clear of the slot frames,
// which begin at x 3.55.
constexpr engine::Vec2 kBoardCentre{-2.6f, -0.4f};
constexpr engine::Vec2 kSlot1{4.6f, 1.5f};
constexpr engine::Vec2 kSlot2{4.6f, -2.3f};
// Still on the canvas, whose right edge is at x 12.
constexpr engine::Vec2 kWaitingPoint{11.0f, -0.4f};
// The slot's frame around an offered piece (1.5 units at every cut).
constexpr float kSlotSide = 2.1f;
// Added on both sides, so the frame is 6.5 units square.
constexpr float kBoardFrameMargin = 0.25f;
// The picture covers this share of the board, inside the sheet's rounded edge.
constexpr float kPictureShare = 0.92f;

engine::GameObject* uiChild(engine::GameObject& parent, const char* name, engine::Vec2 at,
                            engine::Vec2 size) {
    engine::GameObject* obj = engine::ui::createUiChild(parent, name);
    auto& rect = engine::ui::RectTransform::of(*obj);
    rect.setAnchoredPosition(at);
    rect.setSizeDelta(size);
    return obj;
}

// Raycasts are turned off, since pieces are pressed through their colliders and the images need no
// touches.
engine::ui::Image* addImage(engine::GameObject* obj, SpritePtr sprite,
                            engine::Color colour = engine::Color::white()) {
    auto* image = obj->addComponent<engine::ui::Image>();
    image->setSprite(std::move(sprite));
    image->setColor(colour);
    image->setRaycastTarget(false);
    return image;
}

// A piece set: `side` x `side` pieces, each in its solved place, inactive.
template <class Piece>
engine::GameObject* addPieceSet(engine::GameObject& canvas, const char* name, int side) {
    // The set has the board's centre and size, so the piece positions below count from the middle
    // of the board.
    engine::GameObject* set = uiChild(canvas, name, kBoardCentre, {kBoardSide, kBoardSide});
    const float cell = kBoardSide / static_cast<float>(side);
    int n = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const std::string pieceName = "Piece " + std::to_string(++n);
            // Centres the grid on the set, with row 0 at the top. For 3x3 a cell is 2 units and
            // the columns lie at -2, 0 and 2, so "Piece 1" is top left at (-2, 2) and "Piece 9"
            // bottom right at (2, -2).
            const engine::Vec2 at{(static_cast<float>(column) - (side - 1) / 2.0f) * cell,
                                  ((side - 1) / 2.0f - static_cast<float>(row)) * cell};
            engine::GameObject* piece = uiChild(*set, pieceName.c_str(), at, {cell, cell});
            // Cuts the full picture copy the piece receives later down to this one cell.
            piece->addComponent<engine::ui::RectMask>();
            piece->addComponent<engine::BoxCollider>(engine::Vec2{cell, cell});
            piece->addComponent<Piece>();
        }
    set->setActive(false);
    return set;
}

// Controller must derive from C9Board and have a C9data pointer, Piece from C9Piece. The level set
// type is taken from C9data, so each game reads its own kind of record.
template <class Controller, class Piece>
std::shared_ptr<engine::GameObject> buildJigsaw(const char* rootName, const engine::Json& params,
                                                const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate(rootName);
    auto* controller = root->addComponent<Controller>();
    using Level = typename decltype(controller->C9data)::element_type;
    controller->C9data = templateLevels<Level>(params, assets);

    engine::GameObject* canvas = engine::ui::createUiChild(*root, "Canvas");
    canvas->addComponent<engine::ui::Canvas>(engine::ui::RenderMode::WorldSpace);
    engine::ui::RectTransform::of(*canvas).setSizeDelta(kCanvasSize);

    engine::GameObject* background = uiChild(*canvas, "baseImageBackground", {0, 0}, kCanvasSize);
    // Without a sprite yet; it stays so if the parameters list no backgrounds.
    addImage(background, nullptr);
    engine::GameObject* frame =
        uiChild(*canvas, "BoardFrame", kBoardCentre,
                {kBoardSide + 2 * kBoardFrameMargin, kBoardSide + 2 * kBoardFrameMargin});
    addImage(frame, spriteParam(params, "slot", assets));
    // The sheet under the picture is the slot's rounded card, so the corner pieces keep its round corners.
    engine::GameObject* base = uiChild(*canvas, "baseImage", kBoardCentre, {kBoardSide, kBoardSide});
    addImage(base, spriteParam(params, "slot", assets));
    // At 0.92 of the board the picture is 5.52 units wide. It has to stay the first child of
    // "baseImage", because SetupGame fades the sheet and its child 0 to the guide.
    engine::GameObject* picture =
        uiChild(*base, "baseImageSprite", {0, 0}, {kBoardSide * kPictureShare, kBoardSide * kPictureShare});
    addImage(picture, nullptr);

    const SpritePtr slot = spriteParam(params, "slot", assets);
    engine::GameObject* slot1 = uiChild(*canvas, "posPiece1", kSlot1, {kSlotSide, kSlotSide});
    addImage(slot1, slot);
    engine::GameObject* slot2 = uiChild(*canvas, "posPiece2", kSlot2, {kSlotSide, kSlotSide});
    addImage(slot2, slot);
    // Has no size or image, as only its position is used.
    engine::GameObject* waiting = uiChild(*canvas, "posPieceBase", kWaitingPoint, {0, 0});

    controller->twoByTwo = addPieceSet<Piece>(*canvas, "twoByTwo", 2);
    controller->threeByThree = addPieceSet<Piece>(*canvas, "threeByThree", 3);
    controller->fourByFour = addPieceSet<Piece>(*canvas, "fourByFour", 4);
    // Made after the other canvas children, so that a piece held in it draws over the board, the
    // slots and the waiting pieces.
    controller->pullingPieceContainer = uiChild(*canvas, "pullingPieceContainer", {0, 0}, kCanvasSize);

    // From here the controller gets the objects SetupGame works with; without the board or the
    // waiting point it ends the level at once.
    controller->baseImage = base;
    controller->baseImageSprite = picture;
    controller->baseImageBackground = background;
    controller->posPiece1 = slot1;
    controller->posPiece2 = slot2;
    controller->posPieceBase = waiting;
    controller->backGrounds = spriteListParam(params, "backGrounds", assets);
    controller->clipPickup = clipParam(params, "clipPickup", assets);
    return root;
}
} // namespace

std::shared_ptr<engine::GameObject> buildC9Template(const engine::Json& params, const AssetResolver& assets) {
    return buildJigsaw<C9GameController, C9Piece>("C9", params, assets);
}

// Same tree as C9 under another root name; the records bring their own picture and word.
std::shared_ptr<engine::GameObject> buildC9ZTemplate(const engine::Json& params,
                                                     const AssetResolver& assets) {
    return buildJigsaw<C9ZGameController, C9ZPiece>("C9Z", params, assets);
}

} // namespace kibo

/*
 * Assembles shape fit's object tree as a template and hands the controller references to the parts
 * it works on: the levels, the cell matrix, the three pieces, the spots and the appear sounds. The
 * board's cells get their pictures and places here, while the pieces start without cells or
 * positions. The order of creation matters, because the matrix, the answers and the spots are all
 * reached by index.
 */
#include "games/observation/b70/B70Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b70/B70Answer.h"
#include "games/observation/b70/B70GameController.h"

namespace kibo {
namespace {
constexpr int kBoardSide = 6;
// Distance between cell centres, the drawn cell, and the frame around the board.
constexpr float kCellPitch = 0.9f;
// Smaller than the pitch of 0.9, which leaves a gap of 0.06 between neighbouring cells.
constexpr engine::Vec2 kCellSize{0.84f, 0.84f};
constexpr float kFrameMargin = 0.3f;
// The board's centre and the three spots, in the game's local space; the spots stand nearer the camera.
constexpr engine::Vec3 kBoardCentre{-3.2f, 0, 0};
constexpr engine::Vec3 kSpots[] = {{3.3f, 3.3f, -1}, {3.3f, 0, -1}, {3.3f, -3.3f, -1}};
// Sorting orders: the cells (and the pieces made of them) draw over the frame.
constexpr int kFrameOrder = 0;
constexpr int kCellOrder = 1;
} // namespace

std::shared_ptr<engine::GameObject> buildB70Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B70");
    auto* controller = root->addComponent<B70GameController>();
    controller->B70data = templateLevels<B70Level>(params, assets);

    // 6 * 0.9 + 0.3 = 5.7, so around the board's centre at x = -3.2 the frame reaches from -6.05
    // to -0.35, clear of the spots at x = 3.3.
    const float frameSide = kBoardSide * kCellPitch + kFrameMargin;
    engine::GameObject* frame = root->createChild("BoardFrame");
    frame->transform().setLocalPosition(kBoardCentre);
    addSizedSprite(frame, spriteParam(params, "boardFrame", assets), {frameSide, frameSide}, kFrameOrder);

    engine::GameObject* board = root->createChild("Board");
    board->transform().setLocalPosition(kBoardCentre);
    const SpritePtr cellPicture = spriteParam(params, "cell", assets);
    // Centres the grid on the board's origin: half is 2.5, so columns run from (0 - 2.5) * 0.9 =
    // -2.25 to 2.25.
    const float half = (kBoardSide - 1) / 2.0f;
    controller->matrix90.resize(kBoardSide);
    for (int x = 0; x < kBoardSide; ++x) {
        for (int y = 0; y < kBoardSide; ++y) {
            engine::GameObject* cell =
                board->createChild("Cell " + std::to_string(x) + "_" + std::to_string(y));
            cell->transform().setLocalPosition({(x - half) * kCellPitch, (y - half) * kCellPitch, 0});
            addSizedSprite(cell, cellPicture, kCellSize, kCellOrder);
            // Filled column by column, so matrix90[x].columns[y] is the board's child x * 6 + y.
            controller->matrix90[static_cast<size_t>(x)].columns.emplace_back(cell);
        }
    }

    for (int i = 1; i <= 3; ++i) {
        engine::GameObject* piece = root->createChild("Piece" + std::to_string(i));
        // No area yet, because the piece has no cells to cover.
        piece->addComponent<engine::BoxCollider>(engine::Vec2{0, 0});
        auto* answer = piece->addComponent<B70Answer>();
        answer->controller = controller;
        answer->namedTarget = board;
        controller->answers.emplace_back(piece);
    }

    engine::GameObject* spots = root->createChild("Spots");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* spot = spots->createChild("Spot" + std::to_string(i + 1));
        spot->transform().setLocalPosition(kSpots[i]);
        controller->anPos.emplace_back(spot);
    }

    controller->xuatHiens = clipListParam(params, "appearSounds", assets);
    controller->xuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

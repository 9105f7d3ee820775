/*
 * Builds the game's object tree from the template parameters and wires the controller to it along
 * the way. The controller and the cards later reach into the tree by child position, so the order
 * of creation matters: a cell's picture is its child 0, a card's frame is child 0 and its panel
 * child 1. Cells and cards start without pictures, which the controller sets once the library has
 * answered. The constants below fix sizes, places and drawing orders.
 */
#include "games/logic/c35/C35Template.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c35/C35Controller.h"
#include "games/logic/c35/C35Drag.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
// The grid: rows of three cells (three unless the parameters say more), the first row on top.
constexpr int kRows = 3;
// The controller puts pattern position i straight into Items[i], with three digits to a row, so
// another column count would shift pictures into the wrong cells.
constexpr int kColumns = 3;
constexpr engine::Vec3 kFirstCell{-1.7f, 3.0f, 0};
// Gives columns at x -1.7, 0 and 1.7, and the first three rows at y 3.0, 1.3 and -0.4.
constexpr float kCellStep = 1.7f;
constexpr engine::Vec2 kCellSize{1.55f, 1.55f};
constexpr engine::Vec2 kCellPictureSize{1.2f, 1.2f};
constexpr int kCellOrder = 0;
constexpr int kCellPictureOrder = 1;
// The cards: stacked at the deck, dealt to three places below the grid.
constexpr engine::Vec3 kDeck{5.3f, -2.9f, 0};
constexpr engine::Vec3 kDealPlaces[] = {{-3.0f, -2.9f, 0}, {0, -2.9f, 0}, {3.0f, -2.9f, 0}};
constexpr engine::Vec2 kCardSize{1.8f, 1.8f};
constexpr engine::Vec2 kPanelSize{1.55f, 1.55f};
constexpr engine::Vec2 kCardPictureSize{1.2f, 1.2f};
// The three card orders equal the ones C35Drag restores after a wrong drop (5, 6, 8); change both
// together.
constexpr int kFrameOrder = 5;
constexpr int kPanelOrder = 6;
constexpr int kCardPictureOrder = 8;
constexpr engine::Vec2 kEffectSize{2.6f, 2.6f};
// Over a dragged card's frame (9) and panel (10) but under its picture (100), so the winning
// picture stays in front.
constexpr int kEffectOrder = 12;
} // namespace

std::shared_ptr<engine::GameObject> buildC35Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C35");
    auto* controller = root->addComponent<C35Controller>();
    controller->data = templateLevels<C35Level>(params, assets);
    controller->MarkQuestion = spriteParam(params, "question", assets);
    controller->chiabai = clipParam(params, "deal", assets);
    const std::vector<SpritePtr> backdrops = spriteListParam(params, "backgrounds", assets);
    addSizedSprite(root->createChild("BackGround"), backdrops.empty() ? nullptr : backdrops.front(),
                   kBackdropSize, kBackdropOrder);

    engine::GameObject* grid = root->createChild("Grid");
    const SpritePtr cellFrame = spriteParam(params, "cell", assets);
    // The parameter can only add rows: 4 gives twelve cells, while 2 still gives nine.
    const int rows = std::max(kRows, engine::getInt(params, "rows", kRows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            engine::GameObject* cell = grid->createChild("Cell" + std::to_string(r * kColumns + c + 1));
            cell->transform().setLocalPosition({kFirstCell.x + kCellStep * static_cast<float>(c),
                                                kFirstCell.y - kCellStep * static_cast<float>(r), 0});
            addSizedSprite(cell, cellFrame, kCellSize, kCellOrder);
            addSizedSprite(cell->createChild("img"), nullptr, kCellPictureSize, kCellPictureOrder);
            controller->Items.emplace_back(cell);
        }

    engine::GameObject* cards = root->createChild("Cards");
    engine::GameObject* effects = root->createChild("Effects");
    const SpritePtr frame = spriteParam(params, "cardFrame", assets);
    const SpritePtr panelPicture = spriteParam(params, "cardPanel", assets);
    const SpritePtr effectPicture = spriteParam(params, "effect", assets);
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* card = cards->createChild("Card" + std::to_string(k + 1));
        card->transform().setLocalPosition(kDeck);
        card->addComponent<engine::BoxCollider>(kCardSize);
        addSizedSprite(card->createChild("Frame"), frame, kCardSize, kFrameOrder);
        engine::GameObject* panel = card->createChild("Panel");
        addSizedSprite(panel, panelPicture, kPanelSize, kPanelOrder);
        addSizedSprite(panel->createChild("img"), nullptr, kCardPictureSize, kCardPictureOrder);
        // Kept outside the card, so it does not travel with it; WinGame moves it to the settled
        // card before showing it.
        engine::GameObject* effect = effects->createChild("Effect" + std::to_string(k + 1));
        addSizedSprite(effect, effectPicture, kEffectSize, kEffectOrder);
        effect->setActive(false);
        auto* drag = card->addComponent<C35Drag>();
        drag->C35 = controller;
        drag->Effect = effect;
        controller->DragGame.emplace_back(card);
    }
    for (const engine::Vec3& place : kDealPlaces)
        controller->transformRD.push_back(place);
    return root;
}

} // namespace kibo

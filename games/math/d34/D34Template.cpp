/*
 * Builds the object tree the game is copied from and wires the controller and the drag piece to
 * it. The pictures, sounds and colours come from the parameters, while places, sizes and drawing
 * orders are fixed here. The tree has to meet what D34Controller checks at setup: one picture with
 * a piece and an outline, twelve corners, and equally long shape and outline lists.
 */
#include "games/math/d34/D34Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/ColorRecords.h"
#include "framework/games/NamedAssets.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d34/D34Controller.h"
#include "games/math/d34/D34Drag.h"
#include "games/math/d34/D34Move.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec2 kCloudSize{2.4f, 1.4f};
constexpr engine::Vec3 kCloudPlace{-2.0f, 3.9f, 0};
// Six boxes (two corners each), three in a row above three: where the pieces and outlines land.
constexpr engine::Vec2 kCorners[] = {{-4.9f, 0.6f},  {-3.6f, 1.8f}, {-0.7f, 0.6f},  {0.7f, 1.8f},
                                     {3.6f, 0.6f},   {4.9f, 1.8f},  {-4.9f, -3.3f}, {-3.6f, -2.1f},
                                     {-0.7f, -3.3f}, {0.7f, -2.1f}, {3.6f, -3.3f},  {4.9f, -2.1f}};
// Drawn from back to front: backdrop, cloud, outlines, pieces, effect. The orders D34Drag sets
// later, 1, 5 and 6, stay above the outlines and below the effect.
constexpr int kBackdropOrder = -10;
constexpr int kCloudOrder = -8;
constexpr int kOutlineOrder = 0;
constexpr int kPieceOrder = 2;
constexpr int kEffectOrder = 8;
constexpr float kEffectSeconds = 0.5f;
} // namespace

std::shared_ptr<engine::GameObject> buildD34Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D34");
    auto* controller = root->addComponent<D34Controller>();
    controller->data = templateLevels<D34Level>(params, assets);
    controller->sprites1 = namedSpriteListParam(params, "shapes", assets);
    controller->sprites2 = namedSpriteListParam(params, "outlines", assets);
    // The level set's colours are added to these at setup, so this list may be short or empty.
    controller->colors = readValidColors(params, "colors");
    controller->audioRandom = clipListParam(params, "appearSounds", assets);
    controller->audioShapeVis = namedClipListParam(params, "namesVi", assets);
    controller->audioShapeEngs = namedClipListParam(params, "namesEng", assets);
    // The first pictures serve as a fallback: setup replaces them only when a shape bears the
    // level's name.
    if (!controller->sprites1.empty()) controller->Sprite = controller->sprites1.front();
    if (!controller->sprites2.empty()) controller->SpriteBlack = controller->sprites2.front();
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* cloud = root->createChild("Cloud");
    cloud->transform().setLocalPosition(kCloudPlace);
    addSizedSprite(cloud, spriteParam(params, "cloud", assets), kCloudSize, kCloudOrder);
    cloud->addComponent<D34Move>();

    engine::GameObject* effect = root->createChild("Effect");
    auto* particles = effect->addComponent<engine::ParticleEffect>();
    // D34Drag replays the burst by switching the object on, and switches it off after the same 0.5
    // s that it lasts.
    particles->setPlayOnEnable(true);
    particles->setDuration(kEffectSeconds);
    particles->setParticleLifetime(kEffectSeconds);
    particles->setSortingOrder(kEffectOrder);
    effect->setActive(false);

    engine::GameObject* picture = root->createChild("Picture");
    // The piece has to be created before the outline, because the controller and D34Drag find them
    // as child 0 and child 1.
    engine::GameObject* piece = picture->createChild("Piece");
    auto* pieceRenderer = piece->addComponent<engine::SpriteRenderer>();
    pieceRenderer->setSprite(controller->Sprite);
    pieceRenderer->setSortingOrder(kPieceOrder);
    auto* drag = piece->addComponent<D34Drag>();
    // The root and the effect lie outside the picture, so the copies made at setup work with the
    // same controller and the same effect.
    drag->D34 = root.get();
    drag->Effect = effect;
    auto* outline = picture->createChild("Outline")->addComponent<engine::SpriteRenderer>();
    outline->setSprite(controller->SpriteBlack);
    outline->setSortingOrder(kOutlineOrder);
    // Exactly one picture is listed, as setup refuses any other number and makes the two copies
    // itself.
    controller->Picture.emplace_back(picture);

    engine::GameObject* boxes = root->createChild("Boxes");
    int n = 0;
    // The order of the table matters: entries 0 and 1 span the first box, x from -4.9 to -3.6 and
    // y from 0.6 to 1.8, and each following pair spans the next. The names count from 1.
    for (engine::Vec2 c : kCorners) {
        engine::GameObject* corner = boxes->createChild("Corner" + std::to_string(++n));
        corner->transform().setLocalPosition({c.x, c.y, 0});
        controller->Pos1.emplace_back(corner);
    }
    return root;
}

} // namespace kibo

/*
 * Builds the D15 object tree: the controller on the root, then the pen with its line and picture,
 * the backdrop and the hidden finished picture. The pen is created first because the controller
 * looks for it as child 0, and the two refer to each other.
 */
#include "games/math/d15/D15Template.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d15/D15Controller.h"
#include "games/math/d15/D15Drag.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr float kPenRadius = 0.2f;
// The picture's tip (its lower right corner) on the pen's point.
constexpr engine::Vec3 kPenPicture{-0.4f, 0.4f, 0};
constexpr engine::Vec2 kPenPictureSize{1.0f, 1.0f};
constexpr float kLineWidth = 0.12f;
constexpr engine::Color kLineColour{0.2f, 0.3f, 0.75f, 1};
constexpr engine::Vec2 kPictureSize{3.2f, 3.2f};
// Drawn from back to front as backdrop, line, pen and finished picture, so the picture covers the
// drawing at the end.
constexpr int kBackdropOrder = -10;
constexpr int kLineOrder = 1;
constexpr int kPenOrder = 4;
constexpr int kPictureOrder = 6;
} // namespace

std::shared_ptr<engine::GameObject> buildD15Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D15");
    auto* controller = root->addComponent<D15Controller>();
    controller->data = templateLevels<D15Level>(params, assets);

    engine::GameObject* pen = root->createChild("Pen");
    pen->addComponent<engine::CircleCollider>(kPenRadius);
    pen->addComponent<engine::Body>();
    auto* line = pen->addComponent<engine::LineRenderer>();
    // The points are world positions; in local space the drawn line would move along with the pen.
    line->setUseWorldSpace(true);
    line->setWidth(kLineWidth);
    line->setColor(kLineColour);
    line->setSortingOrder(kLineOrder);
    // StartGame puts both points on dot 1 when play begins.
    line->setPositionCount(2);
    auto* drag = pen->addComponent<D15Drag>();
    drag->dotLine = line;
    drag->D15 = controller;
    engine::GameObject* picture = pen->createChild("Picture");
    picture->transform().setLocalPosition(kPenPicture);
    addSizedSprite(picture, spriteParam(params, "pen", assets), kPenPictureSize, kPenOrder);

    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* finished = root->createChild("Sprite");
    finished->transform().setLocalPosition({0, 0, -2});
    // Invisible until the win, which supplies the sprite and grows it to 1.3, so 3.2 units become
    // 4.16.
    finished->transform().setLocalScale({0, 0, 0});
    addSizedSprite(finished, nullptr, kPictureSize, kPictureOrder);
    controller->Sprite = finished;
    return root;
}

} // namespace kibo

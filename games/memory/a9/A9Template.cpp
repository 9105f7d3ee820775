/*
 * Builds the A9 object tree in code: a backdrop, two 3 by 3 dot grids side by side on boards, and
 * one line for each grid. The controller is created first because the dots keep a reference to it,
 * and it then receives the grids, lines, level set and clips. Pictures and sounds come from the
 * template parameters.
 */
#include "games/memory/a9/A9Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a9/A9DotScript.h"
#include "games/memory/a9/A9GameController.h"
#include "games/memory/a9/A9LineController.h"

namespace kibo {
namespace {
constexpr int kSide = 3;
constexpr float kPitch = 1.7f;
constexpr engine::Vec3 kGrids[] = {{-3.1f, -0.5f, 0}, {3.1f, -0.5f, 0}};
constexpr engine::Vec2 kBoardSize{5.2f, 5.2f};
constexpr engine::Vec2 kDotSize{0.55f, 0.55f};
// Wider than the drawn dot, whose half size is 0.275, so it is easier to hit, yet below half the
// pitch (0.85), so neighbouring dots do not overlap.
constexpr float kDotRadius = 0.45f;
constexpr engine::Vec2 kBackdropSize{14, 10};
constexpr float kLineWidth = 0.18f;
constexpr float kExampleGrowSeconds = 3.0f;
// Sorting orders: backdrop, boards, lines, dots.
constexpr int kBackdropOrder = 0;
constexpr int kBoardOrder = 1;
constexpr int kLineOrder = 2;
constexpr int kDotOrder = 3;

// Both grids number their dots alike, which lets the controller compare a touched play dot with
// the example by index. Without `touches` the dots get no collider, so the example grid does not
// react to the pointer.
engine::GameObject* grid(engine::GameObject* root, const char* name, engine::Vec3 at, bool touches,
                         const engine::Json& params, const AssetResolver& assets,
                         A9GameController* controller) {
    engine::GameObject* board = root->createChild(std::string(name) + "Board");
    board->transform().setLocalPosition({at.x, at.y, 0.5f});
    addSizedSprite(board, spriteParam(params, "board", assets), kBoardSize, kBoardOrder);
    engine::GameObject* dots = root->createChild(name);
    dots->transform().setLocalPosition(at);
    const SpritePtr dot = spriteParam(params, "dot", assets);
    for (int i = 0; i < kSide * kSide; ++i) {
        engine::GameObject* d = dots->createChild("Dot" + std::to_string(i));
        // Numbers run left to right from the top row, centred on the grid: dot 0 is at (-1.7,
        // 1.7), dot 4 at (0, 0) and dot 5 at (1.7, 0).
        d->transform().setLocalPosition({(i % kSide - 1) * kPitch, (1 - i / kSide) * kPitch, 0});
        addSizedSprite(d, dot, kDotSize, kDotOrder);
        auto* script = d->addComponent<A9DotScript>();
        script->index = i;
        script->controller = controller;
        if (touches) d->addComponent<engine::CircleCollider>(kDotRadius);
    }
    return dots;
}

A9LineController* line(engine::GameObject* root, const char* name, engine::Color colour) {
    engine::GameObject* obj = root->createChild(name);
    auto* lr = obj->addComponent<engine::LineRenderer>();
    lr->setWidth(kLineWidth);
    lr->setColor(colour);
    lr->setSortingOrder(kLineOrder);
    auto* controller = obj->addComponent<A9LineController>();
    controller->lr = lr;
    return controller;
}
} // namespace

std::shared_ptr<engine::GameObject> buildA9Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("A9");
    auto* controller = root->addComponent<A9GameController>();
    controller->data = templateLevels<A9GameLevel>(params, assets);
    controller->lineAnimationDuration = kExampleGrowSeconds;
    engine::GameObject* backdrop = root->createChild("Background");
    backdrop->transform().setLocalPosition({0, 0, 2});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);
    controller->dotsXample = grid(root.get(), "DotsXample", kGrids[0], false, params, assets, controller);
    controller->dotsPlay = grid(root.get(), "DotsPlay", kGrids[1], true, params, assets, controller);
    controller->lineXample = line(root.get(), "LineXample", engine::Color{0.95f, 0.45f, 0.2f, 1});
    controller->linePlay = line(root.get(), "LinePlay", engine::Color{0.25f, 0.5f, 0.95f, 1});
    controller->clipTouch = clipParam(params, "clipTouch", assets);
    controller->clipUnTouch = clipParam(params, "clipUnTouch", assets);
    return root;
}

} // namespace kibo

/*
 * Builds the object tree the colours controller works on and links the controller to its parts.
 * The white backdrop lies behind the masks, so its new colour shows only when the masks slide
 * away. Choices and burst shapes are copied at play time from one hidden shape, under two separate
 * parents. The controller finds the parts through the links set here, so a new part needs both an
 * object and a link.
 */
#include "games/observation/b56/B56Template.h"

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b56/B56ColorChoice.h"
#include "games/observation/b56/B56GameColtroller.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec2 kShapeSize{2.0f, 2.0f};
constexpr engine::Vec3 kOptionsPosition{0, -0.2f, 0};
// The burst's places run from -5 to 4 and -3 to 2: shifted so they sit around the middle.
constexpr engine::Vec3 kBurstPosition{0.5f, 0.3f, -0.2f};
constexpr engine::Vec3 kTextPosition{0, 3.5f, -0.5f};
constexpr float kTextSize = 10;
constexpr engine::Vec2 kTextBox{12, 1.6f};
constexpr engine::Color kTextColor{0.15f, 0.2f, 0.45f, 1};
// Higher orders draw in front: the masks at -20 cover the backdrop at -30, the shapes at 0 stand
// before both, and the name at 10 stays on top.
constexpr int kBackdropOrder = -30;
constexpr int kMasksOrder = -20;
constexpr int kShapeOrder = 0;
constexpr int kTextOrder = 10;
} // namespace

std::shared_ptr<engine::GameObject> buildB56Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B56");
    auto* controller = root->addComponent<B56GameColtroller>();
    controller->data = templateLevels<B56GameLevel>(params, assets);
    controller->randomSpriteList = spriteListParam(params, "shapes", assets);
    controller->clipStart = clipParam(params, "start", assets);
    controller->clipEnd = clipParam(params, "end", assets);

    engine::GameObject* backdrop = root->createChild("BackgroundColor");
    addSizedSprite(backdrop, spriteParam(params, "backdrop", assets), kBackdropSize, kBackdropOrder);
    controller->goBackgroundColor = backdrop;
    engine::GameObject* masks = root->createChild("Masks");
    // The picture sits on a child, so moving the parent carries the whole scene with it.
    addSizedSprite(masks->createChild("Scene"), spriteParam(params, "masks", assets), kBackdropSize,
                   kMasksOrder);
    controller->goMasks = masks;

    engine::GameObject* text = root->createChild("Text");
    text->transform().setLocalPosition(kTextPosition);
    auto* label = text->addComponent<engine::TextRenderer>();
    label->setFontSize(kTextSize);
    label->setBoxSize(kTextBox);
    label->setColor(kTextColor);
    label->setSortingOrder(kTextOrder);
    controller->text = text;

    engine::GameObject* options = root->createChild("Options");
    options->transform().setLocalPosition(kOptionsPosition);
    controller->goColorOption = options;
    engine::GameObject* burst = root->createChild("Burst");
    burst->transform().setLocalPosition(kBurstPosition);
    controller->goColorAdd = burst;

    engine::GameObject* shape = root->createChild("Shape");
    // No picture yet: each copy gets its own from the controller's shape list.
    addSizedSprite(shape, nullptr, kShapeSize, kShapeOrder);
    engine::addBoxCollider(*shape, kShapeSize);
    shape->addComponent<B56ColorChoice>();
    // The template itself stays hidden and cannot be tapped; a copy has to be switched on after it
    // is made.
    shape->setActive(false);
    controller->goB56 = shape;
    return root;
}

} // namespace kibo

/*
 * Builds the D23 object tree and wires its parts together: the controller, board and ink on the
 * root, two pens that share the ink and board, a container for the templates and a camera mirror.
 * The returned root owns the tree, and the pointers set between its parts are links within it. The
 * stroke kinds are registered before the levels are read, since the levels' templates are made of
 * them.
 */
#include "games/math/d23/D23Template.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/GameRegistry.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "framework/tracing/CameraMirror.h"
#include "framework/tracing/TracingBoard.h"
#include "games/math/d23/D23GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec2 kPenSize{1.1f, 1.1f};
// The pens' pictures sit with their tips on the stroke: the pencil's at its lower right, the finger's at
// its top.
constexpr engine::Vec3 kPenPicturePlace{-0.48f, 0.48f, -0.1f};
constexpr engine::Vec3 kHandPicturePlace{0.05f, -0.5f, -0.1f};
constexpr float kPenReach = 0.9f;
constexpr float kDefaultSpeed = 3.5f;
constexpr engine::Vec3 kMirrorPlace{4.6f, 3.3f, 0};
constexpr engine::Vec2 kMirrorSize{2.6f, 1.3f};
// Higher orders are drawn in front: the backdrop at -10, the mirror at 4 and the pens at 10, so a
// pen passes over the mirror.
constexpr int kBackdropOrder = -10;
constexpr int kPenOrder = 10;
constexpr int kMirrorOrder = 4;

// The picture sits on a child of its own, so it can be shifted to put its tip on the stroke while
// the pen object itself stays exactly at the traced point. Moving the pen object to correct the
// picture would shift the tracing too.
TracingPen* addPen(engine::GameObject* root, const char* name, SpritePtr picture, engine::Vec3 picturePlace,
                   float speed, bool rightSound, ClipPtr click) {
    engine::GameObject* pen = root->createChild(name);
    engine::GameObject* shown = pen->createChild("Picture");
    shown->transform().setLocalPosition(picturePlace);
    addSizedSprite(shown, std::move(picture), kPenSize, kPenOrder);
    pen->addComponent<engine::CircleCollider>(kPenReach);
    auto* follower = pen->addComponent<TracingPen>();
    follower->speed = speed;
    // True for the child's pen only, so the demo ends its strokes without the right-answer sound.
    follower->isActiveSound = rightSound;
    follower->click = std::move(click);
    return follower;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD23Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    // Must come before templateLevels, which reads the records and so the stroke templates that
    // use these kinds.
    addD23Kinds(gameRegistry().objectTrees());
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D23");
    auto* controller = root->addComponent<D23GameController>();
    controller->data = templateLevels<D23Level>(params, assets);
    auto* board = root->addComponent<TracingBoard>();
    auto* ink = root->addComponent<TracingInk>();
    controller->board = board;
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    board->textContainer = root->createChild("TextContainer");

    // One speed and one click clip serve both pens; without the parameter the speed is 3.5.
    const float speed = engine::getFloat(params, "speed", kDefaultSpeed);
    const ClipPtr click = clipParam(params, "click", assets);
    TracingPen* pointer = addPen(root.get(), "Pointer", spriteParam(params, "pen", assets), kPenPicturePlace,
                                 speed, true, click);
    TracingPen* demo = addPen(root.get(), "PointerTut", spriteParam(params, "demoPen", assets),
                              kHandPicturePlace, speed, false, click);
    // The demo pen's picture starts hidden, so only the child's pen is seen before a demo runs.
    demo->showPicture(false);
    for (TracingPen* pen : {pointer, demo}) {
        pen->drawScript = ink;
        pen->board = board;
    }
    // The controller reaches both pens through the board, and SetupGameData refuses the level if
    // either link is missing.
    board->pointer = pointer;
    board->pointertut = demo;
    board->ink = ink;
    // There is one ink component for both pens, and the pen it is linked to here is the child's.
    ink->pointer = pointer->gameObject();
    ink->lineFollower = pointer;
    ink->board = board;

    engine::GameObject* mirror = root->createChild("Mirror");
    mirror->transform().setLocalPosition(kMirrorPlace);
    auto* canvas = mirror->addComponent<engine::ui::Canvas>(engine::ui::RenderMode::WorldSpace);
    canvas->setSortingOrder(kMirrorOrder);
    engine::ui::RectTransform::of(*mirror).setSizeDelta(kMirrorSize);
    engine::GameObject* screen = mirror->createChild("CameraScreen");
    // The screen gets the same size as the canvas around it, so change both through kMirrorSize to
    // keep them matched.
    engine::ui::RectTransform::of(*screen).setSizeDelta(kMirrorSize);
    screen->addComponent<engine::ui::RawImage>();
    // The mirror component sits on the canvas object but is given the child that carries the raw
    // image.
    mirror->addComponent<CameraMirror>()->riScreen = screen;
    return root;
}

} // namespace kibo

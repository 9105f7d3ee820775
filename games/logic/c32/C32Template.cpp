/*
 * Builds the object tree of both games through one function template: the controller on the root,
 * then backdrop, loose pictures, frames with their targets, and an effect for each loose picture.
 * Answers and Items are filled in creation order, and the controller relies on that order as well
 * as on child positions and names, so moving a createChild call can break the layout. Loose
 * pictures and targets get no sprite here; the controller sets them once a level's pictures are
 * loaded.
 */
#include "games/logic/c32/C32Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c32/C32Controller.h"
#include "games/logic/c32/C32ZController.h"
#include "games/logic/c32/C32ZDrag.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The frames stand in a row above the loose pictures; a two-picture level uses the outer places, which a
// three-picture level spreads by 1.5 each way around the third in the middle.
constexpr float kFramesY = 1.9f;
constexpr float kLooseY = -2.1f;
// Two pictures stand at -2.2 and 2.2; spread for a third they stand at -3.7 and 3.7.
constexpr float kOuterX = 2.2f;
constexpr engine::Vec2 kFrameSize{2.6f, 2.6f};
constexpr engine::Vec2 kTargetSize{1.9f, 1.9f};
// Drawn size of a loose picture before its scale: a grown C32 picture (0.75) and a grown C32Z picture (0.25)
// both come out 1.8 across.
constexpr float kLooseGrownSide = 1.8f;
// Seconds of the right-drop effect.
constexpr float kEffectSeconds = 0.6f;
constexpr float kEffectLifetime = 0.4f;
// Sorting orders, back to front.
constexpr int kBackdropOrder = -10;
constexpr int kFrameOrder = 0;
constexpr int kTargetOrder = 1;
constexpr int kLooseOrder = 3;
constexpr int kEffectOrder = 4;

engine::GameObject* addLoose(engine::GameObject* parent, const char* name, float x, float side,
                             MatchPicturesController* controller, bool z) {
    engine::GameObject* loose = parent->createChild(name);
    loose->transform().setLocalPosition({x, kLooseY, 0});
    addSizedSprite(loose, nullptr, {side, side}, kLooseOrder);
    loose->addComponent<engine::BoxCollider>(engine::Vec2{side, side})->setEnabled(false);
    C32Drag* drag = z ? loose->addComponent<C32ZDrag>() : loose->addComponent<C32Drag>();
    drag->C32 = controller;
    // The order of the addLoose calls gives the index in Answers, where 2 has to be the third
    // picture.
    controller->Answers.emplace_back(loose);
    return loose;
}

template <class Controller>
std::shared_ptr<engine::GameObject> buildMatchPictures(const char* rootName, const engine::Json& params,
                                                       const AssetResolver& assets, bool z) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate(rootName);
    auto* controller = root->addComponent<Controller>();
    using Level = typename decltype(controller->data)::element_type;
    controller->data = templateLevels<Level>(params, assets);
    // The side is divided by the scale the picture will grow to: for C32Z 1.8 / 0.25 gives 7.2,
    // which drawn at 0.25 is 1.8 again.
    const float side = kLooseGrownSide / controller->looseScale;

    engine::GameObject* backdrop = root->createChild("Background");
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    // Has to be the root's second child: showLoosePictures finds the pair as child(1).
    engine::GameObject* pictures = root->createChild("Pictures");
    addLoose(pictures, "1", -kOuterX, side, controller, z);
    addLoose(pictures, "2", kOuterX, side, controller, z);

    engine::GameObject* frames = root->createChild("Frames");
    const SpritePtr framePicture = spriteParam(params, "frame", assets);
    // Outer places first, the middle last, so that leaving out the third frame keeps a balanced
    // pair.
    const float frameX[] = {-kOuterX, kOuterX, 0};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* frame = frames->createChild("Frame" + std::to_string(i + 1));
        frame->transform().setLocalPosition({frameX[i], kFramesY, 0});
        addSizedSprite(frame, framePicture, kFrameSize, kFrameOrder);
        // The target hangs below its frame, so the controller can reach the frame by parent(), and
        // moving the frame takes the target along.
        engine::GameObject* target = frame->createChild("Item");
        addSizedSprite(target, nullptr, kTargetSize, kTargetOrder);
        controller->Items.emplace_back(target);
        if (i == 2) frame->setActive(false);
    }

    // Kept out of "Pictures", because the controller dresses and grows every child there, while
    // this one joins only in a three-picture level.
    addLoose(root.get(), "3", 0, side, controller, z)->setActive(false);

    for (size_t i = 0; i < controller->Answers.size(); ++i) {
        // The effect hangs on the root rather than on the picture, so the picture's shrinking does
        // not scale it.
        engine::GameObject* obj = root->createChild("Effect" + std::to_string(i + 1));
        auto* effect = obj->addComponent<engine::ParticleEffect>();
        effect->setDuration(kEffectSeconds);
        effect->setParticleLifetime(kEffectLifetime);
        effect->setSortingOrder(kEffectOrder);
        obj->setActive(false);
        controller->Answers[i]->template getComponent<C32Drag>()->Effect = obj;
    }

    controller->AudioRandom = clipListParam(params, "appearSounds", assets);
    return root;
}
} // namespace

std::shared_ptr<engine::GameObject> buildC32Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    return buildMatchPictures<C32Controller>("C32", params, assets, false);
}

std::shared_ptr<engine::GameObject> buildC32ZTemplate(const engine::Json& params,
                                                      const AssetResolver& assets) {
    return buildMatchPictures<C32ZController>("C32Z", params, assets, true);
}

} // namespace kibo

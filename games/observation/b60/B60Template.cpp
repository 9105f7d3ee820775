/*
 * Builds the hidden-part object tree in code and hands the controller what it works on: the patch,
 * the nine candidate places and the three answer frames. Patch, places and the pictures inside the
 * frames are all placed from a centre in steps of one grid part. So a place's position, negated,
 * is the shift that brings that part of the picture into a frame's window. The backdrop and the
 * picture start without a sprite.
 */
#include "games/observation/b60/B60Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/games/RingAnswerRow.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b60/B60Answer.h"
#include "games/observation/b60/B60GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The picture, split into a 3 x 3 grid of parts; the patch covers one part and starts on the top left.
constexpr engine::Vec3 kGameZonePosition{-2.6f, 0.3f, 0};
constexpr float kPictureSide = 4.5f;
// One part is 4.5 / 3 = 1.5 wide, so part centres lie at -1.5, 0 and 1.5 from the picture's
// centre.
constexpr float kPartSide = kPictureSide / 3;
constexpr engine::Vec3 kPatchStart{-kPartSide, kPartSide, 0};
// Added to the part's side, this makes the frame 1.7 wide around a 1.5 window: 0.1 shows on each
// side.
constexpr float kFrameBorder = 0.2f;
// The orders rise from back to front: the patch must cover the picture, and the window's picture
// must lie over its frame.
constexpr int kBackdropOrder = -10;
constexpr int kPictureOrder = 1;
constexpr int kPatchOrder = 2;
constexpr int kFrameOrder = 3;
constexpr int kWindowOrder = 4;
// The frames' column beside the picture; each takes taps within its ring's circle.
const RingAnswerRow kFrameColumn{.position = {4.2f, 0, 0},
                                 .places = {{0, 2.9f}, {0, 0}, {0, -2.9f}},
                                 .tapRadius = 1.05f,
                                 .ringRadius = 1.05f,
                                 .ringOrder = 5};
} // namespace

std::shared_ptr<engine::GameObject> buildB60Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B60");
    auto* controller = root->addComponent<B60GameController>();
    controller->B60data = templateLevels<B60Level>(params, assets);
    controller->background = spriteListParam(params, "backgrounds", assets);
    addSizedSprite(root->createChild("bg"), nullptr, kBackdropSize, kBackdropOrder);

    engine::GameObject* zone = root->createChild("GameZone");
    zone->transform().setLocalPosition(kGameZonePosition);
    engine::GameObject* tv = zone->createChild("Tv");
    addSizedSprite(tv->createChild("img"), nullptr, {kPictureSide, kPictureSide}, kPictureOrder);
    engine::GameObject* patch = tv->createChild("WhiteImage");
    // The patch and the places share the parent "Tv", so a place's local position can serve as the
    // patch's unchanged.
    patch->transform().setLocalPosition(kPatchStart);
    addSizedSprite(patch, spriteParam(params, "patch", assets), {kPartSide, kPartSide}, kPatchOrder);
    controller->whiteImage = patch;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            engine::GameObject* place = tv->createChild("Pos" + std::to_string(row * 3 + column + 1));
            // Rows count downwards while y points up, hence (1 - row). Pos1 is at (-1.5, 1.5), and
            // Pos6 (row 1, column 2) at (1.5, 0).
            place->transform().setLocalPosition({(column - 1) * kPartSide, (1 - row) * kPartSide, 0});
            controller->imgPos.emplace_back(place);
        }
    }

    const SpritePtr framePicture = spriteParam(params, "frame", assets);
    for (engine::GameObject* answer : addRingAnswerRow<B60Answer>(*root, kFrameColumn)) {
        answer->getComponent<B60Answer>()->controller = controller;

        // The frame, whose window shows at first the part under the patch's authored place; the right
        // frame flies to the patch with its picture.
        engine::GameObject* window = answer->createChild("khung");
        // The frame's sprite sits on "khung" and not on the answer, so moving "khung" takes frame
        // and picture along together.
        addSizedSprite(window, framePicture, {kPartSide + kFrameBorder, kPartSide + kFrameBorder},
                       kFrameOrder);
        auto* canvas = window->addComponent<engine::ui::Canvas>(engine::ui::RenderMode::WorldSpace);
        canvas->setSortingOrder(kWindowOrder);
        engine::ui::RectTransform::of(*window).setSizeDelta({kPartSide, kPartSide});
        // The mask cuts the full 4.5 picture down to the 1.5 window, so one part of nine is seen.
        window->addComponent<engine::ui::RectMask>();
        engine::GameObject* picture = window->createChild("img");
        engine::ui::RectTransform::of(*picture).setSizeDelta({kPictureSide, kPictureSide});
        // The patch starts at (-1.5, 1.5), so the picture goes to (1.5, -1.5), which puts its top
        // left part in the window's centre.
        picture->transform().setLocalPosition({-kPatchStart.x, -kPatchStart.y, 0});
        // The picture is far wider than its window and must not catch taps meant for the answers'
        // circles.
        picture->addComponent<engine::ui::Image>()->setRaycastTarget(false);
        controller->answers.emplace_back(answer);
    }

    controller->xuatHienClips = clipListParam(params, "appearSounds", assets);
    controller->xuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

/*
 * Assembles the object tree that the controller later fills in. Sprites and clips named by the
 * parameters are resolved here, while the backdrop and the level's picture start empty because
 * they are chosen or fetched for each level. The controller finds several children by name, so the
 * names used here and in its code have to stay equal.
 */
#include "games/observation/b59/B59Template.h"

#include "engine/audio/AudioSource.h"
#include "framework/games/RingAnswerRow.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b59/B59Answer.h"
#include "games/observation/b59/B59GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The television and the picture on it (before its size factor).
constexpr engine::Vec3 kTvPosition{0, 2.1f, 0};
constexpr engine::Vec2 kTvSize{3.8f, 3.0f};
// This is the side before the size factors. The largest factor, 1.3, gives 1.82, which still fits
// on the 3.8 by 3.0 television, and the smallest, 0.4, gives 0.56.
constexpr engine::Vec2 kPictureSize{1.4f, 1.4f};
constexpr int kBackdropOrder = -10;
constexpr int kFrameOrder = 0;
// Higher orders draw in front, so the picture has to stay above the frame's 0 or the television
// would cover it. The rings use 2 and lie over both.
constexpr int kPictureOrder = 1;
// The answers' row; each takes taps within its ring's circle.
const RingAnswerRow kAnswerRow{.position = {0, -2.6f, 0},
                               .places = {{-4.8f, 0}, {-1.6f, 0}, {1.6f, 0}, {4.8f, 0}},
                               .tapRadius = 0.95f,
                               .ringRadius = 0.95f,
                               .ringOrder = 2,
                               .pictureSize = kPictureSize,
                               .pictureOrder = kPictureOrder};
} // namespace

std::shared_ptr<engine::GameObject> buildB59Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B59");
    auto* controller = root->addComponent<B59GameController>();
    controller->B59data = templateLevels<B59Level>(params, assets);
    controller->background = spriteListParam(params, "backgrounds", assets);
    // The sprite stays null until SetupGameData looks up "BackGround" and gives it a random
    // backdrop.
    addSizedSprite(root->createChild("BackGround"), nullptr, kBackdropSize, kBackdropOrder);

    engine::GameObject* tv = root->createChild("TV");
    tv->transform().setLocalPosition(kTvPosition);
    addSizedSprite(tv, spriteParam(params, "tv", assets), kTvSize, kFrameOrder);
    // The board build looks up "Ani" under the television, then sets its sprite and multiplies its
    // scale.
    addSizedSprite(tv->createChild("Ani"), nullptr, kPictureSize, kPictureOrder);
    controller->TV = tv;

    // The references are stored in row order, and the controller shuffles its list when a level is
    // set up.
    for (engine::GameObject* answer : addRingAnswerRow<B59Answer>(*root, kAnswerRow))
        controller->answers.emplace_back(answer);

    controller->amThanhChung = clipListParam(params, "appearSounds", assets);
    // No clip is set here. The entrance routine draws one from `amThanhChung` before the first
    // answer grows.
    controller->amXuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

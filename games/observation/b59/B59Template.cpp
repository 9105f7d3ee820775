#include "games/observation/b59/B59Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/AnswerRing.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b59/B59Answer.h"
#include "games/observation/b59/B59CircleRenderer.h"
#include "games/observation/b59/B59GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The television and the picture on it (before its size factor).
constexpr engine::Vec3 kTvPosition{0, 2.1f, 0};
constexpr engine::Vec2 kTvSize{3.8f, 3.0f};
constexpr engine::Vec2 kPictureSize{1.4f, 1.4f};
// The answers' row; each takes taps within the ring's circle.
constexpr engine::Vec3 kAnswerRow{0, -2.6f, 0};
constexpr float kAnswerX[] = {-4.8f, -1.6f, 1.6f, 4.8f};
constexpr float kTapRadius = 0.95f;
constexpr int kBackdropOrder = -10;
constexpr int kFrameOrder = 0;
constexpr int kPictureOrder = 1;
constexpr int kRingOrder = 2;
} // namespace

std::shared_ptr<engine::GameObject> buildB59Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B59");
    auto* controller = root->addComponent<B59GameController>();
    controller->B59data = templateLevels<B59Level>(params, assets);
    controller->background = spriteListParam(params, "backgrounds", assets);
    addSizedSprite(root->createChild("BackGround"), nullptr, kBackdropSize, kBackdropOrder);

    engine::GameObject* tv = root->createChild("TV");
    tv->transform().setLocalPosition(kTvPosition);
    addSizedSprite(tv, spriteParam(params, "tv", assets), kTvSize, kFrameOrder);
    addSizedSprite(tv->createChild("Ani"), nullptr, kPictureSize, kPictureOrder);
    controller->TV = tv;

    engine::GameObject* row = root->createChild("Answers");
    row->transform().setLocalPosition(kAnswerRow);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* answer = row->createChild("Answer" + std::to_string(i + 1));
        answer->transform().setLocalPosition({kAnswerX[i], 0, 0});
        answer->transform().setLocalScale({0, 0, 1});
        answer->addComponent<engine::CircleCollider>(kTapRadius);
        addAnswerRing<B59CircleRenderer>(*answer, kRingOrder);
        answer->addComponent<B59Answer>();
        addSizedSprite(answer->createChild("img"), nullptr, kPictureSize, kPictureOrder);
        controller->answers.emplace_back(answer);
    }

    controller->amThanhChung = clipListParam(params, "appearSounds", assets);
    controller->amXuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

void registerB59(GameRegistry& registry) {
    registry.add(GAME_TYPE::B59, GameRegistry::TemplateBuilder(buildB59Template),
                 GameRegistry::levelReader<B59Level>());
}

} // namespace kibo

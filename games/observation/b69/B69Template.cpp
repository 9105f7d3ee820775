/*
 * Builds the B69 object tree from the template parameters and wires it to its controller. The
 * question and the answer places are made with empty pictures at zero scale; the controller sets
 * the sprites from the library and grows them when the level starts. The names "img" matter,
 * because the controller and B69Answer look the pictures up by that name.
 */
#include "games/observation/b69/B69Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/games/ColorNames.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b69/B69Answer.h"
#include "games/observation/b69/B69GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
constexpr engine::Vec3 kQuestionPlace{0, 2.2f, 0};
constexpr engine::Vec2 kQuestionFrame{3.4f, 3.4f};
constexpr engine::Vec2 kQuestionPicture{2.6f, 2.6f};
// Answer pictures are drawn at half their size once grown.
constexpr float kAnswerY = -2.4f;
constexpr float kAnswerSpacing = 3.0f;
constexpr engine::Vec2 kAnswerFrame{2.5f, 2.5f};
// Larger than the frame on purpose: at the grown scale of 0.5 it measures 1.9, which fits inside
// the 2.5 frame.
constexpr engine::Vec2 kAnswerPicture{3.8f, 3.8f};
constexpr int kDefaultPlaces = 4;
constexpr engine::Color kDefaultTint{0.45f, 0.7f, 1.0f, 1};
constexpr int kFrameOrder = 0;
constexpr int kPictureOrder = 1;
constexpr int kBurstOrder = 10;
constexpr float kBurstSeconds = 1.0f;
// Flat in x and y only; z stays 1, as in the scales the pictures grow to.
constexpr engine::Vec3 kNothing{0, 0, 1};
} // namespace

std::shared_ptr<engine::GameObject> buildB69Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B69");
    auto* controller = root->addComponent<B69GameController>();
    controller->B69data = templateLevels<B69Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    // One sprite shared by the question and all answer places.
    const SpritePtr frame = spriteParam(params, "frame", assets);

    engine::GameObject* question = root->createChild("Question");
    question->transform().setLocalPosition(kQuestionPlace);
    addSizedSprite(question, frame, kQuestionFrame, kFrameOrder);
    engine::GameObject* shown = question->createChild("img");
    addSizedSprite(shown, nullptr, kQuestionPicture, kPictureOrder);
    shown->transform().setLocalScale(kNothing);
    controller->ques = question;

    const engine::Color tint = readColor(engine::findMember(params, "tint"), kDefaultTint);
    // Must be one more than the number of wrong pictures in a level, or the controller refuses the
    // level.
    const int places = engine::getInt(params, "places", kDefaultPlaces);
    engine::GameObject* row = root->createChild("Answers");
    for (int i = 0; i < places; ++i) {
        engine::GameObject* answer = row->createChild("Answer" + std::to_string(i + 1));
        // Centres the row on x = 0. Four places give (0 - 1.5) * 3 = -4.5 for the first, then
        // -1.5, 1.5 and 4.5.
        answer->transform().setLocalPosition(
            {(static_cast<float>(i) - static_cast<float>(places - 1) / 2) * kAnswerSpacing, kAnswerY, 0});
        addSizedSprite(answer, frame, kAnswerFrame, kFrameOrder);
        engine::GameObject* img = answer->createChild("img");
        addSizedSprite(img, nullptr, kAnswerPicture, kPictureOrder)->setColor(tint);
        // Only the picture is scaled to nothing, so the frame is visible from the start.
        img->transform().setLocalScale(kNothing);
        // The collider sits on the place and not on "img", so the area to tap has the size of the
        // frame whatever the picture's scale.
        answer->addComponent<engine::BoxCollider>(kAnswerFrame);
        answer->addComponent<B69Answer>()->controller = controller;
        // Added in authored order, which the controller copies to defaultAnswers before it
        // shuffles this list.
        controller->answers.emplace_back(answer);
    }

    engine::GameObject* burst = root->createChild("Parti");
    auto* effect = burst->addComponent<engine::ParticleEffect>();
    // The burst must stay silent until the right answer plays it; otherwise it would go off as
    // soon as the tree is shown.
    effect->setPlayOnEnable(false);
    effect->setDuration(kBurstSeconds);
    effect->setParticleLifetime(kBurstSeconds);
    effect->setSortingOrder(kBurstOrder);
    controller->parti = burst;
    // The list may be empty; the controller then sets no clip.
    controller->clips = clipListParam(params, "appearSounds", assets);
    controller->xuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

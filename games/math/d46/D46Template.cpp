/*
 * Builds the D46 object tree: a row of number and sign boards at the top, a row of answer boards
 * below, the sparkle and the sound output. Whatever comes in during play starts at scale 0, and
 * the controller's SetupLevel grows it. The controller finds the upper boards and the labels by
 * name, while the answer boards, the sparkle and the output are handed to it here as references.
 * Names and animation order are therefore shared with the controller and must change together with
 * it.
 */
#include "games/math/d46/D46Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d46/D46Answer.h"
#include "games/math/d46/D46GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
constexpr float kZoneY = 1.7f;
constexpr float kZoneStep = 2.5f;
constexpr engine::Vec2 kNumberBoardSize{2.4f, 2.4f};
constexpr engine::Vec2 kSignBoardSize{1.6f, 1.6f};
constexpr float kNumberFont = 12.0f;
constexpr float kSignFont = 10.0f;
constexpr float kIdleSeconds = 1.0f;
constexpr float kFloatSeconds = 1.2f;
constexpr float kAnswerY = -2.6f;
constexpr float kAnswerStep = 3.6f;
// The size before growth: the controller scales these boards to 1.5, so they end 2.55 wide in
// steps of 3.6, and their text of size 8 shows as 12.
constexpr engine::Vec2 kAnswerSize{1.7f, 1.7f};
constexpr float kAnswerFont = 8.0f;
constexpr engine::Color kTextColour{0.2f, 0.2f, 0.4f, 1};
constexpr int kBoardOrder = 0;
constexpr int kTextOrder = 3;
constexpr int kParticleOrder = 5;
constexpr float kParticleSeconds = 1.5f;

// The label "<holder>/w" of a board, hidden at scale 0 when `hidden`.
void addLabel(engine::GameObject* board, const char* holder, float fontSize, bool hidden) {
    engine::GameObject* w = board->createChild(holder)->createChild("w");
    // Only x and y are 0; z stays 1, the same as in the scale the label grows to.
    if (hidden) w->transform().setLocalScale({0, 0, 1});
    auto* t = w->addComponent<engine::TextRenderer>();
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(kTextColour);
    t->setSortingOrder(kTextOrder);
}
} // namespace

std::shared_ptr<engine::GameObject> buildD46Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D46");
    auto* controller = root->addComponent<D46GameController>();
    controller->D46data = templateLevels<D46Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    // Stays empty when "boardFrames" is missing or is not a list; entries that are not strings are
    // skipped.
    std::vector<std::string> frames;
    if (const engine::Json* list = engine::findMember(params, "boardFrames"); list && list->is_array())
        for (const engine::Json& f : *list)
            if (f.is_string()) frames.push_back(f.get<std::string>());
    engine::GameObject* zone = root->createChild("GameZone");
    const SpritePtr signBoard = spriteParam(params, "signBoard", assets);
    // From left to right, numbers and signs in turn. The controller builds the same names from
    // "Qv" or "pt" and a number counted from 1, so a renamed board would no longer be found.
    const char* names[] = {"Qv1", "pt1", "Qv2", "pt2", "Qv3"};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* board = zone->createChild(names[i]);
        // Index 2 is the centre, which gives x = -5, -2.5, 0, 2.5 and 5. A level with two numbers
        // uses the first three places.
        board->transform().setLocalPosition({kZoneStep * static_cast<float>(i - 2), kZoneY, 0});
        if (i % 2 == 0) {
            auto* skeleton = board->addComponent<engine::SkeletonAnimation>();
            std::vector<std::string> still;
            // "idle" shows just the first frame. The test is needed because front() on an empty
            // list is undefined.
            if (!frames.empty()) still.push_back(frames.front());
            // The order counts: the controller starts animation 1 by index, which is "float".
            skeleton->setAnimations({{"idle", kIdleSeconds, still}, {"float", kFloatSeconds, frames}});
            skeleton->setPlaceholderSize(kNumberBoardSize);
            skeleton->setSortingOrder(kBoardOrder);
            addLabel(board, "board", kNumberFont, true);
        } else {
            addSizedSprite(board, signBoard, kSignBoardSize, kBoardOrder);
            addLabel(board, "board", kSignFont, true);
        }
    }

    engine::GameObject* row = root->createChild("Answers");
    row->transform().setLocalPosition({0, kAnswerY, 0});
    const SpritePtr answerBoard = spriteParam(params, "answerBoard", assets);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* board = row->createChild("Answer" + std::to_string(i + 1));
        board->transform().setLocalPosition({kAnswerStep * static_cast<float>(i - 1), 0, 0});
        // Hides the whole board, so its label below is made at full scale and appears along with
        // it.
        board->transform().setLocalScale({0, 0, 1});
        addSizedSprite(board, answerBoard, kAnswerSize, kBoardOrder);
        // The collider is left enabled here, unlike the D45 buttons: early taps are turned away by
        // the controller's lock, which starts closed.
        board->addComponent<engine::BoxCollider>(kAnswerSize);
        board->addComponent<D46Answer>()->controller = controller;
        addLabel(board, "content", kAnswerFont, false);
        // The number of boards added here is also the largest number of answers a level may have;
        // the controller refuses a record with more.
        controller->answers.emplace_back(board);
    }

    // A child of the root, not of an answer board, because the controller moves it to whichever
    // board turns out right.
    engine::GameObject* particle = root->createChild("Particle");
    auto* effect = particle->addComponent<engine::ParticleEffect>();
    // Keeps the sparkle from playing when the game appears; Judge plays it on the right tap.
    effect->setPlayOnEnable(false);
    effect->setDuration(kParticleSeconds);
    effect->setParticleLifetime(kParticleSeconds);
    effect->setSortingOrder(kParticleOrder);
    controller->partiSys = particle;
    controller->xuatHien = root->createChild("Appear")->addComponent<engine::AudioSource>();
    controller->clips = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

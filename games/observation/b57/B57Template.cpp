/*
 * Builds the object tree for the matching game: a backdrop on the root, a framed board above and a
 * row of three answers below. Board and answer pictures start empty and are filled by the
 * controller once the library items arrive. The controller holds links to the board and answers,
 * and each answer links back to the root so that its tap finds the controller. The order of the
 * answers and of their children matters, because the controller addresses both by index.
 */
#include "games/observation/b57/B57Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/AnswerRing.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b57/B57Controller.h"
#include "games/observation/b57/B57OnClick.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Drawing order from back to front is backdrop -10, frames 0, pictures 1, rings 2, so a ring is
// never covered by the picture it marks.
constexpr int kBackdropOrder = -10;
// The board: its frame and the picture on it.
constexpr engine::Vec3 kBoardPosition{0, 2.0f, 0};
constexpr engine::Vec2 kBoardFrameSize{4.2f, 3.6f};
constexpr engine::Vec2 kBoardPictureSize{2.8f, 2.8f};
// The answers' row; each answer's local units are scaled by kAnswerScale.
constexpr engine::Vec3 kAnswersPosition{0, -2.5f, 0};
// Three places, matching the three answers the controller demands; with fewer it refuses to play.
constexpr float kAnswerPlaces[] = {-4.5f, 0, 4.5f};
// On screen a frame is 1.8 x 1.4 = 2.52 wide, and a grown picture 2.6 x 0.5 x 1.4 = 1.82, so the
// picture fits inside its frame.
constexpr float kAnswerScale = 1.4f;
constexpr engine::Vec2 kAnswerFrameSize{1.8f, 1.8f};
// The picture is drawn at this size before the scale it grows to (0.5).
constexpr engine::Vec2 kAnswerPictureSize{2.6f, 2.6f};
// Scaled by 1.4 this reaches 1.33 from the centre; the centres lie 4.5 apart, so the tap circles
// do not overlap.
constexpr float kTapRadius = 0.95f;
constexpr float kRingRadius = 0.95f;
constexpr float kRingWidth = 0.2f;
constexpr int kFrameOrder = 0;
constexpr int kPictureOrder = 1;
constexpr int kRingOrder = 2;
} // namespace

std::shared_ptr<engine::GameObject> buildB57Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B57");
    auto* controller = root->addComponent<B57Controller>();
    controller->data = templateLevels<B57Level>(params, assets);
    controller->bg = spriteListParam(params, "backgrounds", assets);
    controller->correct = spriteParam(params, "correct", assets);
    controller->audioRandom = clipListParam(params, "appearSounds", assets);
    // The root needs a sprite of its own, since the controller shows its random backdrop on its
    // own object.
    addSizedSprite(root.get(), nullptr, kBackdropSize, kBackdropOrder);

    engine::GameObject* frame = root->createChild("BoardFrame");
    frame->transform().setLocalPosition(kBoardPosition);
    addSizedSprite(frame, spriteParam(params, "boardFrame", assets), kBoardFrameSize, kFrameOrder);
    // A separate object from the frame at the same place, so setting the board picture leaves the
    // frame alone.
    engine::GameObject* board = root->createChild("Board");
    board->transform().setLocalPosition(kBoardPosition);
    addSizedSprite(board, nullptr, kBoardPictureSize, kPictureOrder);
    controller->Board = board;

    engine::GameObject* answers = root->createChild("Answers");
    answers->transform().setLocalPosition(kAnswersPosition);
    const SpritePtr answerFrame = spriteParam(params, "answerFrame", assets);
    for (size_t i = 0; i < std::size(kAnswerPlaces); ++i) {
        engine::GameObject* answer = answers->createChild("Answer" + std::to_string(i + 1));
        answer->transform().setLocalPosition({kAnswerPlaces[i], 0, 0});
        answer->transform().setLocalScale({kAnswerScale, kAnswerScale, 1});
        addSizedSprite(answer, answerFrame, kAnswerFrameSize, kFrameOrder);
        // This must remain the answer's first child: the controller takes child 0 as the picture
        // to fill and grow.
        addSizedSprite(answer->createChild("img"), nullptr, kAnswerPictureSize, kPictureOrder);
        answer->addComponent<engine::CircleCollider>(kTapRadius);
        addAnswerRing(*answer, kRingOrder, kRingRadius);
        // Same width as the controller's blink restores, so the ring looks unchanged between
        // blinks.
        answer->getComponent<engine::LineRenderer>()->setWidth(kRingWidth);
        answer->addComponent<B57OnClick>()->B57 = root.get();
        // The first answer added receives the right picture, the next two the wrong ones.
        controller->Answers.emplace_back(answer);
    }
    return root;
}

} // namespace kibo

/*
 * Assembles the authored object tree of the picture row from the template parameters and wires it
 * to one controller. The controller comes first, since each answer's drag component is pointed at
 * it and the answers and the two row ends are then handed back to it. The row pictures and the
 * answer pictures start without a sprite, because they depend on the level.
 */
#include "games/logic/c17/C17Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c17/C17Controller.h"
#include "games/logic/c17/C17Drag.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
// The row runs from the first picture's place to the "?" slot, one step after its last picture.
constexpr engine::Vec3 kFirstPlace{-5.4f, 1.3f, 0};
// The span from the first place is 10.6, so seven row pictures stand 10.6 / 7, about 1.51, apart.
// Drawn 1.2 wide, the pictures stay clear of each other up to eight (step 1.325).
constexpr engine::Vec3 kQuestionPlace{5.2f, 1.3f, 0};
// Authored sizes: a row picture is drawn at half of this, the "?" slot at three quarters.
constexpr engine::Vec2 kRowPictureSize{2.4f, 2.4f};
constexpr engine::Vec2 kQuestionSize{1.8f, 1.8f};
constexpr int kQuestionOrder = 3;
// The badge the slot shows at the win, at its upper right.
constexpr engine::Vec3 kDonePlace{0.75f, 0.75f, 0};
constexpr engine::Vec2 kDoneSize{1.0f, 1.0f};
constexpr int kDoneOrder = 6;
// The answers below the row.
constexpr engine::Vec3 kAnswerPlaces[] = {{-3.0f, -2.6f, 0}, {0, -2.6f, 0}, {3.0f, -2.6f, 0}};
constexpr engine::Vec2 kAnswerPictureSize{1.5f, 1.5f};
// The frame is larger than the picture by 0.3 on each side and is drawn below it, so it shows as a
// border.
constexpr engine::Vec2 kAnswerFrameSize{2.1f, 2.1f};
constexpr int kAnswerFrameOrder = 0;
constexpr int kAnswerPictureOrder = 2;
} // namespace

std::shared_ptr<engine::GameObject> buildC17Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C17");
    auto* controller = root->addComponent<C17Controller>();
    controller->data = templateLevels<C17Level>(params, assets);
    controller->MaskQuestion = spriteParam(params, "question", assets);
    controller->AudioRandom = clipListParam(params, "popSounds", assets);
    controller->material = engine::getText(params, "material");

    const std::vector<SpritePtr> backdrops = spriteListParam(params, "backgrounds", assets);
    // An empty list gives a backdrop without a picture; otherwise the first entry is used.
    addSizedSprite(root->createChild("BackGround"), backdrops.empty() ? nullptr : backdrops.front(),
                   kBackdropSize, kBackdropOrder);
    root->createChild("Row");
    engine::GameObject* answers = root->createChild("Answers");
    const SpritePtr frame = spriteParam(params, "answerFrame", assets);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* answer = answers->createChild(std::to_string(i + 1));
        answer->transform().setLocalPosition(kAnswerPlaces[i]);
        addSizedSprite(answer, nullptr, kAnswerPictureSize, kAnswerPictureOrder);
        addSizedSprite(answer->createChild("Frame"), frame, kAnswerFrameSize, kAnswerFrameOrder);
        // The collider has the frame's size, so a touch on the border counts as a touch on the
        // answer.
        answer->addComponent<engine::BoxCollider>(kAnswerFrameSize);
        answer->addComponent<C17Drag>()->C17 = controller;
        controller->Answers.emplace_back(answer);
    }

    engine::GameObject* first = root->createChild("MinPos");
    first->transform().setLocalPosition(kFirstPlace);
    addSizedSprite(first, nullptr, kRowPictureSize);
    controller->MinPos = first;
    engine::GameObject* question = root->createChild("MaxPos");
    question->transform().setLocalPosition(kQuestionPlace);
    addSizedSprite(question, nullptr, kQuestionSize, kQuestionOrder);
    // Must stay the first child of the slot: the tests reach the badge by index 0.
    engine::GameObject* done = question->createChild("Done");
    done->transform().setLocalPosition(kDonePlace);
    addSizedSprite(done, spriteParam(params, "done", assets), kDoneSize, kDoneOrder);
    // Off from the start, so that the badge appears only once the game switches it on.
    done->setActive(false);
    controller->MaxPos = question;
    return root;
}

} // namespace kibo

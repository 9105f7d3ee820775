/*
 * Builds the D45 object tree and hands the controller what it uses during play: the level set, the
 * question object, the buttons from left to right, the sign pictures and the sounds. The tree
 * holds no level text: the question and the answer labels are made empty, and the sign pictures
 * have no sprite yet. Layout and draw orders come from the constants below, pictures and clips
 * from the parameters.
 */
#include "games/math/d45/D45Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d45/D45Click.h"
#include "games/math/d45/D45Controller.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
constexpr engine::Vec3 kBoardPlace{0, 1.9f, 0};
constexpr engine::Vec2 kBoardSize{12.0f, 3.6f};
constexpr float kQuestionScale = 1.6f;
constexpr float kQuestionFontSize = 12.0f;
constexpr engine::Color kQuestionColour{0.2f, 0.2f, 0.35f, 1};
constexpr int kButtons = 3;
constexpr float kButtonY = -2.5f;
constexpr float kButtonStep = 3.6f;
constexpr engine::Vec2 kButtonSize{2.5f, 2.5f};
constexpr engine::Vec2 kSignSize{1.4f, 1.4f};
// Answer labels are drawn this much larger than their font size says.
constexpr float kLabelScale = 1.5f;
constexpr float kLabelFontSize = 9.0f;
// White with alpha 0: labels and signs are in place from the start but invisible until their alpha
// is raised.
constexpr engine::Color kClearWhite{1, 1, 1, 0};
// The orders stack the scene from back to front: backdrop -10, board -1, buttons 1, then text and
// signs 3, so a label is not covered by its own button.
constexpr int kBoardOrder = -1;
constexpr int kButtonOrder = 1;
constexpr int kTextOrder = 3;
} // namespace

std::shared_ptr<engine::GameObject> buildD45Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D45");
    auto* controller = root->addComponent<D45Controller>();
    controller->data = templateLevels<D45Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    engine::GameObject* board = root->createChild("Board");
    board->transform().setLocalPosition(kBoardPlace);
    addSizedSprite(board, spriteParam(params, "board", assets), kBoardSize, kBoardOrder);
    // The question is a sibling of the board, not its child, at the same place. Its scale of 1.6
    // therefore enlarges the text alone (12 * 1.6 = 19.2) and leaves the board's size as it is.
    engine::GameObject* question = root->createChild("Question");
    question->transform().setLocalPosition(kBoardPlace);
    question->transform().setLocalScale({kQuestionScale, kQuestionScale, 1});
    auto* text = question->addComponent<engine::TextRenderer>();
    text->setFontSize(kQuestionFontSize);
    text->setAlignment(engine::TextAlign::Center);
    text->setColor(kQuestionColour);
    text->setSortingOrder(kTextOrder);
    controller->objQuestion = question;

    engine::GameObject* row = root->createChild("Answers");
    row->transform().setLocalPosition({0, kButtonY, 0});
    const SpritePtr picture = spriteParam(params, "button", assets);
    for (int i = 0; i < kButtons; ++i) {
        engine::GameObject* button = row->createChild("Answer" + std::to_string(i + 1));
        // Centres the row on x = 0: with three buttons the middle index is 1, so the places are
        // -3.6, 0 and 3.6.
        button->transform().setLocalPosition(
            {kButtonStep * (static_cast<float>(i) - static_cast<float>(kButtons - 1) / 2), 0, 0});
        addSizedSprite(button, picture, kButtonSize, kButtonOrder);
        button->addComponent<engine::BoxCollider>(kButtonSize)->setEnabled(false);
        button->addComponent<D45Click>()->D45 = controller;
        // The label must be created before the sign, because the two are reached by child index: 0
        // is the label, 1 the sign.
        engine::GameObject* label = button->createChild("Label");
        label->transform().setLocalScale({kLabelScale, kLabelScale, 1});
        auto* t = label->addComponent<engine::TextRenderer>();
        t->setFontSize(kLabelFontSize);
        t->setAlignment(engine::TextAlign::Center);
        t->setColor(kClearWhite);
        t->setSortingOrder(kTextOrder);
        // No sprite yet, since which sign a button shows, if any, depends on its answer.
        addSizedSprite(button->createChild("Sign"), nullptr, kSignSize, kTextOrder)->setColor(kClearWhite);
        controller->objAnswers.emplace_back(button);
    }
    controller->spTrue = spriteParam(params, "buttonTrue", assets);
    controller->DauBang = spriteParam(params, "equal", assets);
    controller->DauLon = spriteParam(params, "greater", assets);
    controller->DauNho = spriteParam(params, "less", assets);
    controller->Audios = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

/*
 * Builds the D40 object tree and fills the controller's lists of buttons, fruits, pictures and
 * sounds. Texts and fruit pictures stay empty, because D40Controller::SetupGameData() sets them
 * from the level. The controller reaches labels and fruits by child index, so the order in which
 * children are created is part of the contract between the two.
 */
#include "games/math/d40/D40Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d40/D40Controller.h"
#include "games/math/d40/D40OnClick.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
constexpr engine::Vec3 kBoardPlace{0, 1.9f, 0};
constexpr engine::Vec2 kBoardSize{11.5f, 3.6f};
// The question's label is drawn this much larger than its font size says.
constexpr float kQuestionScale = 1.8f;
constexpr engine::Color kQuestionColour{0.2f, 0.2f, 0.35f, 1};
constexpr int kButtons = 3;
constexpr float kButtonY = -2.3f;
constexpr float kButtonStep = 4.2f;
// The box also covers the fruit: its top edge lies at 0.45 + 1.1 = 1.55 above the centre, and the
// box reaches 1.6.
constexpr engine::Vec2 kButtonSize{2.8f, 3.2f};
// The fruit above the button's centre, its number below.
constexpr engine::Vec3 kFruitPlace{0, 0.45f, 0};
constexpr engine::Vec2 kFruitSize{2.2f, 2.2f};
constexpr engine::Vec3 kLabelPlace{0, -1.15f, -0.1f};
constexpr float kLabelFontSize = 11.0f;
// Transparent but already black, so the fade to opaque black changes only the alpha.
constexpr engine::Color kClearBlack{0, 0, 0, 0};
constexpr int kBoardOrder = -1;
constexpr int kFruitOrder = 1;
constexpr int kTextOrder = 3;
} // namespace

std::shared_ptr<engine::GameObject> buildD40Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D40");
    auto* controller = root->addComponent<D40Controller>();
    controller->data = templateLevels<D40Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    engine::GameObject* board = root->createChild("Board");
    board->transform().setLocalPosition(kBoardPlace);
    addSizedSprite(board, spriteParam(params, "board", assets), kBoardSize, kBoardOrder);
    engine::GameObject* question = root->createChild("Question");
    // Board and question are siblings at the same place, so the question's enlargement does not
    // stretch the board's picture.
    question->transform().setLocalPosition(kBoardPlace);
    // The scale sits on the parent and multiplies whatever font size the controller picks: 9 looks
    // like 16.2, 6 like 10.8.
    question->transform().setLocalScale({kQuestionScale, kQuestionScale, 1});
    // Has to be the first child, since the controller looks for the label at index 0. No font size
    // is set, as it depends on the text's length.
    auto* text = question->createChild("Text")->addComponent<engine::TextRenderer>();
    text->setAlignment(engine::TextAlign::Center);
    text->setColor(kQuestionColour);
    text->setSortingOrder(kTextOrder);
    controller->Question = question;

    engine::GameObject* row = root->createChild("Answers");
    row->transform().setLocalPosition({0, kButtonY, 0});
    for (int i = 0; i < kButtons; ++i) {
        engine::GameObject* button = row->createChild("Answer" + std::to_string(i + 1));
        // Buttons 0, 1 and 2 stand at x -4.2, 0 and 4.2. With boxes 2.8 wide, 1.4 stays free
        // between neighbours, so a tap cannot meet two buttons.
        button->transform().setLocalPosition({kButtonStep * static_cast<float>(i - 1), 0, 0});
        button->addComponent<engine::BoxCollider>(kButtonSize);
        // The reference is handed to the remapper by D40OnClick::remapReferences(), so a cloned
        // button can call its own game's controller.
        button->addComponent<D40OnClick>()->D40 = controller;
        // The label is created before the fruit on purpose of index: D40Controller takes child 0
        // as the label and child 1 as the fruit.
        engine::GameObject* label = button->createChild("Label");
        label->transform().setLocalPosition(kLabelPlace);
        auto* t = label->addComponent<engine::TextRenderer>();
        t->setFontSize(kLabelFontSize);
        t->setAlignment(engine::TextAlign::Center);
        t->setColor(kClearBlack);
        t->setSortingOrder(kTextOrder);
        engine::GameObject* fruit = button->createChild("Fruit");
        fruit->transform().setLocalPosition(kFruitPlace);
        // The size is fixed here while the picture is still null; SetupGameData() draws one of the
        // fruit pictures for it.
        addSizedSprite(fruit, nullptr, kFruitSize, kFruitOrder);
        controller->Answers.emplace_back(button);
        // Fruits are listed in the same order as their buttons, and each moves with its button
        // when places are exchanged.
        controller->HoaQua.emplace_back(fruit);
    }
    // At least as many pictures as buttons are needed for the fruits to differ.
    controller->sprites = spriteListParam(params, "fruits", assets);
    controller->audios = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

/*
 * Builds the game's object tree in code and wires it to its controller: backdrop, two boards, sign
 * holder and three buttons. The layout numbers sit in the constants at the top, and two helpers
 * make the parts that occur more than once, a board and a sign label. The controller component is
 * added first, because later steps store the boards, buttons, sprites and sounds in it. No level
 * is chosen here: the groups' parents and the holder's text start out empty.
 */
#include "games/math/d36/D36Template.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d36/D36Answer.h"
#include "games/math/d36/D36GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The boards: their groups are laid out in the boards' own units, drawn larger.
constexpr float kBoardX = 3.6f;
constexpr float kBoardY = 0.75f;
// At this scale the 3.4 by 2.9 art covers 4.59 by 3.915, so a board centred at x 3.6 reaches
// inwards to 1.305 and clears the sign holder, whose edge is at 0.95.
constexpr float kBoardScale = 1.35f;
constexpr engine::Vec2 kBoardArt{3.4f, 2.9f};
// The layout marker: groups come out centred on the board's middle.
constexpr engine::Vec3 kMarker{-1.0f, 1.05f, 0};
constexpr engine::Vec3 kSignPlace{0, 0.75f, 0};
constexpr engine::Vec2 kHolderSize{1.9f, 1.9f};
constexpr float kSignFontSize = 9.0f;
constexpr float kButtonY = -3.35f;
// Has to stay above the button width: at 2.4 against 2.0, neighbours keep 0.4 between them and
// their colliders do not overlap.
constexpr float kButtonGap = 2.4f;
constexpr engine::Vec2 kButtonSize{2.0f, 1.9f};
constexpr float kButtonFontSize = 8.0f;
constexpr engine::Vec3 kLabelPlace{0, 0.1f, 0};
constexpr engine::Color kSignColour{0.85f, 0.2f, 0.2f, 1};
constexpr engine::Color kButtonColour{1, 1, 1, 1};
constexpr int kBackdropOrder = -10;
constexpr int kArtOrder = -1;
constexpr int kButtonOrder = 2;
constexpr int kTextOrder = 3;
// Child name and sign of each button, from left to right; the build loop below counts on exactly
// three rows.
constexpr const char* kButtons[][2] = {{"Less", "<"}, {"Equal", "="}, {"Greater", ">"}};

engine::GameObject* addLabel(engine::GameObject* parent, const char* text, float fontSize,
                             engine::Color colour) {
    engine::GameObject* label = parent->createChild("dau");
    label->transform().setLocalPosition(kLabelPlace);
    auto* t = label->addComponent<engine::TextRenderer>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(colour);
    t->setSortingOrder(kTextOrder);
    return label;
}

engine::GameObject* addBoard(engine::GameObject* root, const char* name, float x, const SpritePtr& art) {
    engine::GameObject* board = root->createChild(name);
    board->transform().setLocalPosition({x, kBoardY, 0});
    board->transform().setLocalScale({kBoardScale, kBoardScale, 1});
    addSizedSprite(board->createChild("Board"), art, kBoardArt, kArtOrder);
    board->createChild("pos1")->transform().setLocalPosition(kMarker);
    // The second marker mirrors the first across the board's middle: x 1.0 at the same height.
    board->createChild("pos2")->transform().setLocalPosition({-kMarker.x, kMarker.y, 0});
    board->createChild("Item");
    return board;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD36Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D36");
    auto* controller = root->addComponent<D36GameController>();
    controller->D36data = templateLevels<D36Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    const SpritePtr art = spriteParam(params, "board", assets);
    controller->left = addBoard(root.get(), "Left", -kBoardX, art);
    controller->right = addBoard(root.get(), "Right", kBoardX, art);

    engine::GameObject* sign = root->createChild("Sign");
    sign->transform().setLocalPosition(kSignPlace);
    addSizedSprite(sign, spriteParam(params, "holder", assets), kHolderSize, kArtOrder);
    // Hidden by a zero scale while staying active, so that growing it is enough to show it; the
    // buttons' labels are hidden by being inactive instead.
    addLabel(sign, "", kSignFontSize, kSignColour)->transform().setLocalScale({0, 0, 1});
    controller->dau = sign;

    controller->pop = spriteParam(params, "pop", assets);
    controller->down = spriteParam(params, "down", assets);
    engine::GameObject* row = root->createChild("Answers");
    row->transform().setLocalPosition({0, kButtonY, 0});
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* button = row->createChild(kButtons[i][0]);
        // The middle button stands at 0: i of 0, 1 and 2 gives x -2.4, 0 and 2.4.
        button->transform().setLocalPosition({kButtonGap * static_cast<float>(i - 1), 0, 0});
        // No picture yet, so a button has nothing to draw until a sprite is set; its collider
        // takes its size from the constant and does not need one.
        addSizedSprite(button, nullptr, kButtonSize, kButtonOrder);
        button->addComponent<engine::BoxCollider>(kButtonSize);
        button->addComponent<D36Answer>()->controller = controller;
        addLabel(button, kButtons[i][1], kButtonFontSize, kButtonColour)->setActive(false);
        controller->answers.emplace_back(button);
    }

    controller->xuatHiens = clipListParam(params, "appearSounds", assets);
    controller->Sounds = clipListParam(params, "signNames", assets);
    controller->upSound = root->createChild("UpSound")->addComponent<engine::AudioSource>();
    controller->upSound->setClip(clipParam(params, "up", assets));
    controller->popSound = root->createChild("PopSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

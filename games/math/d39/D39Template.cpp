/*
 * Builds the object tree of the dot-board game and wires it to its controller. The upper row reads
 * left to right as number, operator, number, equals sign and result slot, with the answer buttons
 * in a row below. Operator and button texts start empty because they depend on the level. The
 * controller finds its objects through the references stored here, so a new object it must reach
 * needs its own assignment.
 */
#include "games/math/d39/D39Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d39/D39Click.h"
#include "games/math/d39/D39Controller.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr float kRowY = 0.8f;
// The five parts of the row stand 2.2 apart, from -4.4 to 4.4, so the row is centred on x 0.
constexpr float kBoard1X = -4.4f;
constexpr float kDauX = -2.2f;
constexpr float kBoard2X = 0.0f;
constexpr float kEqualsX = 2.2f;
constexpr float kResultX = 4.4f;
constexpr engine::Vec2 kBoardArt{2.9f, 2.7f};
constexpr engine::Vec2 kSlotSize{2.0f, 2.0f};
// The dot template's drawn size before the pattern's scale.
constexpr engine::Vec2 kDotSize{2.6f, 2.6f};
constexpr float kSignFontSize = 9.0f;
constexpr float kResultFontSize = 10.0f;
constexpr float kButtonY = -3.2f;
constexpr float kButtonGap = 3.0f;
constexpr int kButtons = 4;
constexpr engine::Vec2 kButtonSize{2.2f, 1.9f};
constexpr float kButtonFontSize = 8.0f;
constexpr engine::Color kSignColour{0.2f, 0.25f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr int kBackdropOrder = -10;
constexpr int kArtOrder = -1;
constexpr int kDotOrder = 1;
constexpr int kTextOrder = 3;

engine::TextRenderer* addText(engine::GameObject* obj, const std::string& text, float fontSize,
                              engine::Color c) {
    auto* t = obj->addComponent<engine::TextRenderer>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(c);
    t->setSortingOrder(kTextOrder);
    return t;
}

// The position is relative to the parent, so the answer buttons inherit the row's height and pass
// y 0 themselves.
engine::GameObject* placed(engine::GameObject* parent, const char* name, float x, float y) {
    engine::GameObject* obj = parent->createChild(name);
    obj->transform().setLocalPosition({x, y, 0});
    return obj;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD39Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D39");
    auto* controller = root->addComponent<D39Controller>();
    controller->data = templateLevels<D39Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    const SpritePtr art = spriteParam(params, "board", assets);
    // Each tuple carries the address of a controller reference, so one loop body fills both Board1
    // and Board2. The art makes each board start with one child, before any dots.
    for (auto [name, x, ref] : {std::tuple{"Board1", kBoard1X, &controller->Board1},
                                std::tuple{"Board2", kBoard2X, &controller->Board2}}) {
        engine::GameObject* board = placed(root.get(), name, x, kRowY);
        addSizedSprite(board->createChild("Art"), art, kBoardArt, kArtOrder);
        *ref = board;
    }
    engine::GameObject* dau = placed(root.get(), "Dau", kDauX, kRowY);
    addText(dau, "", kSignFontSize, kSignColour);
    controller->Dau = dau;
    addText(placed(root.get(), "Equals", kEqualsX, kRowY), "=", kSignFontSize, kSignColour);
    engine::GameObject* slot = placed(root.get(), "Slot", kResultX, kRowY);
    addSizedSprite(slot, spriteParam(params, "slot", assets), kSlotSize, kArtOrder);
    engine::GameObject* result = slot->createChild("Result");
    addText(result, "?", kResultFontSize, kWhite);
    controller->Result = result;

    engine::GameObject* spam = root->createChild("Spam");
    // The dot has no picture yet, only its size and its order above the board art.
    addSizedSprite(spam, nullptr, kDotSize, kDotOrder);
    spam->setActive(false);
    controller->Spam = spam;

    engine::GameObject* row = placed(root.get(), "Answers", 0, kButtonY);
    const SpritePtr button = spriteParam(params, "button", assets);
    for (int i = 0; i < kButtons; ++i) {
        // Subtracting 1.5 centres four buttons: 3 * (i - 1.5) gives x -4.5, -1.5, 1.5 and 4.5.
        // Another kButtons needs another offset.
        engine::GameObject* b = placed(row, ("Answer" + std::to_string(i + 1)).c_str(),
                                       kButtonGap * (static_cast<float>(i) - 1.5f), 0);
        // The label is created before anything else on the button, because it must be its first
        // child. Alpha 0 keeps it invisible until the fade-in.
        addText(b->createChild("Label"), "", kButtonFontSize, {1, 1, 1, 0});
        addSizedSprite(b, button, kButtonSize, kArtOrder + 1);
        b->addComponent<engine::BoxCollider>(kButtonSize);
        b->addComponent<D39Click>()->d39 = controller;
        controller->Answer.emplace_back(b);
    }
    controller->audioClips = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

/*
 * Builds the game's object tree from JSON parameters and wires it to the controller on the root.
 * Boxes and cards are added to the controller's lists as they are created, and each card points
 * back to the controller, which gives the cards one common tap lock. Child names are part of the
 * contract: the controller and the cards find "num", "nums", "GameZone", "Vali" and "Open" by
 * name, so a renamed child would be skipped at run time.
 */
#include "games/logic/c37/C37Template.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/logic/c37/C37Answer.h"
#include "games/logic/c37/C37GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Below the picture order 0 and the text order 1, so the backdrop is drawn behind both.
constexpr int kBackdropOrder = -10;
// The suitcase on the left.
constexpr engine::Vec3 kSuitcasePlace{-4.6f, 0.9f, 0};
constexpr engine::Vec2 kSuitcaseSize{3.0f, 3.0f};
// The boxes: three rows of three beside the suitcase.
constexpr engine::Vec3 kFirstBox{-0.4f, 3.0f, 0};
// With boxes 1.55 wide, this step leaves a gap of 0.2 between neighbours.
constexpr float kBoxStep = 1.75f;
constexpr engine::Vec2 kBoxSize{1.55f, 1.55f};
constexpr float kBoxFontSize = 9.0f;
constexpr engine::Color kBoxTextColor = engine::Color::rgba8(60, 70, 90);
// The cards along the bottom: three unless the parameters ask for two.
constexpr int kCards = 3;
constexpr int kLeastCards = 2;
constexpr engine::Vec3 kCardPlaces[] = {{-4.2f, -3.1f, 0}, {0, -3.1f, 0}, {4.2f, -3.1f, 0}};
constexpr engine::Vec2 kCardSize{3.6f, 1.5f};
constexpr float kCardFontSize = 8.0f;
constexpr engine::Color kCardTextColor = engine::Color::rgba8(200, 80, 40);
constexpr int kPictureOrder = 0;
constexpr int kTextOrder = 1;

// The renderer is returned so that the caller can set a first text: boxes start with "?", while
// cards stay empty because writeCard appends to what is there.
engine::TextRenderer* addText(engine::GameObject* parent, const char* name, float size, engine::Color colour,
                              engine::Vec2 box) {
    auto* t = parent->createChild(name)->addComponent<engine::TextRenderer>();
    t->setFontSize(size);
    t->setColor(colour);
    t->setBoxSize(box);
    t->setSortingOrder(kTextOrder);
    return t;
}
} // namespace

std::shared_ptr<engine::GameObject> buildC37Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("C37");
    auto* controller = root->addComponent<C37GameController>();
    controller->C37data = templateLevels<C37Level>(params, assets);
    controller->correctA = spriteParam(params, "correctCard", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* zone = root->createChild("GameZone");
    zone->transform().setLocalPosition(kSuitcasePlace);
    addSizedSprite(zone->createChild("Vali"), spriteParam(params, "suitcase", assets), kSuitcaseSize);
    engine::GameObject* open = zone->createChild("Open");
    addSizedSprite(open, spriteParam(params, "suitcaseOpen", assets), kSuitcaseSize);
    // C37Answer::Correct swaps the two pictures by hiding "Vali" and showing this one.
    open->setActive(false);

    engine::GameObject* boxes = root->createChild("Boxes");
    const SpritePtr box = spriteParam(params, "box", assets);
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* b = boxes->createChild("Box" + std::to_string(i + 1));
        // The remainder gives the column and the quotient the row: i = 5 is column 2, row 1, at x
        // = -0.4 + 3.5 = 3.1 and y = 3.0 - 1.75 = 1.25.
        b->transform().setLocalPosition({kFirstBox.x + kBoxStep * static_cast<float>(i % 3),
                                         kFirstBox.y - kBoxStep * static_cast<float>(i / 3), 0});
        // The box stays invisible until SetupLevel scales it to 1.
        b->transform().setLocalScale({0, 0, 0});
        addSizedSprite(b, box, kBoxSize, kPictureOrder);
        addText(b, "num", kBoxFontSize, kBoxTextColor, kBoxSize)->setText("?");
        controller->boxs.emplace_back(b);
    }

    engine::GameObject* cards = root->createChild("Answers");
    const SpritePtr card = spriteParam(params, "card", assets);
    // A missing value gives three cards, 1 becomes 2 and 5 becomes 3. The lower bound matters
    // because the right card may be the second, the upper one because kCardPlaces holds three
    // places.
    const int count = std::clamp(engine::getInt(params, "cards", kCards), kLeastCards, kCards);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* a = cards->createChild("Answer" + std::to_string(i + 1));
        a->transform().setLocalPosition(kCardPlaces[i]);
        addSizedSprite(a, card, kCardSize, kPictureOrder);
        a->addComponent<engine::BoxCollider>(kCardSize);
        a->addComponent<C37Answer>()->controller = controller;
        addText(a, "nums", kCardFontSize, kCardTextColor, kCardSize);
        controller->answers.emplace_back(a);
    }

    auto* write = root->createChild("GoSo")->addComponent<engine::AudioSource>();
    write->setClip(clipParam(params, "write", assets));
    controller->goSo = write;
    return root;
}

} // namespace kibo

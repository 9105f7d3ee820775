/*
 * Builds the two games' object trees from template parameters and wires them to their controllers.
 * Each builder starts from a root with a backdrop, puts the controller on it, then adds a row of
 * places and the items to be moved there, and stores references to both in the controller. Labels
 * are made without text and D11's cards without a picture; the controller fills these in when it
 * sets up a level. Places and items come in equal numbers, which the controllers check against the
 * level before play.
 */
#include "games/math/d5/D5Template.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d5/NumberOrderController.h"
#include "games/math/d5/NumberOrderItem.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Sorting orders from back to front: backdrop -10, places -1, their text and the chest 0, items 1,
// item text and lid 2. The controller uses the gap below -1 when it puts the opened lid at -2,
// behind the row yet in front of the backdrop.
constexpr int kBackdropOrder = -10;
constexpr int kPlaceOrder = -1;
constexpr int kItemOrder = 1;
constexpr engine::Color kTextColour{0.15f, 0.2f, 0.45f, 1};
// Where the items lie before they are placed (up to six), below the row of places.
constexpr std::array<engine::Vec3, 6> kScatter{{{-4.6f, -1.5f, 0},
                                                {-2.3f, -3.3f, 0},
                                                {0.0f, -1.6f, 0},
                                                {2.3f, -3.4f, 0},
                                                {4.6f, -1.7f, 0},
                                                {-4.7f, -3.8f, 0}}};
// D5: slots in a row, the chest at the row's end.
constexpr int kDefaultCount = 5;
constexpr int kMinCount = 3;
constexpr float kSlotY = 2.0f;
constexpr float kSlotStep = 1.9f;
// With five slots the row's centres run from x -5.1 to 2.5, so the last slot ends at 3.4, just
// left of the chest's edge at 3.75.
constexpr float kSlotRowCentreX = -1.3f;
constexpr engine::Vec2 kSlotSize{1.8f, 1.8f};
constexpr engine::Vec2 kTileSize{1.6f, 1.6f};
constexpr float kTokenFontSize = 9.0f;
constexpr engine::Color kSlotTextColour{0.15f, 0.2f, 0.45f, 0.35f};
constexpr engine::Vec3 kChestPlace{4.9f, 1.6f, 0};
constexpr engine::Vec2 kChestSize{2.3f, 1.6f};
constexpr engine::Vec3 kLidPlace{0, 1.0f, 0};
constexpr engine::Vec2 kLidSize{2.3f, 0.8f};
constexpr int kChestOrder = 0;
constexpr int kLidOrder = 2;
// D11: five targets in a row and five cards.
constexpr int kCards = 5;
constexpr float kTargetY = 2.0f;
constexpr float kTargetStep = 2.4f;
constexpr engine::Vec2 kTargetSize{1.9f, 2.3f};
constexpr engine::Vec2 kCardSize{1.8f, 2.2f};
constexpr float kCardFontSize = 10.0f;

engine::GameObject* placed(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* obj = parent->createChild(name);
    obj->transform().setLocalPosition(at);
    return obj;
}

// The text sits in a child of its own, and the controller's showText looks for it at child 0, so
// it must stay the first child of obj.
void addLabel(engine::GameObject* obj, float fontSize, engine::Color colour, int order) {
    auto* t = obj->createChild("Text")->addComponent<engine::TextRenderer>();
    t->setFontSize(fontSize);
    t->setAlignment(engine::TextAlign::Center);
    t->setColor(colour);
    t->setSortingOrder(order);
}

// An item the child moves: picture, text child, polygon collider over its picture, the item behaviour.
template <class Item>
engine::GameObject* addItem(engine::GameObject* parent, const std::string& name, engine::Vec3 at,
                            const SpritePtr& picture, engine::Vec2 size, float fontSize,
                            NumberOrderController* controller) {
    engine::GameObject* obj = placed(parent, name, at);
    addSizedSprite(obj, picture, size, kItemOrder);
    addLabel(obj, fontSize, kTextColour, kItemOrder + 1);
    // The rectangle is centred on the item: a 1.6 by 1.6 tile gets one from -0.8 to 0.8 on both
    // axes.
    obj->addComponent<engine::PolygonCollider>()->fitToRect({-size.x / 2, -size.y / 2, size.x, size.y});
    obj->addComponent<Item>()->controller = controller;
    return obj;
}

std::shared_ptr<engine::GameObject> gameRoot(const char* name, const engine::Json& params,
                                             const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate(name);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);
    return root;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD5Template(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = gameRoot("D5", params, assets);
    auto* controller = root->addComponent<D5Controller>();
    controller->data = templateLevels<D5Level>(params, assets);
    // The upper limit is the number of scatter spots, because tile i is put at kScatter[i]. A
    // count of 8 becomes 6 and a count of 1 becomes 3.
    const int count = std::clamp(engine::getInt(params, "count", kDefaultCount), kMinCount,
                                 static_cast<int>(kScatter.size()));

    engine::GameObject* slots = root->createChild("Questions");
    const SpritePtr slot = spriteParam(params, "slot", assets);
    for (int i = 0; i < count; ++i) {
        // Subtracting half of count - 1 centres the row on kSlotRowCentreX: with four slots the
        // factors are -1.5, -0.5, 0.5 and 1.5. The division is done in float so that even counts
        // get their halves.
        const float x =
            kSlotRowCentreX + kSlotStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        engine::GameObject* s = placed(slots, "Slot" + std::to_string(i + 1), {x, kSlotY, 0});
        addSizedSprite(s, slot, kSlotSize, kPlaceOrder);
        addLabel(s, kTokenFontSize, kSlotTextColour, kPlaceOrder + 1);
        // Slots are stored from left to right, and the level's tokens are matched to them in that
        // order.
        controller->Questions.emplace_back(s);
    }
    engine::GameObject* tiles = root->createChild("Answers");
    const SpritePtr tile = spriteParam(params, "tile", assets);
    for (int i = 0; i < count; ++i)
        controller->Answers.emplace_back(addItem<D5ClickAndDrag>(tiles, "Answer" + std::to_string(i + 1),
                                                                 kScatter[static_cast<size_t>(i)], tile,
                                                                 kTileSize, kTokenFontSize, controller));

    engine::GameObject* chest = placed(root.get(), "Chest", kChestPlace);
    addSizedSprite(chest, spriteParam(params, "chest", assets), kChestSize, kChestOrder);
    engine::GameObject* lid = placed(chest, "Napruong", kLidPlace);
    addSizedSprite(lid, spriteParam(params, "lid", assets), kLidSize, kLidOrder);
    // EndSequence plays this state by name, so the two spellings must agree.
    lid->addComponent<engine::Animator>()->setStates({"Open"});
    controller->Napruong = lid;
    controller->audioClips = clipListParam(params, "appearSounds", assets);
    controller->moruong = clipParam(params, "moruong", assets);
    return root;
}

std::shared_ptr<engine::GameObject> buildD11Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = gameRoot("D11", params, assets);
    auto* controller = root->addComponent<D11Controller>();
    controller->data = templateLevels<D11Level>(params, assets);
    // At level setup a face is drawn from this list for each card; with fewer than five the level
    // is not played.
    controller->sprites = spriteListParam(params, "faces", assets);

    engine::GameObject* targets = root->createChild("Targets");
    const SpritePtr target = spriteParam(params, "target", assets);
    for (int i = 0; i < kCards; ++i) {
        // The integer division gives 2, so the factors run from -2 to 2 and the targets stand at x
        // -4.8, -2.4, 0, 2.4 and 4.8.
        engine::GameObject* t = placed(targets, "Pos" + std::to_string(i + 1),
                                       {kTargetStep * static_cast<float>(i - kCards / 2), kTargetY, 0});
        addSizedSprite(t, target, kTargetSize, kPlaceOrder);
        controller->pos.emplace_back(t);
    }
    engine::GameObject* cards = root->createChild("Cards");
    for (int i = 0; i < kCards; ++i)
        controller->Answers.emplace_back(addItem<D11Anwers>(cards, "Card" + std::to_string(i + 1),
                                                            kScatter[static_cast<size_t>(i)], nullptr,
                                                            kCardSize, kCardFontSize, controller));
    controller->audioClips = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

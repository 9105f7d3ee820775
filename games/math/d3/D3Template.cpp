/*
 * Builds one object tree for both games, with the controller type as the only real difference. The
 * tree holds two hidden patterns, a numeral copy and a burst, along with empty parents for the
 * copies and the outlines; the copies and outlines themselves are made during play. The controller
 * receives the patterns, parents, places, pop clip and level set, and the copy pattern points back
 * to the controller so that a tap can reach it.
 */
#include "games/math/d3/D3Template.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d3/D3GameController.h"
#include "games/math/d3/D3ObjScript.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
// A copy: the numeral in a layout box that the collider covers, drawn at this scale.
constexpr float kCopyFontSize = 11.0f;
// At scale 1.5 a copy covers 1.8 by 1.8 units. The closest two places, (-2.4, 0.6) and (0, 1.3),
// are 2.5 apart, so a bigger box or scale would soon make neighbouring copies overlap.
constexpr engine::Vec2 kCopyBox{1.2f, 1.2f};
constexpr float kCopyScale = 1.5f;
constexpr engine::Color kCopyColor = engine::Color::rgba8(235, 110, 30);
constexpr int kCopyOrder = 2;
// The outlines' row along the top, clear of the back button.
constexpr engine::Vec3 kRowPlace{0, 3.4f, 0};
// Where the copies may lie, scattered below the row.
constexpr engine::Vec3 kPlaces[kD3Places] = {{-4.9f, 1.2f, 0},  {-2.4f, 0.6f, 0}, {0, 1.3f, 0},
                                             {2.4f, 0.5f, 0},   {4.9f, 1.1f, 0},  {-3.8f, -2.4f, 0},
                                             {-1.2f, -2.8f, 0}, {1.4f, -2.2f, 0}, {4.0f, -2.7f, 0}};
constexpr float kBurstSeconds = 0.6f;
constexpr int kBurstOrder = 5;

template <class Controller>
std::shared_ptr<engine::GameObject> buildTree(const char* name, const engine::Json& params,
                                              const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate(name);
    auto* controller = root->addComponent<Controller>();
    // The level set's type is taken from the controller's own data member, so each controller
    // loads its own kind of record. Dereferencing the pointer yields a reference type, which has
    // to be stripped before it can serve as a template argument.
    controller->data =
        templateLevels<typename std::remove_reference_t<decltype(*controller->data)>>(params, assets);
    controller->clipEff = clipParam(params, "pop", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* copy = root->createChild("Copy");
    auto* text = copy->addComponent<engine::TextRenderer>();
    text->setFontSize(kCopyFontSize);
    text->setBoxSize(kCopyBox);
    text->setColor(kCopyColor);
    text->setSortingOrder(kCopyOrder);
    copy->transform().setLocalScale({kCopyScale, kCopyScale, kCopyScale});
    copy->addComponent<engine::BoxCollider>(kCopyBox);
    // Set on the pattern so that the copies made from it already know their controller;
    // D3ObjScript ignores a tap when it has none.
    copy->addComponent<D3ObjScript>()->controller = controller;
    // Hidden, the pattern can be neither seen nor tapped; only copies made from it take part in
    // the game.
    copy->setActive(false);
    controller->d32Obj = copy;

    controller->objContainer = root->createChild("Objs");
    engine::GameObject* row = root->createChild("Numbers");
    row->transform().setLocalPosition(kRowPlace);
    controller->numberContainer = row;

    engine::GameObject* burst = root->createChild("Burst");
    auto* effect = burst->addComponent<engine::ParticleEffect>();
    effect->setDuration(kBurstSeconds);
    effect->setParticleLifetime(kBurstSeconds);
    effect->setSortingOrder(kBurstOrder);
    // Hidden until used, because this effect plays when it is switched on. D3ObjScript moves its
    // own instance to the tapped copy first and then activates it.
    burst->setActive(false);
    controller->parti = burst;

    // A level puts five copies on different places, so the nine offered here leave room for the
    // layout to vary from play to play.
    for (const engine::Vec3& place : kPlaces)
        controller->poses.push_back(place);
    return root;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD3Template(const engine::Json& params, const AssetResolver& assets) {
    return buildTree<D3GameController>("D3", params, assets);
}

// Choosing the controller type also chooses the level set, so the records here carry text and a
// clip instead of a number.
std::shared_ptr<engine::GameObject> buildD3ZTemplate(const engine::Json& params,
                                                     const AssetResolver& assets) {
    return buildTree<D3ZGameController>("D3Z", params, assets);
}

} // namespace kibo

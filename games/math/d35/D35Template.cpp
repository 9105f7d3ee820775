/*
 * Builds the game's object tree in code and wires it to the controller. The fixed layout comes
 * from the constants, while pictures, clips, animations and levels come from the parameters. Some
 * parts are left blank on purpose: the tree has no picture, the appearing sound no clip and the
 * label no text, because the controller fills them in for each level. Children the controller
 * looks up by name, such as "Num", must keep their names.
 */
#include "games/math/d35/D35Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d35/D35Apple.h"
#include "games/math/d35/D35GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec3 kTree{-2.0f, 0.4f, 0};
constexpr engine::Vec2 kTreeSize{7.2f, 7.8f};
// The apple spots in the tree's crown, in the tree's space.
constexpr engine::Vec3 kSpots[] = {{-2.2f, 1.6f, -0.5f}, {-1.2f, 2.6f, -0.5f}, {0.0f, 3.0f, -0.5f},
                                   {1.2f, 2.6f, -0.5f},  {2.2f, 1.6f, -0.5f},  {-1.6f, 0.6f, -0.5f},
                                   {-0.5f, 1.6f, -0.5f}, {0.6f, 1.7f, -0.5f},  {1.6f, 0.6f, -0.5f},
                                   {0.0f, 0.5f, -0.5f}};
constexpr engine::Vec2 kAppleSize{0.95f, 0.95f};
constexpr float kAppleRadius = 0.5f;
constexpr engine::Vec3 kBasket{4.2f, -2.7f, 0};
constexpr engine::Vec2 kBasketSize{3.0f, 2.2f};
// Measured from the basket, so the label moves with it.
constexpr engine::Vec3 kNumPlace{0, -0.25f, -0.1f};
constexpr float kNumFontSize = 7;
constexpr engine::Color kNumColour{1, 1, 1, 1};
constexpr engine::Vec3 kCharacter{4.6f, 1.0f, 0};
constexpr engine::Vec2 kCharacterSize{2.6f, 2.6f};
constexpr int kBackdropOrder = -10;
constexpr int kTreeOrder = -3;
constexpr int kTextOrder = 2;
// The order must match the controller's Anim values: opening is 0, right is 1 and idle is 2. The
// length of "right" also sets how long the game waits before it ends.
constexpr FigureAnimation kAnimations[] = {{"opening", 1.5f}, {"right", 1.0f}, {"idle", 2.0f}};

} // namespace

std::shared_ptr<engine::GameObject> buildD35Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D35");
    auto* controller = root->addComponent<D35GameController>();
    controller->D35data = templateLevels<D35Level>(params, assets);
    controller->treeSprites = spriteListParam(params, "trees", assets);
    controller->xuathien = clipListParam(params, "appearSounds", assets);

    engine::GameObject* backdrop = root->createChild("BackGround");
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* tree = root->createChild("Tree");
    tree->transform().setLocalPosition(kTree);
    // No picture yet: FirstSetup draws one from treeSprites when play begins, and only the size
    // and drawing order are fixed here.
    addSizedSprite(tree, nullptr, kTreeSize, kTreeOrder);
    controller->tree = tree;
    int k = 0;
    for (engine::Vec3 at : kSpots) {
        // The counter is raised before use, so the names run from "Spot1" to "Spot10". Ten spots
        // allow N up to 8, since the controller asks for N + 2.
        engine::GameObject* spot = tree->createChild("Spot" + std::to_string(++k));
        spot->transform().setLocalPosition(at);
        // The controller shuffles this list, so after a level is set up its order no longer
        // follows the spot names.
        controller->spawnPos.emplace_back(spot);
    }

    engine::GameObject* basket = root->createChild("Ro");
    basket->transform().setLocalPosition(kBasket);
    addSizedSprite(basket, spriteParam(params, "basket", assets), kBasketSize);
    engine::GameObject* num = basket->createChild("Num");
    num->transform().setLocalPosition(kNumPlace);
    auto* text = num->addComponent<engine::TextRenderer>();
    text->setFontSize(kNumFontSize);
    text->setAlignment(engine::TextAlign::Center);
    text->setColor(kNumColour);
    text->setSortingOrder(kTextOrder);
    controller->ro = basket;

    engine::GameObject* templates = root->createChild("Templates");
    // The inactive parent keeps the model apple itself out of play; FirstSetup puts the copies
    // under the tree's spots instead.
    templates->setActive(false);
    engine::GameObject* apple = templates->createChild("Apple");
    // Copies start at scale 0 and Appearing grows them to 1. Another starting scale would make
    // them pop into view before they grow.
    apple->transform().setLocalScale({0, 0, 0});
    addSizedSprite(apple, spriteParam(params, "apple", assets), kAppleSize);
    apple->addComponent<engine::CircleCollider>(kAppleRadius);
    apple->addComponent<D35Apple>();
    controller->apple = apple;

    engine::GameObject* character = root->createChild("Ani");
    character->transform().setLocalPosition(kCharacter);
    auto* skeleton = character->addComponent<engine::SkeletonAnimation>();
    skeleton->setAnimations(figureClips(engine::findMember(params, "character"), kAnimations));
    skeleton->setPlaceholderSize(kCharacterSize);
    controller->ani = skeleton;

    const auto output = [&](const char* name, ClipPtr clip) {
        auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
        source->setClip(std::move(clip));
        return source;
    };
    controller->cuoi = output("Cuoi", clipParam(params, "laugh", assets));
    // SetupGameData gives this source one of the xuathien clips, drawn anew for each level, so one
    // level keeps one appearing sound.
    controller->appear = output("Appear", nullptr);
    return root;
}

} // namespace kibo

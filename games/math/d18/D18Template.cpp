/*
 * Builds the object tree of D18 and hands its parts to the controller on the root. Pictures,
 * sounds and level sets come from the bundle's parameters, while places and sizes are fixed here.
 * The controller finds most parts through the references set below, but the bag labels by name, so
 * names and child structure matter as much as the fields.
 */
#include "games/math/d18/D18Template.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d18/D18Fruit.h"
#include "games/math/d18/D18GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Fruit spots are offsets from this point: the spot (3.6, -0.15) lies at (3.9, -2.55) before the
// shift for the picture's size.
constexpr engine::Vec3 kCloth{0.3f, -2.4f, 0};
constexpr engine::Vec2 kClothSize{9.2f, 2.4f};
// The centres are 5.2 apart, so the two tap areas of radius 1 do not overlap.
constexpr engine::Vec3 kBags[] = {{-2.4f, 1.6f, 0}, {2.8f, 1.6f, 0}};
constexpr engine::Vec2 kBagSize{2.4f, 2.4f};
constexpr engine::Vec3 kNumberPlace{0, -0.35f, -0.1f};
constexpr float kNumberFontSize = 7;
constexpr engine::Color kNumberColour{0.35f, 0.2f, 0.08f, 1};
// Halfway between the bags, (-2.4 + 2.8) / 2 = 0.2, at their height. The controller replaces the z
// with that of the hand.
constexpr engine::Vec3 kHandTarget{0.2f, 1.6f, 0};
constexpr engine::Vec2 kHandSize{1.3f, 1.3f};
constexpr engine::Vec3 kMascot{5.1f, 3.2f, 0};
constexpr engine::Vec2 kMascotSize{2.3f, 2.3f};
constexpr int kBackdropOrder = -10;
constexpr int kClothOrder = -2;
constexpr int kTextOrder = 2;
constexpr int kHandOrder = 5;
// The mascot's animations by index, with their cycle lengths.
constexpr FigureAnimation kMascotAnimations[] = {
    {"opening", 1.5f}, {"right", 1.2f}, {"idle", 2.0f}, {"wrong", 1.0f}};

} // namespace

std::shared_ptr<engine::GameObject> buildD18Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D18");
    auto* controller = root->addComponent<D18GameController>();
    controller->D18data = templateLevels<D18Level>(params, assets);
    // The large pictures go to the back row and the small ones to the front row. Each list needs
    // at least five, or the controller refuses the level.
    controller->spritesTo = spriteListParam(params, "fruitsLarge", assets);
    controller->spritesBe = spriteListParam(params, "fruitsSmall", assets);
    controller->amthanhRoi = clipParam(params, "fall", assets);

    engine::GameObject* backdrop = root->createChild("BackGround");
    // Behind the cloth and bags at z 0 and the fruits at negative z.
    backdrop->transform().setLocalPosition({0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* cloth = root->createChild("Khan");
    cloth->transform().setLocalPosition(kCloth);
    addSizedSprite(cloth, spriteParam(params, "cloth", assets), kClothSize, kClothOrder);
    controller->khan = cloth;

    const SpritePtr bagPicture = spriteParam(params, "bag", assets);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* bag = root->createChild("Bag" + std::to_string(i + 1));
        bag->transform().setLocalPosition(kBags[i]);
        addSizedSprite(bag, bagPicture, kBagSize);
        bag->addComponent<engine::Animator>();
        // SetupGame() looks this child up by the name "Number" to write the bag's count.
        engine::GameObject* number = bag->createChild("Number");
        number->transform().setLocalPosition(kNumberPlace);
        auto* text = number->addComponent<engine::TextRenderer>();
        text->setFontSize(kNumberFontSize);
        text->setAlignment(engine::TextAlign::Center);
        text->setColor(kNumberColour);
        text->setSortingOrder(kTextOrder);
        // The order matters: bag i shows result[i].
        controller->bags.emplace_back(bag);
    }

    engine::GameObject* templates = root->createChild("Templates");
    // The parent is switched off rather than the fruit, so the model stays out of play while
    // copies placed under the cloth are active.
    templates->setActive(false);
    engine::GameObject* fruit = templates->createChild("Fruit");
    fruit->addComponent<engine::SpriteRenderer>();
    // A starting size; RenderAllFruit() fits the box to the picture each copy receives.
    fruit->addComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    fruit->addComponent<D18Fruit>();
    controller->item = fruit;

    engine::GameObject* hand = root->createChild("Tay");
    addSizedSprite(hand, spriteParam(params, "hand", assets), kHandSize, kHandOrder);
    // Starts hidden because hintShown() reads this very state; a visible hand would count as a
    // running hint.
    hand->setActive(false);
    controller->tay = hand;
    engine::GameObject* target = root->createChild("TayPos");
    target->transform().setLocalPosition(kHandTarget);
    controller->tayPos = target;

    engine::GameObject* mascot = root->createChild("Mascot");
    mascot->transform().setLocalPosition(kMascot);
    auto* skeleton = mascot->addComponent<engine::SkeletonAnimation>();
    // The order of kMascotAnimations sets the indices, and the controller plays animations by
    // index, not by name.
    skeleton->setAnimations(figureClips(engine::findMember(params, "mascot"), kMascotAnimations));
    skeleton->setPlaceholderSize(kMascotSize);
    controller->mascot = skeleton;
    return root;
}

} // namespace kibo

/*
 * Assembles the object tree that the controller plays with, from the sizes and positions below and
 * the pictures, clips and level sets in the parameters. The controller goes on the root first,
 * because each later step fills one of its fields. Each animal appends its places to the
 * controller's list for its balloon kind. The tree holds a single inactive balloon as the model
 * for the level's balloons, whose parts are found by child name, so those names are part of the
 * contract.
 */
#include "games/observation/b46/B46Template.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b46/B46Balloon.h"
#include "games/observation/b46/B46GameController.h"

namespace kibo {
namespace {
// The animals, their pictures, and where their hands and the places above them lie.
constexpr engine::Vec3 kDeerPosition{-3.8f, -2.4f, 0};
constexpr engine::Vec2 kDeerSize{3.6f, 3.6f};
constexpr engine::Vec3 kMousePosition{4.0f, -3.0f, 0};
constexpr engine::Vec2 kMouseSize{2.4f, 2.4f};
constexpr float kDeerHandSpread = 1.2f;
constexpr float kMouseHandSpread = 1.1f;
// The places are 0.9 wide and 0.9 apart, so the two of a hand touch without overlapping sideways.
// Across the deer's hands the inner ones sit at -0.75 and 0.75, which leaves a gap of 0.6; the
// mouse's leave 0.4.
constexpr engine::Vec3 kPlaces[] = {{-0.45f, 1.6f, -0.2f}, {0.45f, 2.1f, -0.2f}};
constexpr engine::Vec2 kPlaceSize{0.9f, 0.9f};
// The balloon: its picture (the big balloon's scale; small ones are set back to 1), collider, knot,
// string width and floating loop around its start.
constexpr engine::Vec2 kBalloonSize{1.0f, 1.25f};
constexpr engine::Vec3 kBigScale{1.3f, 1.3f, 1};
// Lies between the two drawn sizes: a small picture is 1 by 1.25, a big one 1.3 by 1.625.
constexpr engine::Vec2 kColliderSize{1.2f, 1.5f};
// Just above the bottom edge of a big picture (-0.81) and just below that of a small one (-0.63).
constexpr engine::Vec3 kKnot{0, -0.7f, 0};
constexpr float kRopeWidth = 0.04f;
// Offsets from the balloon, given in loop order. They reach 2.5 to the left but 0.6 to the right.
constexpr engine::Vec3 kLoop[] = {{-1.5f, 0.4f, 0}, {-2.5f, -0.3f, 0}, {-0.5f, -0.6f, 0}, {0.6f, 0.3f, 0}};
// The backdrop behind everything.
constexpr engine::Vec3 kBackdropPosition{0, 0, 1};
constexpr engine::Vec2 kBackdropSize{14, 10};
// Sorting orders: the backdrop, the animals behind the places, the balloons in front.
constexpr int kBackdropOrder = 0;
constexpr int kAnimalOrder = 1;
constexpr int kPlaceOrder = 2;
constexpr int kBalloonOrder = 3;
// One below the balloons, so that a string passes behind its balloon.
constexpr int kRopeOrder = 2;

// An animal: picture, skeleton (drawn by the picture: the skeleton has no size of its own), two hands with
// two places each.
engine::SkeletonAnimation* addAnimal(engine::GameObject* root, const char* name, engine::Vec3 at,
                                     engine::Vec2 size, float handSpread, const SpritePtr& picture,
                                     const SpritePtr& place, std::vector<engine::SkeletonClip> clips,
                                     std::vector<engine::Ref<engine::GameObject>>& places) {
    engine::GameObject* animal = root->createChild(name);
    animal->transform().setLocalPosition(at);
    addSizedSprite(animal, picture, size, kAnimalOrder);
    auto* skeleton = animal->addComponent<engine::SkeletonAnimation>();
    skeleton->setAnimations(std::move(clips));
    skeleton->setPlaceholderSize({0, 0});
    for (int h = 0; h < 2; ++h) {
        engine::GameObject* hand = animal->createChild(h == 0 ? "HandL" : "HandR");
        // The hand's height follows the animal's: 0.36 for the deer's 3.6, 0.24 for the mouse's
        // 2.4.
        hand->transform().setLocalPosition({(h == 0 ? -1 : 1) * handSpread, size.y * 0.1f, 0});
        for (int p = 0; p < 2; ++p) {
            engine::GameObject* spot = hand->createChild("Place" + std::to_string(p + 1));
            spot->transform().setLocalPosition(kPlaces[p]);
            addSizedSprite(spot, place, kPlaceSize, kPlaceOrder);
            spot->setActive(false);
            // Appended left hand first, giving four places per animal. That is the most balloons
            // of a kind a level can hold.
            places.emplace_back(spot);
        }
    }
    return skeleton;
}

// The name serves as both the child's name and the clip's parameter key, so changing one changes
// the other.
engine::Ref<engine::AudioSource> voice(engine::GameObject* root, const char* name, const engine::Json& params,
                                       const AssetResolver& assets) {
    auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
    source->setClip(clipParam(params, name, assets));
    return source;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB46Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B46");
    auto* controller = root->addComponent<B46GameController>();
    controller->B46data = templateLevels<B46Level>(params, assets);
    engine::GameObject* backdrop = root->createChild("Background");
    backdrop->transform().setLocalPosition(kBackdropPosition);
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);
    const SpritePtr place = spriteParam(params, "place", assets);
    // Clip order must match the indices documented beside huou and chuot in the controller: the
    // deer starts with idle, the mouse with right. The length of the right clip also sets how long
    // the level's end waits, 1.5 s against 1.2 s.
    controller->huou = addAnimal(root.get(), "Deer", kDeerPosition, kDeerSize, kDeerHandSpread,
                                 spriteParam(params, "deer", assets), place,
                                 {{"idle", 2.0f}, {"wrong", 1.0f}, {"right", 1.5f}}, controller->bongTo);
    controller->chuot = addAnimal(root.get(), "Mouse", kMousePosition, kMouseSize, kMouseHandSpread,
                                  spriteParam(params, "mouse", assets), place,
                                  {{"right", 1.2f}, {"idle", 2.0f}, {"wrong", 1.0f}}, controller->bongNho);

    engine::GameObject* balloon = root->createChild("Balloon");
    balloon->addComponent<engine::BoxCollider>(kColliderSize);
    auto* b = balloon->addComponent<B46Balloon>();
    engine::GameObject* img = balloon->createChild("img");
    // Without a sprite for now: the picture differs from balloon to balloon and is set on each
    // one.
    addSizedSprite(img, nullptr, kBalloonSize, kBalloonOrder);
    img->transform().setLocalScale(kBigScale);
    engine::GameObject* held = balloon->createChild("imgCorrect");
    addSizedSprite(held, nullptr, kBalloonSize, kBalloonOrder);
    held->transform().setLocalScale(kBigScale);
    // Hidden, like the string, until the balloon is held; then this picture replaces "img".
    held->setActive(false);
    engine::GameObject* rope = balloon->createChild("rope");
    auto* line = rope->addComponent<engine::LineRenderer>();
    line->setWidth(kRopeWidth);
    line->setColor(engine::Color{0.35f, 0.3f, 0.3f, 1});
    line->setSortingOrder(kRopeOrder);
    // Two points make the string one straight segment.
    line->setPositionCount(2);
    rope->setActive(false);
    balloon->createChild("nut")->transform().setLocalPosition(kKnot);
    engine::GameObject* loop = balloon->createChild("WayPoints");
    for (size_t i = 0; i < std::size(kLoop); ++i) {
        engine::GameObject* point = loop->createChild("P" + std::to_string(i + 1));
        point->transform().setLocalPosition(kLoop[i]);
        b->wayPoints.emplace_back(point);
    }
    // The model stays switched off; being a child of the root like the balloons in play, it is
    // told apart from them by this.
    balloon->setActive(false);
    controller->balloon = balloon;

    // List order matters: the first three balloons of a kind show the first three pictures in
    // order.
    controller->SpriteBongTo = spriteListParam(params, "bigBalloons", assets);
    controller->SpriteBongNho = spriteListParam(params, "smallBalloons", assets);
    // Held pictures for the small balloons, which need one of the same name. Those of big balloons
    // come from the app's resources under kHeldPicturePath.
    controller->SpriteBong = spriteListParam(params, "heldBalloons", assets);
    controller->huoudung = voice(root.get(), "deerRight", params, assets);
    controller->huousai = voice(root.get(), "deerWrong", params, assets);
    controller->chuotdung = voice(root.get(), "mouseRight", params, assets);
    controller->chuotsai = voice(root.get(), "mouseWrong", params, assets);
    return root;
}

} // namespace kibo

/*
 * Assembles the object tree the controller works on, from fixed layout constants and the pictures,
 * clips and levels found in the parameters. Shelf shoes and loose shoes are created without a
 * picture. The controller's two lists are filled in creation order, so entry i is the object whose
 * name ends in i + 1.
 */
#include "games/observation/b64/B64Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b64/B64Controller.h"
#include "games/observation/b64/B64DragObj.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{19.2f, 10.8f};
constexpr int kBackdropOrder = -10;
// The shelf boards and the pairs standing on them: four on the upper board, three on the lower.
constexpr engine::Vec3 kBoards[] = {{0.6f, 2.15f, 1}, {0.6f, -0.45f, 1}};
constexpr engine::Vec2 kBoardSize{11.6f, 0.4f};
constexpr int kBoardOrder = -1;
// A shoe 1.15 high, centred at y 2.95, reaches down to 2.375, just above the upper board's top at
// 2.15 + 0.2 = 2.35. The lower row keeps the same gap, so move a board and its pairs together.
constexpr engine::Vec3 kPairs[] = {{-3.3f, 2.95f, 0}, {-0.6f, 2.95f, 0}, {2.1f, 2.95f, 0}, {4.8f, 2.95f, 0},
                                   {-2.2f, 0.35f, 0}, {0.6f, 0.35f, 0},  {3.4f, 0.35f, 0}};
// The two shoes of a pair, in the pair's space.
constexpr float kPairHalfGap = 0.58f;
// Shelf and loose shoes are drawn alike.
constexpr engine::Vec2 kShoeSize{1.15f, 1.15f};
constexpr int kShelfShoeOrder = 2;
// The loose places: one row below the shelf.
constexpr int kLoosePlaces = 7;
// Seven places 1.75 apart run from -5.25 to -5.25 + 6 * 1.75 = 5.25, which centres the row on x 0.
// A new count or step needs a new left edge.
constexpr float kLooseLeft = -5.25f;
constexpr float kLooseStep = 1.75f;
constexpr float kLooseY = -3.4f;
constexpr int kLooseOrder = 1;

engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* p = parent->createChild(name);
    p->transform().setLocalPosition(at);
    return p;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB64Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B64");
    auto* controller = root->addComponent<B64Controller>();
    controller->data = templateLevels<B64Level>(params, assets);
    controller->sprites = spriteListParam(params, "shoes", assets);
    controller->playSounds = clipListParam(params, "playSounds", assets);
    engine::GameObject* backdrop = point(root.get(), "BackGround", {0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    const SpritePtr board = spriteParam(params, "shelf", assets);
    for (size_t i = 0; i < std::size(kBoards); ++i)
        addSizedSprite(point(root.get(), "Shelf" + std::to_string(i + 1), kBoards[i]), board, kBoardSize,
                       kBoardOrder);
    engine::GameObject* pairs = root->createChild("Pairs");
    for (size_t i = 0; i < std::size(kPairs); ++i) {
        engine::GameObject* pair = point(pairs, "Pair" + std::to_string(i + 1), kPairs[i]);
        // Left is created before Right, which makes them child 0 and child 1. Their offsets are in
        // the pair's space: the left shoe of Pair1 stands at x -3.3 - 0.58 = -3.88.
        addSizedSprite(point(pair, "Left", {-kPairHalfGap, 0, 0}), nullptr, kShoeSize, kShelfShoeOrder);
        addSizedSprite(point(pair, "Right", {kPairHalfGap, 0, 0}), nullptr, kShoeSize, kShelfShoeOrder);
        controller->ShoesOnTheShelf.emplace_back(pair);
    }
    engine::GameObject* loose = root->createChild("Loose");
    for (int i = 0; i < kLoosePlaces; ++i) {
        engine::GameObject* shoe = point(loose, "Shoe" + std::to_string(i + 1),
                                         {kLooseLeft + static_cast<float>(i) * kLooseStep, kLooseY, 0});
        addSizedSprite(shoe, nullptr, kShoeSize, kLooseOrder);
        shoe->addComponent<engine::BoxCollider>(kShoeSize);
        // The shoe finds its controller through this reference when it is released.
        shoe->addComponent<B64DragObj>()->B64 = root.get();
        controller->ShoesRandom.emplace_back(shoe);
    }
    return root;
}

} // namespace kibo

/*
 * Builds the game's object tree and fills in the controller's references as the objects are made.
 * Pens, spawn places and the duck unit are laid out from the constants below; pictures, clips,
 * timings and swim speed come from the parameters, with a default behind each number. The duck
 * unit is not part of the tree: the pooler holds it and copies it when it starts.
 */
#include "games/observation/b44/B44Template.h"

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b44/B44DuckScript.h"
#include "games/observation/b44/B44GameController.h"
#include "games/observation/b44/B44Swimmer.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// Draw orders keep the backdrop (-10) behind the pens (1) and the ducks (3) in front of them.
constexpr int kBackdropOrder = -10;
// The pens, low on either side, each with four places in two rows.
constexpr engine::Vec3 kPenPlaces[] = {{-4.0f, -3.1f, 0}, {4.0f, -3.1f, 0}};
constexpr engine::Vec2 kPenSize{4.4f, 2.8f};
constexpr engine::Vec3 kDuckPlaces[] = {
    {-1.1f, 0.5f, 0}, {1.1f, 0.5f, 0}, {-1.1f, -0.6f, 0}, {1.1f, -0.6f, 0}};
constexpr int kPenOrder = 1;
// The ducks appear at the right of the field and swim left.
constexpr engine::Vec2 kDefaultPoses[] = {{5.6f, 2.4f}, {5.6f, 1.0f}, {5.6f, -0.4f}};
constexpr engine::Vec2 kDuckSize{1.3f, 1.3f};
constexpr engine::Vec2 kDuckCollider{1.1f, 1.1f};
constexpr int kDuckOrder = 3;
constexpr int kDefaultPoolSize = 6;
constexpr float kDefaultSwimSpeed = 1.2f;

// Entries that are not arrays of at least two values are skipped, and the default places are used
// when nothing is left. For example [[5, 1], [3]] gives the single place (5, 1). A coordinate that
// cannot be read becomes 0.
std::vector<engine::Vec2> posesOf(const engine::Json& params) {
    std::vector<engine::Vec2> out;
    if (const engine::Json* list = engine::findMember(params, "poses"); list && list->is_array())
        for (const engine::Json& p : *list)
            if (p.is_array() && p.size() >= 2)
                out.push_back({engine::asFloat(&p[0]).value_or(0), engine::asFloat(&p[1]).value_or(0)});
    if (out.empty()) out.assign(std::begin(kDefaultPoses), std::end(kDefaultPoses));
    return out;
}

// The swimmer sits on the unit while picture, collider and script sit on its child, so the press
// lands on the child but swimming moves the whole unit.
std::shared_ptr<engine::GameObject> duckUnit(const engine::Json& params, const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> unit = engine::GameObject::makeTemplate("DuckUnit");
    unit->addComponent<B44Swimmer>()->speed = engine::getFloat(params, "swimSpeed", kDefaultSwimSpeed);
    engine::GameObject* duck = unit->createChild("Duck");
    addSizedSprite(duck, spriteParam(params, "duck", assets), kDuckSize, kDuckOrder);
    duck->addComponent<engine::BoxCollider>(kDuckCollider);
    duck->addComponent<B44DuckScript>();
    return unit;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB44Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B44");
    auto* controller = root->addComponent<B44GameController>();
    controller->data = templateLevels<B44Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    const SpritePtr pen = spriteParam(params, "pen", assets);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* container = root->createChild("Pen" + std::to_string(i + 1));
        container->transform().setLocalPosition(kPenPlaces[i]);
        addSizedSprite(container, pen, kPenSize, kPenOrder);
        // The places are the pen's first children, so child index k is place k; other children
        // must not be put before them.
        for (int k = 0; k < B44GameController::kPenPlaces; ++k)
            container->createChild("Place" + std::to_string(k + 1))
                ->transform()
                .setLocalPosition(kDuckPlaces[k]);
        container->setActive(false);
        (i == 0 ? controller->container1 : controller->container2) = container;
    }
    controller->baseContainer = root->createChild("Ducks");

    engine::GameObject* poses = root->createChild("Poses");
    int n = 0;
    for (engine::Vec2 p : posesOf(params)) {
        engine::GameObject* pose = poses->createChild("Pos" + std::to_string(++n));
        pose->transform().setLocalPosition({p.x, p.y, 0});
        controller->poses.emplace_back(pose);
    }

    auto* pooler = root->createChild("Pooler")->addComponent<B44Pooler>();
    // The pooler makes its copies in start(), so the unit and the pool size have to be set while
    // the tree is still being built. A size of 0 makes none in advance, and units then come on
    // demand.
    pooler->objectToPool = duckUnit(params, assets);
    pooler->poolSize = engine::getInt(params, "poolSize", kDefaultPoolSize);
    controller->pooler = pooler;

    // The controller's own initial values are the fallbacks here, so its header stays the one
    // place for these defaults.
    controller->minTimeRandom = engine::getFloat(params, "minTimeRandom", controller->minTimeRandom);
    controller->maxTimeRandom = engine::getFloat(params, "maxTimeRandom", controller->maxTimeRandom);
    controller->clipStart = clipParam(params, "clipStart", assets);
    controller->clipSelectDuck = clipParam(params, "clipSelectDuck", assets);
    controller->clipDuckBack = clipParam(params, "clipDuckBack", assets);
    return root;
}

} // namespace kibo

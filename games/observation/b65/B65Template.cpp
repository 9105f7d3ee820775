#include "games/observation/b65/B65Template.h"

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b65/B65Answer.h"
#include "games/observation/b65/B65GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{19.2f, 10.8f};
constexpr int kBackdropOrder = -10;
// Character counts with a case.
constexpr int kFewestCharacters = 2;
constexpr int kMostCharacters = 4;
// The characters stand in a row, this far apart; their trousers and shirt place in their own space.
constexpr float kCharacterY = -1.7f;
constexpr float kCharacterStep = 3.0f;
// The row's centre, right of the middle (the shirts' row keeps clear of the back button).
constexpr float kRowCentre = 0.75f;
constexpr engine::Vec2 kCharacterSize{2.4f, 4.4f};
constexpr engine::Vec3 kQuanPlace{0, -1.05f, -0.1f};
constexpr engine::Vec2 kQuanSize{1.5f, 1.5f};
// The worn shirt sits on the body under the face, over the top of the trousers.
constexpr engine::Vec3 kAoPlace{0, -0.35f, -0.2f};
constexpr engine::Vec2 kWornShirtSize{1.3f, 1.15f};
constexpr engine::Vec2 kShirtSize{1.7f, 1.5f};
constexpr int kCharacterOrder = 0;
constexpr int kQuanOrder = 2;
constexpr int kAoOrder = 3;
constexpr int kShirtOrder = 4;
// Seconds of the standing loop, the cheer and the idle loop.
constexpr float kStandSeconds = 1.2f;
constexpr float kWinSeconds = 1.0f;
constexpr float kIdleSeconds = 1.6f;
// The shirts rest in a row at the top, this far apart, and start 4 units above it.
constexpr float kShirtRestY = 3.3f;
constexpr float kShirtStep = 2.3f;
constexpr float kShirtStartRise = 4;

// Place i of a row of `count` things `step` apart, centred on the row's centre.
float inRow(int i, int count, float step) {
    return kRowCentre + (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step;
}

engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* p = parent->createChild(name);
    p->transform().setLocalPosition(at);
    return p;
}

void addCharacter(engine::GameObject* zone, int index, int count) {
    engine::GameObject* character =
        point(zone, "Nv" + std::to_string(index + 1), {inRow(index, count, kCharacterStep), kCharacterY, 0});
    auto* skeleton = character->addComponent<engine::SkeletonAnimation>();
    skeleton->setAnimations({{"stand", kStandSeconds}, {"win", kWinSeconds}, {"idle", kIdleSeconds}});
    skeleton->setPlaceholderSize(kCharacterSize);
    skeleton->setSortingOrder(kCharacterOrder);
    addSizedSprite(point(character, "quan", kQuanPlace), nullptr, kQuanSize, kQuanOrder);
    engine::GameObject* ao = point(character, "ao", kAoPlace);
    addSizedSprite(ao, nullptr, kWornShirtSize, kAoOrder);
    ao->setActive(false);
}
} // namespace

std::shared_ptr<engine::GameObject> buildB65Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B65");
    auto* controller = root->addComponent<B65GameController>();
    controller->B65data = templateLevels<B65Level>(params, assets);
    if (const engine::Json* outfits = engine::findMember(params, "outfits"); outfits && outfits->is_array())
        for (const auto& outfit : *outfits)
            controller->levelItems.push_back(
                {spriteParam(outfit, "ao", assets), spriteParam(outfit, "quan", assets)});
    engine::GameObject* backdrop = point(root.get(), "BackGround", {0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* zones = root->createChild("GameZone");
    for (int count = kFewestCharacters; count <= kMostCharacters; ++count) {
        engine::GameObject* zone = zones->createChild("Case" + std::to_string(count));
        for (int i = 0; i < count; ++i)
            addCharacter(zone, i, count);
        engine::GameObject* shirts = zone->createChild("An");
        for (int i = 0; i <= count; ++i) {
            engine::GameObject* shirt =
                point(shirts, "Ao" + std::to_string(i + 1),
                      {inRow(i, count + 1, kShirtStep), kShirtRestY + kShirtStartRise, -1});
            addSizedSprite(shirt, nullptr, kShirtSize, kShirtOrder);
            shirt->addComponent<engine::BoxCollider>(kShirtSize);
            shirt->addComponent<B65Answer>()->controller = controller;
        }
        zone->setActive(false);
    }
    return root;
}

} // namespace kibo

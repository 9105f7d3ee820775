#include "games/memory/a13/A13Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a13/A13GameController.h"
#include "games/memory/a13/A13Item.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{19.2f, 10.8f};
constexpr int kBackdropOrder = -10;
// The places, clear of the back button (top left) and of the column on the right; a placed picture's
// collider (2.56 wide) stays inside the game field.
constexpr engine::Vec3 kPlaces[] = {{-4.6f, 1.4f, 0},  {-1.4f, 3.3f, 0},  {1.7f, 1.5f, 0},
                                    {-4.6f, -2.6f, 0}, {-1.5f, -0.6f, 0}, {1.5f, -3.2f, 0}};
// The places' collider before a picture is put on them (the game sizes it then).
constexpr engine::Vec2 kPlaceCollider{1.4f, 1.4f};
constexpr engine::Vec2 kPictureSize{1.4f, 1.4f};
constexpr int kPictureOrder = 2;
// The column's ends.
constexpr engine::Vec3 kTop{5.0f, 3.6f, 0};
constexpr engine::Vec3 kBottom{5.0f, -3.6f, 0};

engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* p = parent->createChild(name);
    p->transform().setLocalPosition(at);
    return p;
}
} // namespace

std::shared_ptr<engine::GameObject> buildA13Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("A13");
    auto* controller = root->addComponent<A13GameController>();
    controller->A13data = templateLevels<A13Level>(params, assets);
    engine::GameObject* backdrop = point(root.get(), "BackGround", {0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* places = root->createChild("Places");
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        engine::GameObject* place = point(places, "Place" + std::to_string(i + 1), kPlaces[i]);
        addSizedSprite(place, nullptr, kPictureSize, kPictureOrder);
        place->addComponent<engine::BoxCollider>(kPlaceCollider);
        place->addComponent<A13Item>();
        controller->items.emplace_back(place);
    }
    controller->topPos = point(root.get(), "TopPos", kTop);
    controller->botPos = point(root.get(), "BotPos", kBottom);
    controller->sound = root->createChild("JumpSound")->addComponent<engine::AudioSource>();
    controller->sound->setClip(clipParam(params, "jumpSound", assets));
    return root;
}

} // namespace kibo

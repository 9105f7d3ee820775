/*
 * Builds the object tree of the spot-the-differences game from its parameters and fills in the
 * controller's references to the level set, the stars and the flying effect. The stars and the
 * effect start switched off; the controller shows them when a level or a find needs them. It also
 * relies on the order in which they are created here.
 */
#include "games/observation/b32/B32Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b32/B32Controller.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The play area: the game field below the back button's row.
constexpr engine::Vec2 kPlayAreaSize{12.6f, 8.3f};
// With the size above, the area reaches from y = -4.95 to 3.35 and so ends below the stars, whose
// lower edge is at 3.75.
constexpr engine::Vec2 kPlayAreaOffset{0, -0.8f};
constexpr int kBackdropOrder = -10;
// The stars' row along the top, right of the back button.
constexpr float kStarY = 4.2f;
constexpr float kStarSpacing = 1.1f;
constexpr engine::Vec2 kStarSize{0.9f, 0.9f};
constexpr int kStarOrder = 5;
// The number of stars also limits a level: a picture with more spots than this is refused.
constexpr int kDefaultStars = 6;
constexpr engine::Vec2 kEffectSize{0.8f, 0.8f};
constexpr int kEffectOrder = 20;
constexpr float kTrailSeconds = 0.6f;
} // namespace

std::shared_ptr<engine::GameObject> buildB32Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B32");
    auto* controller = root->addComponent<B32Controller>();
    controller->data = templateLevels<B32Level>(params, assets);
    root->addComponent<engine::BoxCollider>(kPlayAreaSize)->setOffset(kPlayAreaOffset);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* stars = root->createChild("Stars");
    const SpritePtr star = spriteParam(params, "star", assets);
    const int count = engine::getInt(params, "starCount", kDefaultStars);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* s = stars->createChild("Star" + std::to_string(i + 1));
        // Centres the row on x = 0 for any count; four stars stand at -1.65, -0.55, 0.55 and 1.65.
        s->transform().setLocalPosition(
            {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kStarSpacing, kStarY, 0});
        addSizedSprite(s, star, kStarSize, kStarOrder);
        s->setActive(false);
        // The order in the list is the order of lighting, here from left to right.
        controller->ngoiSao.emplace_back(s);
    }
    controller->SpCorrect = spriteParam(params, "starLit", assets);

    engine::GameObject* effect = root->createChild("HieuUng");
    // The trail has to be the first child, because the controller turns child 0 along the flight
    // and leaves the spark upright.
    auto* trail = effect->createChild("Trail")->addComponent<engine::ParticleEffect>();
    trail->setDuration(kTrailSeconds);
    trail->setParticleLifetime(kTrailSeconds);
    trail->setSortingOrder(kEffectOrder);
    addSizedSprite(effect->createChild("Spark"), spriteParam(params, "effect", assets), kEffectSize,
                   kEffectOrder);
    effect->setActive(false);
    controller->HieuUng = effect;
    return root;
}

} // namespace kibo

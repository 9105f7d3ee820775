/*
 * Builds the B40 object tree from the bundle's parameters and connects its parts to the
 * controller. Each pass of the jar loop makes a place and a jar with its picture, label, collider
 * and B40Jar, then adds the jar to the controller's list. The effects, the opened jar's picture
 * and the appear sounds are handed over afterwards. Object names matter here, because the
 * controller and the jars look several of these children up by name at run time.
 */
#include "games/observation/b40/B40Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b40/B40GameController.h"
#include "games/observation/b40/B40Jar.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
constexpr float kPlaceY = -0.6f;
// A jar 3 units high at y 7.5 reaches down to 6, clear of the backdrop's top edge at 5, so it is
// out of the picture until it jumps.
constexpr float kStartY = 7.5f;
// One x for each jar; the loop below reads kJars entries, so a larger kJars needs more places
// here. Steps of 3 between jars 2.4 wide leave gaps of 0.6.
constexpr float kPlaceXs[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr engine::Vec2 kJarSize{2.4f, 3.0f};
constexpr engine::Vec2 kLabelSize{1.3f, 1.3f};
constexpr engine::Vec3 kLabelPlace{0, -0.35f, 0};
constexpr int kJarOrder = 2;
constexpr int kLabelOrder = 3;
constexpr int kEffectOrder = 10;
// Effects lie in front of the jars.
constexpr float kEffectZ = -1.0f;
constexpr float kPoofSeconds = 0.5f;
constexpr float kVirusSeconds = 1.2f;

engine::GameObject* addEffect(engine::GameObject* parent, const char* name, float seconds) {
    engine::GameObject* obj = parent->createChild(name);
    obj->transform().setLocalPosition({0, 0, kEffectZ});
    auto* effect = obj->addComponent<engine::ParticleEffect>();
    // The effects must wait for B40Jar::Correct to play them, not start when the tree becomes
    // active.
    effect->setPlayOnEnable(false);
    effect->setDuration(seconds);
    effect->setParticleLifetime(seconds);
    effect->setSortingOrder(kEffectOrder);
    return obj;
}
} // namespace

std::shared_ptr<engine::GameObject> buildB40Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B40");
    auto* controller = root->addComponent<B40GameController>();
    controller->B40data = templateLevels<B40Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* zone = root->createChild("GameZone");
    const SpritePtr jarPicture = spriteParam(params, "jar", assets);
    for (int i = 0; i < B40GameController::kJars; ++i) {
        // Names count from 1 while the index counts from 0; SetupLevel pairs "Jar1" with "pos1" by
        // the same number.
        const std::string n = std::to_string(i + 1);
        zone->createChild("pos" + n)->transform().setLocalPosition({kPlaceXs[i], kPlaceY, 0});
        engine::GameObject* jar = zone->createChild("Jar" + n);
        jar->transform().setLocalPosition({kPlaceXs[i], kStartY, 0});
        engine::GameObject* bg = jar->createChild("bg");
        addSizedSprite(bg, jarPicture, kJarSize, kJarOrder);
        engine::GameObject* label = bg->createChild("nhan");
        label->transform().setLocalPosition(kLabelPlace);
        // No picture yet: Solve puts the level's label here once the library has answered.
        addSizedSprite(label, nullptr, kLabelSize, kLabelOrder);
        jar->addComponent<engine::BoxCollider>(kJarSize);
        jar->addComponent<B40Jar>()->controller = controller;
        controller->jars.emplace_back(jar);
    }
    controller->poof = addEffect(zone, "poof", kPoofSeconds);
    controller->virus = addEffect(zone, "virus", kVirusSeconds);
    controller->correctImg = spriteParam(params, "jarOpen", assets);
    controller->clips = clipListParam(params, "appearSounds", assets);
    controller->xuatHien = root->createChild("AppearSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

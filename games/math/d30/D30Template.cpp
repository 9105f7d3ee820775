/*
 * Assembles the D30 object tree from the template parameters and wires the controller to it. The
 * figure templates and the sparkle sit under one zone object, so the places given to figures and
 * the point where a pair meets share one coordinate space. The figure templates stay inactive: the
 * controller finds them by shape name, clones them and activates the clones. The appear output
 * gets no clip here, because the controller draws one when it builds a level.
 */
#include "games/math/d30/D30Template.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "framework/games/NamedAssets.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d30/D30GameController.h"
#include "games/math/d30/D30Item.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec3 kZonePlace{0, -0.4f, 0};
constexpr float kFigureSize = 1.8f;
constexpr float kFaceSize = 0.9f;
// Body and face cycles differ, so the two fall back into step only every 4.8 s.
constexpr float kBodyCycle = 1.6f;
constexpr float kFaceCycle = 2.4f;
// Four columns of three rows, and of two rows for the larger figures.
constexpr float kColumns1[] = {-4.8f, -1.6f, 1.6f, 4.8f};
// Rows 2.6 apart and columns 3.2 apart leave gaps of 0.8 and 1.4 between figures of size 1.8.
constexpr float kRows1[] = {2.6f, 0, -2.6f};
constexpr float kColumns2[] = {-4.65f, -1.55f, 1.55f, 4.65f};
// These figures are shown at 1.5 times 1.8, which is 2.7. Columns 3.1 apart leave 0.4 between
// them, and rows 3.7 apart leave 1.0.
constexpr float kRows2[] = {1.7f, -2.0f};
// The face is drawn over its body, and the sparkle over both.
constexpr int kBackdropOrder = -10;
constexpr int kBodyOrder = 2;
constexpr int kFaceOrder = 3;
constexpr int kSparkleOrder = 8;
constexpr float kSparkleSeconds = 1;
} // namespace

std::shared_ptr<engine::GameObject> buildD30Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D30");
    auto* controller = root->addComponent<D30GameController>();
    controller->D30data = templateLevels<D30Level>(params, assets);
    controller->xuathiens = clipListParam(params, "appearSounds", assets);
    controller->SoundVis = namedClipListParam(params, "namesVi", assets);
    controller->SoundEngs = namedClipListParam(params, "namesEng", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* zone = root->createChild("GameZone");
    // Places are relative to this point: the top row at 2.6 ends up at 2.2 under the root.
    zone->transform().setLocalPosition(kZonePlace);
    if (const engine::Json* figures = engine::findMember(params, "figures"); figures && figures->is_array())
        for (const engine::Json& spec : *figures) {
            const std::string name = engine::getText(spec, "name");
            // Templates are looked up by name, so a nameless entry is dropped and the first of two
            // equal names stands.
            if (name.empty() || zone->findChild(name)) continue;
            engine::GameObject* figure = zone->createChild(name);
            auto* body = figure->addComponent<engine::SkeletonAnimation>();
            body->setAnimations({{"idle", kBodyCycle, engine::getTexts(spec, "frames")}});
            body->setPlaceholderSize({kFigureSize, kFigureSize});
            body->setSortingOrder(kBodyOrder);
            engine::GameObject* faceObj = figure->createChild("face");
            auto* face = faceObj->addComponent<engine::SkeletonAnimation>();
            face->setAnimations({{"blink", kFaceCycle, engine::getTexts(spec, "face")}});
            face->setPlaceholderSize({kFaceSize, kFaceSize});
            face->setSortingOrder(kFaceOrder);
            figure->addComponent<engine::BoxCollider>(engine::Vec2{kFigureSize, kFigureSize});
            // build() uses the clone's D30Item without testing for it, so each figure template has
            // to carry one.
            figure->addComponent<D30Item>();
            figure->setActive(false);
        }
    for (float y : kRows1)
        for (float x : kColumns1)
            controller->spawnPos1.push_back({x, y, 0});
    for (float y : kRows2)
        for (float x : kColumns2)
            controller->spawnPos2.push_back({x, y, 0});

    engine::GameObject* sparkle = zone->createChild("Sparkle");
    auto* effect = sparkle->addComponent<engine::ParticleEffect>();
    // One sparkle serves every pair: Correct() moves it to the meeting point and plays it there.
    effect->setPlayOnEnable(false);
    effect->setDuration(kSparkleSeconds);
    effect->setParticleLifetime(kSparkleSeconds);
    effect->setSortingOrder(kSparkleOrder);
    controller->partiSys = sparkle;

    controller->xuatHien = root->createChild("Appear")->addComponent<engine::AudioSource>();
    auto* click = root->createChild("Click")->addComponent<engine::AudioSource>();
    click->setClip(clipParam(params, "click", assets));
    controller->amClick = click;
    return root;
}

} // namespace kibo

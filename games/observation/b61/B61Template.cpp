/*
 * Builds the bush game's object tree in code: the hiding place with its animal and two bushes, the
 * row of three answers and the two sound outputs. The controller is made first, so that the bushes
 * can be linked to it here; the answers get their link later, in Solve. The names given here
 * matter, since the controller finds the backdrop, the animal, the bushes and their places by
 * name.
 */
#include "games/observation/b61/B61Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/RingAnswerRow.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/observation/b61/B61Answer.h"
#include "games/observation/b61/B61Bush.h"
#include "games/observation/b61/B61GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The hiding place: the animal behind two overlapping bushes that hide all of it (the bush picture's
// leaves fill its lower three quarters), and where the bushes go when it is found.
constexpr engine::Vec3 kHidingPlace{0, 2.0f, 0};
constexpr engine::Vec3 kAnimalPlace{0, -0.1f, 0};
constexpr engine::Vec2 kAnimalSize{1.6f, 1.6f};
// Two bushes at x -0.5 and 0.5 cover -1.7 to 1.7, and the animal spans -0.8 to 0.8. The leaves
// reach from -1.2 up to 0.75 and the animal's top is at 0.7, so a larger animal would show.
constexpr engine::Vec2 kBushSize{2.4f, 2.6f};
constexpr float kBushTapRadius = 1.1f;
constexpr engine::Vec3 kBushes[] = {{-0.5f, 0.1f, -0.5f}, {0.5f, 0.1f, -0.5f}};
// Each bush slides 2.9 outwards; its inner edge then stands at 2.2, well clear of the animal.
constexpr engine::Vec3 kBushPlaces[] = {{-3.4f, 0.1f, -0.5f}, {3.4f, 0.1f, -0.5f}};
constexpr int kBackdropOrder = -10;
constexpr int kAnimalOrder = 1;
constexpr int kBushOrder = 2;
// The answers' row; each takes taps within its ring's circle.
const RingAnswerRow kAnswerRow{.position = {0, -2.7f, 0},
                               .places = {{-4.0f, 0}, {0, 0}, {4.0f, 0}},
                               .tapRadius = 0.95f,
                               .ringRadius = 0.95f,
                               .ringOrder = 2,
                               .pictureSize = {1.4f, 1.4f},
                               .pictureOrder = kAnimalOrder};
} // namespace

std::shared_ptr<engine::GameObject> buildB61Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("B61");
    auto* controller = root->addComponent<B61GameController>();
    controller->B61data = templateLevels<B61Level>(params, assets);
    controller->background = spriteListParam(params, "backgrounds", assets);
    addSizedSprite(root->createChild("BackGround"), nullptr, kBackdropSize, kBackdropOrder);

    engine::GameObject* tv = root->createChild("TV");
    tv->transform().setLocalPosition(kHidingPlace);
    engine::GameObject* animal = tv->createChild("Ani");
    animal->transform().setLocalPosition(kAnimalPlace);
    // No sprite yet: Solve puts in the right animal's picture.
    addSizedSprite(animal, nullptr, kAnimalSize, kAnimalOrder);
    const SpritePtr bushPicture = spriteParam(params, "bush", assets);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* bush = tv->createChild("Bush" + std::to_string(i + 1));
        bush->transform().setLocalPosition(kBushes[i]);
        addSizedSprite(bush, bushPicture, kBushSize, kBushOrder);
        bush->addComponent<engine::CircleCollider>(kBushTapRadius);
        bush->addComponent<B61Bush>()->controller = controller;
        // The place is a sibling of the bush and not its child, so it stays put while the bush
        // moves towards it.
        tv->createChild("JumpPos" + std::to_string(i + 1))->transform().setLocalPosition(kBushPlaces[i]);
    }
    controller->TV = tv;

    // Added in row order. The controller later shuffles this list only; the answers keep their
    // names and places.
    for (engine::GameObject* answer : addRingAnswerRow<B61Answer>(*root, kAnswerRow))
        controller->answers.emplace_back(answer);

    auto* rustle = root->createChild("BushSound")->addComponent<engine::AudioSource>();
    // The rustle keeps this one clip, while the animal output is given its clip at each play.
    rustle->setClip(clipParam(params, "rustle", assets));
    controller->bushSound = rustle;
    controller->animalSound = root->createChild("AnimalSound")->addComponent<engine::AudioSource>();
    return root;
}

} // namespace kibo

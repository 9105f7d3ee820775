/*
 * Builds the object tree that the controller and the wagons work on. The controller is added to
 * the root first, so that the train, the wagon pool and the clips can be handed to it as they are
 * made. Other objects are found by name at run time: "Pos", "sPos", "GameZone", "head", "img",
 * "Num", "txt" and "w" must match the lookups in D42GameController. Wagons are built inactive and
 * without numbers; SetupLevel fills, seats and shows those a level needs.
 */
#include "games/math/d42/D42Template.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d42/D42GameController.h"
#include "games/math/d42/D42Toa.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kPlaces = 5;
// Enough for the largest record that SetupGameData accepts: five fixed wagons and five options.
constexpr int kWagons = 10;
// The train stands above the loose wagons; its places are this far apart, the engine in front (left).
constexpr engine::Vec3 kTrainPlace{0.9f, 1.4f, 0};
// A wagon is 1.9 wide, so neighbours in the train stand 0.15 apart. The pitch is also more than
// twice the fit distance of 0.5, so a release is near one place at most.
constexpr float kPlacePitch = 2.05f;
constexpr float kHeadY = 0.25f;
constexpr engine::Vec2 kHeadSize{2.0f, 2.2f};
// The engine's wheels stand over the wheels of its picture.
constexpr engine::Vec2 kWheelSize{0.4f, 0.4f};
constexpr engine::Vec3 kWheelPlaces[] = {{0.2f, -0.78f, 0}, {0.62f, -0.78f, 0}};
constexpr float kLooseY = -2.4f;
constexpr float kLoosePitch = 2.3f;
// A wagon: its body, the number plate on it, its wheels below.
constexpr engine::Vec2 kWagonSize{1.9f, 1.3f};
constexpr engine::Vec2 kPlateSize{1.0f, 0.8f};
constexpr engine::Vec3 kPlatePlace{0, 0.1f, 0};
constexpr engine::Vec2 kWagonWheelsSize{1.6f, 0.5f};
constexpr engine::Vec3 kWagonWheelsPlace{0, -0.75f, 0};
constexpr float kNumberFontSize = 7.0f;
constexpr engine::Color kNumberColour{0.2f, 0.2f, 0.25f, 1};
// Sorting orders, back to front.
constexpr int kBackdropOrder = -10;
constexpr int kWheelOrder = 1;
// In front of the engine's body (2), whereas a wagon's wheels (1) lie behind its body.
constexpr int kEngineWheelOrder = 3;
constexpr int kBodyOrder = 2;
constexpr int kPlateOrder = 3;
constexpr int kTextOrder = 4;
} // namespace

std::shared_ptr<engine::GameObject> buildD42Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D42");
    auto* controller = root->addComponent<D42GameController>();
    controller->D42data = templateLevels<D42Level>(params, assets);
    addSizedSprite(root->createChild("Background"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* train = root->createChild("Train");
    train->transform().setLocalPosition(kTrainPlace);
    // Centres the row on the train's origin: -(5 - 1) / 2 * 2.05 = -4.1, so the places stand at
    // -4.1, -2.05, 0, 2.05 and 4.1.
    const float first = -(kPlaces - 1) / 2.0f * kPlacePitch;
    for (int i = 0; i < kPlaces; ++i)
        train->createChild("Pos" + std::to_string(i + 1))
            ->transform()
            .setLocalPosition({first + i * kPlacePitch, 0, 0});
    engine::GameObject* head = train->createChild("head");
    // Slightly more than one pitch ahead of the first place: -4.1 - 2.1525 = -6.2525 within the
    // train.
    head->transform().setLocalPosition({first - kPlacePitch * 1.05f, kHeadY, 0});
    addSizedSprite(head->createChild("img"), spriteParam(params, "engine", assets), kHeadSize, kBodyOrder);
    const SpritePtr wheel = spriteParam(params, "wheel", assets);
    for (int w = 0; w < 2; ++w) {
        engine::GameObject* obj = head->createChild("wheel" + std::to_string(w + 1));
        obj->transform().setLocalPosition(kWheelPlaces[w]);
        addSizedSprite(obj, wheel, kWheelSize, kEngineWheelOrder);
    }
    controller->train = train;

    const SpritePtr wagonPicture = spriteParam(params, "wagon", assets);
    const SpritePtr plate = spriteParam(params, "plate", assets);
    const SpritePtr wagonWheels = spriteParam(params, "wagonWheels", assets);
    for (int i = 0; i < kWagons; ++i) {
        engine::GameObject* wagon = root->createChild("Toa" + std::to_string(i + 1));
        addSizedSprite(wagon, wagonPicture, kWagonSize, kBodyOrder);
        engine::GameObject* num = wagon->createChild("Num");
        num->transform().setLocalPosition(kPlatePlace);
        // Zero width and height hide the plate and the text under it until SetupLevel sets or
        // grows the scale to 1.
        num->transform().setLocalScale({0, 0, 1});
        addSizedSprite(num, plate, kPlateSize, kPlateOrder);
        auto* text = num->createChild("txt")->addComponent<engine::TextRenderer>();
        text->setFontSize(kNumberFontSize);
        text->setAlignment(engine::TextAlign::Center);
        text->setVerticalAlignment(engine::TextVerticalAlign::Middle);
        text->setColor(kNumberColour);
        text->setSortingOrder(kTextOrder);
        engine::GameObject* wheels = wagon->createChild("w");
        wheels->transform().setLocalPosition(kWagonWheelsPlace);
        addSizedSprite(wheels, wagonWheels, kWagonWheelsSize, kWheelOrder);
        // The press area is the size of the wagon's body; the wheels reach below it. D42Toa
        // switches this collider off once the wagon is placed.
        wagon->addComponent<engine::BoxCollider>(kWagonSize);
        // The wagon needs the controller for the lock and the place test; without it acceptsPress
        // refuses.
        wagon->addComponent<D42Toa>()->controller = controller;
        wagon->setActive(false);
        controller->toas.emplace_back(wagon);
    }

    engine::GameObject* zone = root->createChild("GameZone");
    // Centred like the train's row but wider spaced: -4.6, -2.3, 0, 2.3 and 4.6.
    const float looseFirst = -(kPlaces - 1) / 2.0f * kLoosePitch;
    for (int i = 0; i < kPlaces; ++i)
        zone->createChild("sPos" + std::to_string(i + 1))
            ->transform()
            .setLocalPosition({looseFirst + i * kLoosePitch, kLooseY, 0});

    controller->tauChay = clipParam(params, "departure", assets);
    controller->XuatHien = clipListParam(params, "appearSounds", assets);
    return root;
}

} // namespace kibo

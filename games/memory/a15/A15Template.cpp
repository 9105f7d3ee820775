/*
 * Builds the A15 object tree from the template parameters and returns its root. The controller is
 * made first because the tap components on the large picture and the slots need a reference to it.
 * In turn it receives the large picture, the slots and the two sounds. The pictures are left empty
 * here, since they are chosen when a level is set up.
 */
#include "games/memory/a15/A15Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a15/A15Answer.h"
#include "games/memory/a15/A15GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{19.2f, 10.8f};
constexpr int kBackdropOrder = -10;
// The large picture, left of the middle, and the four slots in two rows on the right.
constexpr engine::Vec3 kLevelImgPlace{-3.5f, -0.4f, 0};
constexpr engine::Vec2 kLevelImgSize{5.0f, 5.0f};
// Slots 2.9 wide and 3.2 apart leave 0.3 between columns; the rows are 3.6 apart and leave 0.7.
constexpr engine::Vec3 kSlots[] = {{1.5f, 1.8f, 0}, {4.7f, 1.8f, 0}, {1.5f, -1.8f, 0}, {4.7f, -1.8f, 0}};
constexpr engine::Vec2 kSlotSize{2.9f, 2.9f};
// The slot's picture is drawn at this size, shown at the game's pop-up scale.
constexpr engine::Vec2 kSlotPictureSize{4.0f, 4.0f};
constexpr int kSlotOrder = 0;
constexpr int kPictureOrder = 1;

engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* p = parent->createChild(name);
    p->transform().setLocalPosition(at);
    return p;
}
} // namespace

std::shared_ptr<engine::GameObject> buildA15Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("A15");
    auto* controller = root->addComponent<A15GameController>();
    controller->A15data = templateLevels<A15Level>(params, assets);
    engine::GameObject* backdrop = point(root.get(), "BackGround", {0, 0, 5});
    addSizedSprite(backdrop, spriteParam(params, "background", assets), kBackdropSize, kBackdropOrder);

    engine::GameObject* picture = point(root.get(), "LevelImg", kLevelImgPlace);
    // It gets no collider here, so it cannot be tapped until the controller adds one after the
    // first fade to black.
    addSizedSprite(picture, nullptr, kLevelImgSize, kPictureOrder);
    picture->addComponent<A15ItemWatch>()->controller = controller;
    controller->levelImg = picture;

    engine::GameObject* answers = root->createChild("Answers");
    const SpritePtr slotPicture = spriteParam(params, "slot", assets);
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        engine::GameObject* slot = point(answers, "Answer" + std::to_string(i + 1), kSlots[i]);
        addSizedSprite(slot, slotPicture, kSlotSize, kSlotOrder);
        // The collider belongs to the slot and not to "img", so the tap area keeps its size while
        // the picture grows from nothing.
        slot->addComponent<engine::BoxCollider>(kSlotSize);
        slot->addComponent<A15Answer>()->controller = controller;
        engine::GameObject* img = point(slot, "img", {0, 0, -0.1f});
        addSizedSprite(img, nullptr, kSlotPictureSize, kPictureOrder);
        // Invisible until the pop-up brings it to 0.6, where 4.0 * 0.6 = 2.4 fits inside the 2.9
        // slot.
        img->transform().setLocalScale({0, 0, 1});
        // The order here is the order of the pop-ups: top row from left to right, then the bottom
        // row.
        controller->answers.emplace_back(slot);
    }
    controller->hien = root->createChild("Hien")->addComponent<engine::AudioSource>();
    controller->hien->setClip(clipParam(params, "hien", assets));
    controller->an = root->createChild("An")->addComponent<engine::AudioSource>();
    controller->an->setClip(clipParam(params, "an", assets));
    return root;
}

} // namespace kibo

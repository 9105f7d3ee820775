/*
 * Builds the A14 object tree from the template parameters and returns its root. The controller
 * goes on the root first, and the chest, lids, points, frames, picture and sounds are then stored
 * in its fields as they are made. Layout comes from the constants here, while sprites, clips and
 * level sets come from the parameters. Objects that belong to a later moment of play are built
 * here too but start switched off.
 */
#include "games/memory/a14/A14Template.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/memory/a14/A14Answer.h"
#include "games/memory/a14/A14GameController.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr int kBackdropOrder = -10;
// The chest, its lid (in the chest's space) and where it slides to (off the picture, to the right).
constexpr engine::Vec3 kChestPosition{0, -2.0f, 0};
constexpr engine::Vec2 kChestSize{4.4f, 3.0f};
constexpr engine::Vec3 kLidPosition{0, 2.2f, 0};
constexpr engine::Vec2 kLidSize{4.6f, 1.6f};
// With a backdrop 18 wide, the visible edge is at x 9. The chest's left edge stops at 13 - 2.2 =
// 10.8, so chest and lid are both out of sight.
constexpr engine::Vec3 kChestTarget{13, -2.0f, 0};
// The first row's ends and the point in the chest.
constexpr engine::Vec3 kRowStart{-4.2f, 2.6f, 0};
constexpr engine::Vec3 kRowEnd{4.2f, 2.6f, 0};
constexpr engine::Vec3 kInChest{0, -1.8f, 0};
// The frames, and in each frame's space where pictures come out and the ends of their row.
constexpr engine::Vec3 kFramePositions[] = {{-3.25f, -0.6f, 0}, {3.25f, -0.6f, 0}};
constexpr engine::Vec2 kFrameSize{6.1f, 3.2f};
constexpr engine::Vec3 kFrameSpawn{2.6f, 0, 0};
constexpr engine::Vec3 kFrameRowRight{1.9f, 0, 0};
constexpr engine::Vec3 kFrameRowLeft{-1.9f, 0, 0};
// At full scale, three pictures at x 1.9, 0 and -1.9 leave gaps of 0.2 and reach 1.9 + 0.85 =
// 2.75, inside the frame's half width of 3.05.
constexpr engine::Vec2 kPictureSize{1.7f, 1.7f};
constexpr int kFrameOrder = 0;
constexpr int kPictureOrder = 2;
// Above the pictures, so one that has flown in is drawn behind the chest.
constexpr int kChestOrder = 3;
constexpr int kLidOrder = 4;

// The position is in the parent's space, so the same helper places points under the root and under
// a frame.
engine::GameObject* point(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* p = parent->createChild(name);
    p->transform().setLocalPosition(at);
    return p;
}
} // namespace

std::shared_ptr<engine::GameObject> buildA14Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("A14");
    auto* controller = root->addComponent<A14GameController>();
    controller->A14data = templateLevels<A14Level>(params, assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* chest = point(root.get(), "Chest", kChestPosition);
    addSizedSprite(chest, spriteParam(params, "chest", assets), kChestSize, kChestOrder);
    const std::vector<SpritePtr> lids = spriteListParam(params, "lids", assets);
    for (size_t i = 0; i < lids.size(); ++i) {
        engine::GameObject* lid = point(chest, "Lid" + std::to_string(i + 1), kLidPosition);
        addSizedSprite(lid, lids[i], kLidSize, kLidOrder);
        // Only the last lid starts on: of four, i = 3 gives 4 == 4. The chest therefore starts
        // open and is closed by stepping back through the list.
        lid->setActive(i + 1 == lids.size());
        controller->napHom.emplace_back(lid);
    }
    controller->homruong = chest;
    // A child of the root and not of the chest, so it stays still while the chest moves towards
    // it.
    controller->homPos = point(root.get(), "ChestTarget", kChestTarget);
    controller->spawnPoint1 = {point(root.get(), "SpawnPoint1", kRowStart),
                               point(root.get(), "SpawnPoint2", kRowEnd),
                               point(root.get(), "SpawnPoint3", kInChest)};

    const SpritePtr frameSprite = spriteParam(params, "frame", assets);
    for (size_t i = 0; i < std::size(kFramePositions); ++i) {
        engine::GameObject* frame = point(root.get(), "Khung" + std::to_string(i + 1), kFramePositions[i]);
        addSizedSprite(frame, frameSprite, kFrameSize, kFrameOrder);
        // The collider matches the frame's sprite, so the whole frame takes the tap.
        frame->addComponent<engine::BoxCollider>(kFrameSize);
        frame->addComponent<A14Answer>();
        point(frame, "SpawnPoint", kFrameSpawn);
        point(frame, "Moving1", kFrameRowRight);
        point(frame, "Moving2", kFrameRowLeft);
        frame->setActive(false);
        controller->khungAnswers.emplace_back(frame);
    }

    engine::GameObject* picture = root->createChild("Picture");
    // No sprite yet: the pictures differ from level to level, so only size and order are fixed
    // here.
    addSizedSprite(picture, nullptr, kPictureSize, kPictureOrder);
    picture->setActive(false);
    controller->templateObject = picture;

    controller->bayvao = root->createChild("FlyIn")->addComponent<engine::AudioSource>();
    controller->bayvao->setClip(clipParam(params, "flyIn", assets));
    controller->banra = root->createChild("SlideOut")->addComponent<engine::AudioSource>();
    controller->banra->setClip(clipParam(params, "slideOut", assets));
    return root;
}

} // namespace kibo

/*
 * Builds D24's object tree from code, with the pictures and clips that the parameters name. The
 * controller is added to the root first, because the floes need its address. Floes, character, win
 * point and sound outputs are then created in turn, and the controller's own fields are pointed at
 * them as they come into being. Floe pictures and digits stay empty here. The controller receives
 * the picture lists from which a level's board can be dressed.
 */
#include "games/math/d24/D24Template.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d24/D24GameController.h"
#include "games/math/d24/D24Path.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
// The grid: the upper left floe's centre and the steps between columns and rows.
constexpr engine::Vec3 kFirstFloe{-2.2f, 2.9f, 0};
// With five columns and four rows the last floe's centre is at x = -2.2 + 4 * 1.65 = 4.4 and y =
// 2.9 - 3 * 1.6 = -1.9. Both steps exceed the floe size, so neighbouring colliders leave gaps of
// 0.15 and 0.45 and one tap cannot hit two floes.
constexpr float kColumnStep = 1.65f;
constexpr float kRowStep = -1.6f;
constexpr engine::Vec2 kFloeSize{1.5f, 1.15f};
// The floe's number lies a little above its centre; its pictures are drawn at their own size, doubled.
constexpr engine::Vec3 kNumPlace{0, 0.05f, 0};
constexpr float kNumScale = 1.6f;
// The character beside the start corner, and where it ends, beside the goal corner.
constexpr engine::Vec3 kCharacter{-3.9f, 3.0f, -1};
constexpr engine::Vec2 kCharacterSize{1.2f, 1.5f};
constexpr engine::Vec3 kWinPoint{5.6f, -3.4f, -1};
// The instructor board: its number starts here and slides 3.4 to the left into the panel.
constexpr engine::Vec3 kInstructor{-1.0f, -3.2f, 0};
constexpr engine::Vec3 kPanelPlace{-3.55f, 0, 0};
constexpr engine::Vec2 kPanelSize{3.0f, 2.0f};
constexpr float kBoardNumberScale = 0.7f;
// Animations of each view: greet, hop, idle.
constexpr float kGreetSeconds = 1.2f;
constexpr float kHopSeconds = 0.8f;
constexpr float kIdleSeconds = 1.0f;
constexpr const char* kViews[] = {"AniFront", "AniBack", "AniUp", "AniDown"};
// Sorting orders from back to front: a number must stay above its floe and the instructor's panel,
// and the character above them all.
constexpr int kBackdropOrder = -10;
constexpr int kPanelOrder = -2;
constexpr int kFloeOrder = 0;
constexpr int kNumberOrder = 1;
constexpr int kCharacterOrder = 5;

// Unlike the sized sprites, no size is set, so the object's scale alone decides how large the
// picture appears. A null sprite is passed for pictures that are chosen later.
engine::SpriteRenderer* addNaturalSprite(engine::GameObject* obj, SpritePtr sprite, int order) {
    auto* r = obj->addComponent<engine::SpriteRenderer>();
    r->setSprite(std::move(sprite));
    r->setSortingOrder(order);
    return r;
}
} // namespace

std::shared_ptr<engine::GameObject> buildD24Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D24");
    auto* controller = root->addComponent<D24GameController>();
    controller->D24data = templateLevels<D24Level>(params, assets);
    controller->ices = spriteListParam(params, "ices", assets);
    controller->inNumImgs = spriteListParam(params, "boardNumbers", assets);
    controller->iceNumImgs = spriteListParam(params, "floeNumbers", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    int k = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // The counter k moves on only after this skip, so names have no gaps: the top row
            // holds Ice1 to Ice4 and the second row starts with Ice5.
            if ((r == 0 && c == 4) || (r == 3 && c == 0)) continue;
            engine::GameObject* floe = root->createChild("Ice" + std::to_string(++k));
            floe->transform().setLocalPosition({kFirstFloe.x + kColumnStep * static_cast<float>(c),
                                                kFirstFloe.y + kRowStep * static_cast<float>(r), 0});
            addNaturalSprite(floe->createChild("icePic"), nullptr, kFloeOrder);
            floe->createChild("Mask")->addComponent<engine::SpriteMask>();
            engine::GameObject* num = floe->createChild("num");
            num->transform().setLocalPosition(kNumPlace);
            num->transform().setLocalScale({kNumScale, kNumScale, 1});
            // The number is drawn only where its floe's "Mask" covers it, so digits cannot spill
            // over the edge of the floe. The mask therefore needs a picture before a number can
            // show.
            addNaturalSprite(num, nullptr, kNumberOrder)
                ->setMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
            floe->addComponent<engine::BoxCollider>(kFloeSize)->setEnabled(false);
            floe->addComponent<D24Path>()->controller = controller;
            controller->matrixPaths.emplace_back(floe);
        }

    engine::GameObject* character = root->createChild("AniList");
    character->transform().setLocalPosition(kCharacter);
    for (const char* name : kViews) {
        engine::GameObject* view = character->createChild(name);
        auto* skeleton = view->addComponent<engine::SkeletonAnimation>();
        // Animations are addressed by their place in this list, so the order must be the same for
        // the four views.
        skeleton->setAnimations({{"greet", kGreetSeconds}, {"hop", kHopSeconds}, {"idle", kIdleSeconds}});
        skeleton->setPlaceholderSize(kCharacterSize);
        skeleton->setSortingOrder(kCharacterOrder);
        // The comparison is made on a std::string because comparing two char pointers would
        // compare addresses, not text.
        const bool front = std::string(name) == "AniFront";
        view->setActive(front);
        if (front) controller->ani = skeleton;
    }
    controller->aniList = character;

    engine::GameObject* zone = root->createChild("GameZone");
    engine::GameObject* instructor = zone->createChild("instructor");
    // The panel's centre lies at x = -1.0 - 3.55 = -4.55. The board's number starts at -1.0 and
    // ends its slide at -4.4, within the panel's width of 3.
    instructor->transform().setLocalPosition(kInstructor);
    engine::GameObject* panel = instructor->createChild("Panel");
    panel->transform().setLocalPosition(kPanelPlace);
    addSizedSprite(panel, spriteParam(params, "instructor", assets), kPanelSize, kPanelOrder);
    engine::GameObject* board = instructor->createChild("Num");
    board->transform().setLocalScale({kBoardNumberScale, kBoardNumberScale, 1});
    addNaturalSprite(board, nullptr, kNumberOrder);
    addNaturalSprite(zone->createChild("WinPos"), nullptr, kNumberOrder);

    engine::GameObject* winPoint = root->createChild("WinPoint");
    winPoint->transform().setLocalPosition(kWinPoint);
    controller->winPos = winPoint;

    const auto output = [&](const char* name, const char* clip) {
        auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
        source->setClip(clipParam(params, clip, assets));
        return source;
    };
    controller->waterSound = output("WaterSound", "water");
    controller->jumpSound = output("JumpSound", "jump");
    controller->endSound = output("EndSound", "end");
    return root;
}

} // namespace kibo

/*
 * Builds the object tree of the shape sorter and wires it to the controller on its root. The level
 * set, picture lists and word clips go from the parameters straight into the controller, while the
 * objects made afterwards are stored as its references. Holes and the piece carry no picture yet
 * and start small or at scale zero, because the controller's LoadGame gives them their pictures
 * and the tweens grow them to full size.
 */
#include "games/math/d33/D33Template.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/NamedAssets.h"
#include "framework/games/TemplateLevels.h"
#include "framework/games/TemplateParams.h"
#include "games/math/d33/D33GameController.h"
#include "games/math/d33/D33Item.h"

namespace kibo {
namespace {
constexpr engine::Vec2 kBackdropSize{18, 10};
constexpr engine::Vec3 kBoardPlace{2.4f, 1.0f, 0};
constexpr engine::Vec2 kBoardSize{7.4f, 4.4f};
// Half the distance between the holes: their centres lie 3.7 apart, so with a drop reach of 0.5 no
// release is near both of them.
constexpr float kHoleStep = 1.85f;
constexpr float kHoleStartScale = 0.2f;
constexpr engine::Vec2 kHoleSize{2.4f, 2.4f};
constexpr engine::Vec2 kPieceSize{1.7f, 1.7f};
constexpr engine::Vec3 kCharacterPlace{-5.0f, -3.2f, 0};
constexpr engine::Vec2 kCharacterSize{2.4f, 2.4f};
constexpr float kCharacterCycle = 1.2f;
// The piece places, left of and below the board (x, y, turn in degrees).
constexpr engine::Vec3 kPlaces[] = {{-5.1f, 2.0f, 8},  {-2.9f, 2.1f, -6}, {-5.0f, -0.4f, -10},
                                    {-2.8f, -0.5f, 5}, {-0.8f, -3.2f, 0}, {1.25f, -3.3f, -8},
                                    {3.3f, -3.2f, 10}, {5.3f, -3.3f, -4}};
// The sorting orders stack the scene from back to front: backdrop -10, board -5, holes -4, pieces
// 3, particles 6. A piece thus stays visible over the hole it is dropped into.
constexpr int kBackdropOrder = -10;
constexpr int kBoardOrder = -5;
constexpr int kHoleOrder = -4;
constexpr int kPieceOrder = 3;
constexpr int kParticleOrder = 6;
constexpr float kParticleSeconds = 1.2f;
} // namespace

std::shared_ptr<engine::GameObject> buildD33Template(const engine::Json& params,
                                                     const AssetResolver& assets) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::makeTemplate("D33");
    auto* controller = root->addComponent<D33GameController>();
    controller->D33data = templateLevels<D33Level>(params, assets);
    controller->HoleShape = namedSpriteListParam(params, "holes", assets);
    controller->shapeItemImgs = namedSpriteListParam(params, "pieces", assets);
    controller->SoundVis = namedClipListParam(params, "namesVi", assets);
    controller->SoundEngs = namedClipListParam(params, "namesEng", assets);
    addSizedSprite(root->createChild("BackGround"), spriteParam(params, "background", assets), kBackdropSize,
                   kBackdropOrder);

    engine::GameObject* board = root->createChild("Board");
    board->transform().setLocalPosition(kBoardPlace);
    addSizedSprite(board, spriteParam(params, "board", assets), kBoardSize, kBoardOrder);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* hole = board->createChild("Hole" + std::to_string(i + 1));
        // Hole1 is the left one and becomes shape1, Hole2 the right one and shape2. Both offsets
        // are relative to the board's centre.
        hole->transform().setLocalPosition({i == 0 ? -kHoleStep : kHoleStep, 0, 0});
        hole->transform().setLocalScale({kHoleStartScale, kHoleStartScale, 1});
        // The picture depends on the level, so it is null here and set by LoadGame.
        addSizedSprite(hole, nullptr, kHoleSize, kHoleOrder);
        (i == 0 ? controller->shape1 : controller->shape2).shape = hole;
    }
    // Two levels are needed because a right drop moves the parent of the effect object, not the
    // object itself. The holder must stay a direct child of the board, like the holes, since it
    // takes over a hole's local position.
    engine::GameObject* particle = board->createChild("ParticleHolder")->createChild("Particle");
    auto* effect = particle->addComponent<engine::ParticleEffect>();
    // Kept silent at the start; dropPiece plays it on each right drop.
    effect->setPlayOnEnable(false);
    effect->setDuration(kParticleSeconds);
    effect->setParticleLifetime(kParticleSeconds);
    effect->setSortingOrder(kParticleOrder);
    controller->paritcalSys = particle;

    engine::GameObject* ani = root->createChild("Ani");
    ani->transform().setLocalPosition(kCharacterPlace);
    auto* skeleton = ani->addComponent<engine::SkeletonAnimation>();
    // The single animation has index 0, the one SetupGame starts in a loop.
    skeleton->setAnimations({{"idle", kCharacterCycle, engine::getTexts(params, "character")}});
    skeleton->setPlaceholderSize(kCharacterSize);
    controller->ani = skeleton;

    // Eight places for seven pieces by default, so after the shuffle one place stays empty.
    engine::GameObject* places = root->createChild("Places");
    int n = 0;
    for (const engine::Vec3& p : kPlaces) {
        engine::GameObject* place = places->createChild("Place" + std::to_string(++n));
        place->transform().setLocalPosition({p.x, p.y, 0});
        // The turn sits on the place, not on the piece: a piece is parented there with no rotation
        // of its own and so lies turned like its place.
        place->transform().setLocalEulerAngles({0, 0, p.z});
        controller->spawnPos.emplace_back(place);
    }

    engine::GameObject* piece = root->createChild("Piece");
    // Scale zero hides the piece until ItemAppearing grows it to 1.
    piece->transform().setLocalScale({0, 0, 1});
    addSizedSprite(piece, nullptr, kPieceSize, kPieceOrder);
    piece->addComponent<engine::BoxCollider>(kPieceSize);
    piece->addComponent<D33Item>();
    // The template itself stays inactive; LoadGame activates each copy it makes.
    piece->setActive(false);
    controller->itemTemplate = piece;

    const auto output = [&](const char* name, const char* clip) {
        auto* source = root->createChild(name)->addComponent<engine::AudioSource>();
        source->setClip(clipParam(params, clip, assets));
        return source;
    };
    controller->audioSource = output("Music", "music");
    controller->audioSource->setLoop(true);
    controller->popSound = output("Pop", "pop");
    return root;
}

} // namespace kibo

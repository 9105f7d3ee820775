/*
 * Runs one round of the shape sorter, from level data to the end of the game. SetupGameData
 * shuffles the places and the two hole shapes and checks that the pictures suffice; SetupGame then
 * starts LoadGame, which fills the holes and makes the pieces one by one. `everythingloaded` stays
 * false until that routine finishes, and D33Item refuses presses until then. A released piece
 * comes back through dropPiece, which either hands it to its own Wrong routine or fixes it in the
 * hole and counts it; the second right drop starts the ending.
 */
#include "games/math/d33/D33GameController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "framework/core/LanguageScript.h"
#include "framework/games/RandomOrder.h"
#include "framework/games/Sprites.h"
#include "framework/sound/SoundManager.h"
#include "games/math/d33/D33Item.h"

namespace kibo {
namespace {
constexpr float kAudioVolume = 0.3f;
constexpr float kHoleGrowSeconds = 0.5f;
constexpr double kNextPieceSeconds = 0.3;
constexpr double kWordDelay = 0.75;
constexpr double kEndSeconds = 4;
// One right drop for each of the two holes; a filled hole takes no second piece.
constexpr int kRightDrops = 2;
// A drop lands in a hole nearer than this (plane distance, world units).
constexpr float kHoleDistance = 0.5f;
constexpr engine::Vec3 kInHole{0, 0, -0.1f};

// The first sprite whose normalised name is `shape`, taken out of the list; null when none is.
SpritePtr takeSpriteOf(std::vector<SpritePtr>& sprites, const std::string& shape) {
    // Null entries are skipped. Only the sprite's name is normalised here, so the caller must pass
    // `shape` already normalised.
    const auto it = std::find_if(sprites.begin(), sprites.end(),
                                 [&](const SpritePtr& s) { return s && normalisedShape(s->name) == shape; });
    if (it == sprites.end()) return nullptr;
    SpritePtr sprite = *it;
    // Removing the match lets a second call for the same shape find the next picture: circle,
    // square, circle gives the first circle, then the other one.
    sprites.erase(it);
    return sprite;
}
} // namespace

std::string normalisedShape(std::string_view name) {
    return engine::toLower(engine::trim(name));
}

void D33GameController::remapReferences(const engine::Remap& r) {
    r(ani);
    r(shape1.shape);
    r(shape2.shape);
    r(paritcalSys);
    r(audioSource);
    r(popSound);
    r(spawnPos);
    r(itemTemplate);
    r(items);
}

void D33GameController::SetupVid(int level) {
    flow_.setupVideosFor(D33data.get(), level);
}

// Checks what LoadGame relies on without testing again: the hole objects, the template, and a
// place and a picture for each index below numberOfItems. `shapes` must be filled before the call.
bool D33GameController::contentFits() const {
    if (!shape1.shape || !shape2.shape || !itemTemplate || numberOfItems < 2) return false;
    if (spawnPos.size() < static_cast<size_t>(numberOfItems)) return false;
    if (shapeItemImgs.size() < static_cast<size_t>(numberOfItems)) return false;
    // A piece for each hole (two of one shape when both holes share it).
    std::vector<SpritePtr> pool = shapeItemImgs;
    // With holes circle and circle but one circle picture, the second take returns null and the
    // level is refused.
    for (const std::string& shape : shapes)
        if (!takeSpriteOf(pool, shape)) return false;
    return true;
}

void D33GameController::SetupGameData(int level) {
    everythingloaded = false;
    currentCorrect = 0;
    if (audioSource) {
        audioSource->setVolume(kAudioVolume);
        audioSource->play();
    }
    if (flow_.readyIfCannotPlay()) return;
    const D33CustomData* record = levelRecord<D33CustomData>(D33data.get(), level);
    // Pieces 0 and 1 are the fitting ones, so shuffling the places keeps the answers from lying at
    // fixed spots.
    randomKeyOrder(spawnPos, flow_.ran);
    shapes = {normalisedShape(record->shape1), normalisedShape(record->shape2)};
    randomKeyOrder(shapes, flow_.ran);
    words.takeNamedClips(usesVietnameseContent(LanguageScript::current()) ? SoundVis : SoundEngs);
    if (!contentFits()) {
        flow_.cannotPlay("D33: too few places or no piece picture for a hole's shape");
        return;
    }
    flow_.ready();
}

void D33GameController::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    if (ani && ani->animationCount() > 0) ani->setAnimation(0, true);
    startRoutine(LoadGame());
}

engine::Routine D33GameController::LoadGame() {
    // The shuffled order decides which hole gets which shape of the record.
    shape1.type = shapes.front();
    shape2.type = shapes.back();
    for (ShapeHole* hole : {&shape1, &shape2}) {
        for (const SpritePtr& sprite : HoleShape)
            if (sprite && sprite->name == hole->type) {
                setSpriteOf(hole->shape.get(), sprite);
                break;
            }
        // Not awaited, so the holes grow while the pieces are already being made.
        engine::tween::scale(hole->shape.get(), 1.0f, kHoleGrowSeconds);
    }
    // Pieces 0 and 1 fit holes shape1 and shape2, whatever order the pictures are listed in.
    std::vector<SpritePtr> pool = shapeItemImgs;
    // The braces evaluate left to right, so shape1 draws first. Holes heart and circle with
    // pictures circle, square, heart give heart, circle, square.
    std::vector<SpritePtr> pictures{takeSpriteOf(pool, shape1.type), takeSpriteOf(pool, shape2.type)};
    pictures.insert(pictures.end(), pool.begin(), pool.end());
    items.clear();
    for (int i = 0; i < numberOfItems; ++i) {
        engine::GameObject* place = spawnPos[static_cast<size_t>(i)].get();
        engine::GameObject* piece = engine::instantiate(*itemTemplate, place);
        piece->transform().setLocalPosition({0, 0, 0});
        piece->transform().setLocalRotation(engine::Quat::identity());
        piece->setActive(true);
        auto* item = piece->getComponent<D33Item>();
        item->controller = this;
        // Read once the piece sits at its place, because this world position is where a wrong drop
        // jumps back to.
        item->defaltPos = piece->transform().position();
        item->home = item->defaltPos;
        const SpritePtr& picture = pictures[static_cast<size_t>(i)];
        setSpriteOf(piece, picture);
        item->typeOfShape = normalisedShape(picture->name);
        items.emplace_back(piece);
        // Also not awaited: a pop lasts 0.75 s but the next piece follows after 0.3 s, so the pops
        // overlap. The controller must be set by now, as the routine plays its pop sound.
        item->startRoutine(item->ItemAppearing());
        co_await engine::wait(kNextPieceSeconds);
    }
    everythingloaded = true;
}

D33GameController::ShapeHole* D33GameController::holeUnder(const D33Item& piece) {
    // Depth is ignored because a dragged piece is held at another z than the holes.
    const engine::Vec2 at = piece.transform().position().xy();
    for (ShapeHole* hole : {&shape1, &shape2}) {
        // A right piece becomes the hole's child, so a child is what marks the hole as filled.
        if (!hole->shape || hole->shape->childCount() > 0) continue;
        if ((at - hole->shape->transform().position().xy()).length() < kHoleDistance) return hole;
    }
    return nullptr;
}

void D33GameController::dropPiece(D33Item& piece) {
    ShapeHole* hole = holeUnder(piece);
    // No hole in reach and a hole of another shape are handled alike. On the right path nothing
    // clears `picked`, so a placed piece is not taken again.
    if (!hole || hole->type != piece.typeOfShape) {
        piece.startRoutine(piece.Wrong());
        return;
    }
    SoundManager::Instance()->PlayCorrectSound();
    if (auto* collider = piece.gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
    startRoutine(PlaySound(hole->type));
    piece.gameObject()->setParent(hole->shape.get(), false);
    piece.transform().setLocalPosition(kInHole);
    if (paritcalSys) {
        // The holder and the holes share the board as parent, so the local position can be copied
        // as it is.
        if (engine::GameObject* holder = paritcalSys->parent())
            holder->transform().setLocalPosition(hole->shape->transform().localPosition());
        if (auto* effect = paritcalSys->getComponent<engine::ParticleEffect>()) effect->play();
    }
    if (++currentCorrect == kRightDrops) startRoutine(DoneGame());
}

// The name is taken by value so that the routine keeps its own copy through the delay.
engine::Routine D33GameController::PlaySound(std::string name) {
    co_await words.say(name, kWordDelay);
}

engine::Routine D33GameController::DoneGame() {
    co_await flow_.endAfter(kEndSeconds);
}

} // namespace kibo

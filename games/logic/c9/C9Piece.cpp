/*
 * Handles one jigsaw piece from press to release. Picking up shows it at full size under the
 * container for dragged pieces; letting go returns it to its set and judges its place. A right
 * drop reports to the board, which refills the slot.
 */
#include "games/logic/c9/C9Piece.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c9/C9Board.h"

namespace kibo {
namespace {
// A piece snaps in when it lies nearer than this to its place, on each axis.
constexpr float kSnapDistance = 0.5f;
constexpr float kMoveSeconds = 0.5f;
} // namespace

C9Piece::C9Piece() {
    follow = Follow::Centred;
}

void C9Piece::setupPiece() {
    correcttPos = transform().position();
}

void C9Piece::turnToSmallSize() {
    if (controller) transform().setLocalScale(controller->pieceSacle);
}

void C9Piece::turnToOriginSize() {
    transform().setLocalScale({1, 1, 1});
}

void C9Piece::pickUp() {
    if (!controller) return;
    controller->PlaySoundPickupPiece();
    turnToOriginSize();
    gameObject()->setParent(controller->pullingPieceContainer.get(), true);
}

// Shrinks before judging, as a right drop sets full size again.
void C9Piece::letGo() {
    if (!controller) return;
    gameObject()->setParent(controller->pieceContainer.get(), true);
    turnToSmallSize();
    CheckCorrect();
}

void C9Piece::onDragStart() {
    pickUp();
}

void C9Piece::onDrop(const DragDrop&) {
    letGo();
}

// In its slot the piece is far from its place, so a tap counts as a wrong drop.
void C9Piece::onTap() {
    pickUp();
    letGo();
}

void C9Piece::CheckCorrect() {
    const engine::Vec3 at = transform().position();
    // An offset of 0.4 and 0.3 is right; exactly 0.5 on one axis is wrong.
    const bool right =
        std::abs(at.x - correcttPos.x) < kSnapDistance && std::abs(at.y - correcttPos.y) < kSnapDistance;
    if (!right) {
        SoundManager::Instance()->PlayInCorrectSound();
        engine::tween::move(gameObject(), originPos, kMoveSeconds);
        return;
    }
    // Must precede SetupPiece, which compares this count with the total.
    ++controller->pieceDoneCount;
    SoundManager::Instance()->PlayCorrectSound();
    engine::tween::move(gameObject(), correcttPos, kMoveSeconds);
    turnToOriginSize();
    startRoutine(controller->SetupPiece(idPos));
    if (auto* collider = gameObject()->getComponent<engine::Collider>()) collider->setEnabled(false);
}

} // namespace kibo

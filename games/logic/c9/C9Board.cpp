/*
 * Runs a jigsaw level from its content to the end report. A controller hands the cut, picture and
 * word to takeContent, which marks the level ready or unplayable; SetupGame then gives each piece
 * a copy of the picture and starts SetupPiece. Each right drop raises pieceDoneCount and starts
 * SetupPiece again with the slot it emptied, until all pieces lie in place and DoneGame follows.
 * The slots piece1 and piece2 and the list undonePieces are the state these runs share.
 */
#include "games/logic/c9/C9Board.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/games/Pick.h"
#include "framework/sound/SoundManager.h"
#include "games/logic/c9/C9Level.h"
#include "games/logic/c9/C9Piece.h"

namespace kibo {
namespace {
// The board keeps a faint guide of the picture.
constexpr float kGuideAlpha = 75.0f / 255.0f;
constexpr float kOfferSeconds = 0.5f;
constexpr float kMoveUpSeconds = 0.25f;
constexpr double kNextOfferSeconds = 0.5;
constexpr double kWordAfterSeconds = 2.0;
constexpr double kEndAfterWordSeconds = 2.0;

void setImageSprite(engine::GameObject* obj, const SpritePtr& sprite) {
    if (auto* image = obj ? obj->getComponent<engine::ui::Image>() : nullptr) image->setSprite(sprite);
}

void fadeToGuide(engine::GameObject* obj) {
    if (auto* image = obj ? obj->getComponent<engine::ui::Image>() : nullptr)
        image->setColor({1, 1, 1, kGuideAlpha});
}
} // namespace

void C9Board::remapReferences(const engine::Remap& r) {
    r(baseImage);
    r(baseImageSprite);
    r(baseImageBackground);
    r(twoByTwo);
    r(threeByThree);
    r(fourByFour);
    r(posPiece1);
    r(posPiece2);
    r(posPieceBase);
    r(undonePieces);
    r(piece1);
    r(piece2);
    r(pullingPieceContainer);
    r(pieceContainer);
}

// Both refusals return before anything is stored, so ready() is reached only with a known cut and
// a picture. A missing word is accepted.
void C9Board::takeContent(const std::string& nametype, SpritePtr picture, ClipPtr word) {
    const std::optional<float> size = jigsawOfferSize(nametype);
    if (!size) {
        flow_.cannotPlay("C9: the cut \"" + nametype + "\" is none of 2x2, 3x3 and 4x4");
        return;
    }
    if (!picture) {
        flow_.cannotPlay("C9: the level has no picture");
        return;
    }
    nametype_ = nametype;
    pieceSacle = {*size, *size, *size};
    img = std::move(picture);
    clip = std::move(word);
    flow_.ready();
}

engine::GameObject* C9Board::pieceSet() const {
    if (nametype_ == "2x2") return twoByTwo.get();
    if (nametype_ == "3x3") return threeByThree.get();
    if (nametype_ == "4x4") return fourByFour.get();
    return nullptr;
}

void C9Board::SetupGame(int) {
    if (flow_.endIfCannotPlay()) return;
    engine::GameObject* set = pieceSet();
    engine::World* w = world();
    if (!set || !baseImage || !posPieceBase || !w) {
        flow_.cannotPlay("C9: the template lacks the board");
        flow_.end();
        return;
    }
    pieceContainer = set;
    // Set before the loop, so that the copies made there carry the level's picture.
    setImageSprite(baseImageSprite.get(), img);
    if (!backGrounds.empty()) setImageSprite(baseImageBackground.get(), pickOne(backGrounds, flow_.ran));
    for (const auto& child : set->children()) {
        engine::GameObject* piece = child.get();
        // Each piece gets the whole picture laid over the board, and its own mask shows just its
        // cell. This needs the piece in its solved place, so copying and setupPiece() must come
        // before the move to the waiting point.
        engine::GameObject* copy = w->instantiate(*baseImage, baseImage->parent());
        copy->setParent(piece, true);
        undonePieces.emplace_back(piece);
        if (auto* p = piece->getComponent<C9Piece>()) {
            p->setupPiece();
            p->controller = this;
        }
        // Waiting pieces take no press until they are offered.
        if (auto* collider = piece->getComponent<engine::Collider>()) collider->setEnabled(false);
        piece->transform().setPosition(posPieceBase->transform().position());
        ++pieceCount;
    }
    set->setActive(true);
    // Faded only after the loop, else the copies in the pieces would be faint as well.
    fadeToGuide(baseImage.get());
    fadeToGuide(baseImage->child(0));
    startRoutine(SetupPiece(0));
}

// Any slot other than 1 means slot 2. The spot itself is stored as originPos, since the piece is
// still on its way there.
void C9Board::offer(engine::GameObject* piece, int slot, float seconds) {
    engine::GameObject* spot = slot == 1 ? posPiece1.get() : posPiece2.get();
    if (!spot) return;
    const engine::Vec3 at = spot->transform().position();
    engine::tween::move(piece, at, seconds);
    if (auto* p = piece->getComponent<C9Piece>()) {
        p->originPos = at;
        p->idPos = slot;
    }
    (slot == 1 ? piece1 : piece2) = piece;
}

// Several runs can overlap, as a right drop may start one while another waits. offer() fills the
// slot before the wait and the loop tests the slots again after it, so no slot is filled twice.
engine::Routine C9Board::SetupPiece(int removePiece) {
    if (removePiece == 1) piece1 = nullptr;
    if (removePiece == 2) piece2 = nullptr;
    // When slot 1 is emptied, the piece of slot 2 moves up and the next new one goes to slot 2.
    // When slot 2 is emptied, slot 1 stays as it is.
    if (!piece1 && piece2) {
        PlaySoundPickupPiece();
        engine::GameObject* moving = piece2.get();
        piece2 = nullptr;
        offer(moving, 1, kMoveUpSeconds);
    }
    // The piece raises the count before it starts this routine, so the fourth right drop of a 2x2
    // cut arrives here with 4 == 4.
    if (pieceDoneCount == pieceCount) {
        startRoutine(DoneGame());
        co_return;
    }
    while ((!piece1 || !piece2) && !undonePieces.empty()) {
        // A random piece is taken out of the list, so each is offered once.
        const auto index = static_cast<size_t>(flow_.ran.index(static_cast<int>(undonePieces.size())));
        engine::GameObject* piece = undonePieces[index].get();
        undonePieces.erase(undonePieces.begin() + static_cast<std::ptrdiff_t>(index));
        if (!piece) continue;
        if (auto* p = piece->getComponent<C9Piece>()) p->turnToSmallSize();
        piece->transform().setPosition(posPieceBase->transform().position());
        PlaySoundPickupPiece();
        offer(piece, piece1 ? 2 : 1, kOfferSeconds);
        if (auto* collider = piece->getComponent<engine::Collider>()) collider->setEnabled(true);
        co_await engine::wait(kNextOfferSeconds);
    }
}

engine::Routine C9Board::DoneGame() {
    co_await engine::wait(kWordAfterSeconds);
    SoundManager::Instance()->PlayEffect(clip);
    co_await engine::wait(kEndAfterWordSeconds);
    flow_.end();
}

void C9Board::PlaySoundPickupPiece() {
    SoundManager::Instance()->PlayEffect(clipPickup);
}

} // namespace kibo

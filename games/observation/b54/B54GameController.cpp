/*
 * Builds the card board face down during video setup, then fetches the level's picture while that
 * board is already standing. Solve stores the picture and sets loadIdx to 1, and the next update
 * reveals the board: every card gets the picture, one random card gets it turned, and the flips
 * start as a wave. From SetupVid on, frameEvent runs GameDone each frame, which ends the level
 * once gameDone is set and the clock has passed timeDoneGame. A level that cannot be played keeps
 * its face-down board and ends in SetupGame.
 */
#include "games/observation/b54/B54GameController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/games/LevelGuard.h"
#include "framework/games/LibraryFetch.h"
#include "framework/games/Sprites.h"
#include "games/observation/b54/B54Block.h"

namespace kibo {
namespace {
// The picture on a card.
constexpr engine::Vec3 kPictureScale{0.3f, 0.3f, 1};
// The odd card's turn, by draw.
constexpr float kTurns[] = {-90, -180, 90};
// The wave: each row starts this much after the one above, each column after the one left of it.
constexpr double kRowDelay = 0.2;
constexpr double kColumnDelay = 0.1;

// Falls back to 1 x 1 when the card, its "bg" child or the renderer is missing, so the board still
// gets a usable spacing.
engine::Vec2 cardSize(const engine::GameObject* card) {
    const engine::GameObject* bg = card ? card->findChild("bg") : nullptr;
    const auto* sprite = bg ? bg->getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->size() : engine::Vec2{1, 1};
}
} // namespace

void B54GameController::remapReferences(const engine::Remap& r) {
    r(firstBlockPos);
    r(listBlocks);
    r(flipSound);
}

// Meant to run once per controller: a second call would append another board to listBlocks and
// register GameDone again.
void B54GameController::SetupVid(int level) {
    flow_.setupVideosFor(B54data.get(), level);
    buildBoard();
    frameEvent.add([this] { GameDone(); });
}

void B54GameController::buildBoard() {
    engine::GameObject* zone = gameObject()->findChild("GameZone");
    if (!templateObject || !firstBlockPos || !zone) return;
    engine::World* w = world();
    for (int i = 0; i < matrixSize; ++i) {
        engine::GameObject* first = nullptr;
        if (i == 0) {
            first = w->instantiate(*templateObject, zone, firstBlockPos->transform().position(),
                                   firstBlockPos->transform().rotation());
        } else {
            // With matrixSize 6, row 1 reads card 0 and moves offset to 6, so row 2 reads card 6,
            // the first card of row 1.
            const engine::GameObject* above = listBlocks[static_cast<size_t>(offset)].get();
            const engine::Transform& t = above->transform();
            // The step is turned by the card's own rotation, so a tilted start place gives a
            // tilted but still regular board.
            const engine::Vec3 at = t.position() + t.rotation() * engine::Vec3{0, -cardSize(above).y, 0};
            first = w->instantiate(*templateObject, zone, at, t.rotation());
            offset += matrixSize;
        }
        listBlocks.emplace_back(first);
        engine::GameObject* before = first;
        for (int j = 1; j < matrixSize; ++j) {
            const engine::Transform& t = before->transform();
            const engine::Vec3 at = t.position() + t.rotation() * engine::Vec3{cardSize(before).x, 0, 0};
            before = w->instantiate(*templateObject, zone, at, t.rotation());
            listBlocks.emplace_back(before);
        }
    }
}

void B54GameController::SetupGameData(int level) {
    // Drops a picture that arrived earlier but was not yet revealed.
    loadIdx = 0;
    if (flow_.readyIfCannotPlay()) return;
    const B54CustomData* record = levelRecord<B54CustomData>(B54data.get(), level);
    if (record->nameKey.empty()) {
        flow_.cannotPlay("B54: the level names no picture");
        return;
    }
    startRoutine(DowloadData(record->nameKey));
}

// The key is taken by value because the routine outlives the call that started it and needs its
// own copy.
engine::Routine B54GameController::DowloadData(std::string key) {
    engine::Log::info(key);
    Solve(co_await fetchLibraryItem(this, std::move(key)));
}

void B54GameController::Solve(LibraryItemPtr item) {
    if (!item || !item->image) {
        engine::Log::error("Can't Dowload Asset!");
        // The mark comes before the report: the report may run SetupGame at once.
        flow_.cannotPlay();
        return;
    }
    // The picture and the mark are set before the ready report, which may run SetupGame at once.
    img = item->image;
    loadIdx += 1;
    flow_.ready();
}

void B54GameController::SetupGame(int) {
    // A playable board is already in play.
    flow_.endIfCannotPlay();
}

void B54GameController::update() {
    if (loadIdx == 1) {
        revealBoard();
        // Back to 0 so that one arrival reveals the board only once.
        loadIdx = 0;
    }
    frameEvent.invoke();
}

void B54GameController::revealBoard() {
    if (listBlocks.empty()) return;
    // Drawn once for the whole board, so at most one card is marked different.
    const int odd = flow_.ran.index(static_cast<int>(listBlocks.size()));
    for (size_t i = 0; i < listBlocks.size(); ++i) {
        engine::GameObject* pic = listBlocks[i]->findChild("bg/Pic");
        if (pic) {
            pic->transform().setLocalScale(kPictureScale);
            setSpriteOf(pic, img);
        }
        auto* block = listBlocks[i]->getComponent<B54Block>();
        if (!block) continue;
        block->controller = this;
        if (static_cast<int>(i) != odd) continue;
        block->isDifferent = true;
        if (pic) pic->transform().setLocalEulerAngles({0, 0, kTurns[flow_.ran.index(3)]});
    }
    if (flipSound) flipSound->play();
    // The flips start in a second pass, after every card has its picture and its controller.
    for (size_t i = 0; i < listBlocks.size(); ++i) {
        auto* block = listBlocks[i]->getComponent<B54Block>();
        if (!block) continue;
        const int row = static_cast<int>(i) / matrixSize;
        const int column = static_cast<int>(i) % matrixSize;
        // On a board 6 wide, card 8 is row 1, column 2, and waits 0.2 + 0.2 = 0.4 seconds.
        block->startRoutine(block->Flipping(kRowDelay * row + kColumnDelay * column));
    }
}

// Runs every frame, so the hasEnded test keeps the end from being reported again.
void B54GameController::GameDone() {
    if (gameDone && !flow_.hasEnded() && world()->time() > timeDoneGame) flow_.end();
}

} // namespace kibo

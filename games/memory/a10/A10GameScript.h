// Colour by example (A10): pencils rise, the child picks one and paints the copy's pieces like the example.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "games/memory/a10/A10ItemScript.h"
#include "games/memory/a10/A10Level.h"
#include "games/memory/a10/A10PencilScript.h"

namespace kibo {

// The colouring controller: builds the colours at SetupGame, raises the pencils, reveals the example piece
// by piece and ends the level 2 s after every play piece has its example's colour.
class A10GameScript : public engine::Cloneable<A10GameScript, KiboGame> {
public:
    // Play pieces a picture has.
    static constexpr int kPlayPieces = 9;

    // The level's colours followed by white.
    std::vector<engine::Color> colorList;
    engine::Color colorWhite = engine::Color::white();
    ClipPtr clipWhiteEng;
    ClipPtr clipWhiteVi;
    // Parents of the example pieces and of the play pieces.
    engine::Ref<engine::GameObject> xampleGround;
    engine::Ref<engine::GameObject> playGround;
    std::vector<engine::Ref<A10ItemScript>> xampleGroundItems;
    std::vector<engine::Ref<A10ItemScript>> playGroundItems;
    // The colour of the pencil tapped last.
    engine::Color selectedColor = engine::Color::white();
    engine::Ref<A10PencilScript> chosenPencil;
    // The pencils; the first colorList count are used.
    std::vector<engine::Ref<A10PencilScript>> pencils;
    std::shared_ptr<A10Level> data;
    ClipPtr clipStart;
    ClipPtr clipSelectPen;
    ClipPtr clipAction;
    bool isGamePlaying = true;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // A pencil tap (after the pencil took its colour).
    void ChosePencil(A10PencilScript* pencil);
    // A piece tap with a pencil chosen: paint it and check the picture.
    void PaintPiece(A10ItemScript& piece);
    // End the level once the copy is right.
    void Check();
    // Whether exactly the nine play pieces have their target colour.
    bool IsGameDone() const;

    // The opening: the example hides, the pencils rise, then the example comes back piece by piece.
    engine::Routine InGameEffect();
    // The pencils rise one after another with the start clip.
    engine::Routine PencilEffect();
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

private:
    // Why the template and record cannot make a level (empty when they can).
    std::string unplayableReason(const A10CustomData& record) const;
    void centreUsedPencils();
    std::vector<A10ItemScript*> piecesOf(const engine::Ref<engine::GameObject>& ground) const;

    GameFlow flow_;
};

} // namespace kibo

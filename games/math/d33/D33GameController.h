// Shape sorter (D33): a board with two holes of the level's shapes and seven pieces popping up at shuffled
// places; the child drags the piece of each hole's shape into it, and two right drops end the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d33/D33Level.h"

namespace kibo {

class D33Item;

class D33GameController : public engine::Cloneable<D33GameController, KiboGame> {
public:
    // A hole of the board: its object (a right piece becomes its child) and its shape.
    struct ShapeHole {
        engine::Ref<engine::GameObject> shape;
        std::string type;
    };

    std::shared_ptr<D33Level> D33data;
    // The level's two hole shapes, normalised, in shuffled order.
    std::vector<std::string> shapes;
    // Piece pictures and hole pictures, each named by its shape.
    std::vector<SpritePtr> shapeItemImgs;
    std::vector<SpritePtr> HoleShape;
    engine::Ref<engine::SkeletonAnimation> ani;
    ShapeHole shape1;
    ShapeHole shape2;
    // The particle effect of a right drop (placed through its parent).
    engine::Ref<engine::GameObject> paritcalSys;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> popSound;
    int numberOfItems = 7;
    std::vector<engine::Ref<engine::GameObject>> spawnPos;
    engine::Ref<engine::GameObject> itemTemplate;
    // Pieces may be taken.
    bool everythingloaded = false;
    int currentCorrect = 0;
    // The shape-name clips of both languages; `words` holds those of the learning language by name
    // (`Sounds`, `NameSounds`).
    std::vector<ClipPtr> SoundEngs;
    std::vector<ClipPtr> SoundVis;
    WordBank words;
    // The pieces made, in creation order.
    std::vector<engine::Ref<engine::GameObject>> items;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // The release of a held piece: right into the hole of its shape, else wrong.
    void dropPiece(D33Item& piece);

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine LoadGame();
    engine::Routine PlaySound(std::string name);
    engine::Routine DoneGame();
    // The hole the piece was dropped on: near enough and still empty; shape1 is tested first.
    ShapeHole* holeUnder(const D33Item& piece);
    bool contentFits() const;

    GameFlow flow_;
};

// Lower case and trimmed: how record shapes and piece picture names are compared.
std::string normalisedShape(std::string_view name);

} // namespace kibo

// Sizes (D34): three copies of one shape in three sizes and colours and their black outlines lie scattered
// over six boxes; the child drags each piece onto the outline of its own size, and three right drops end
// the game.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "games/math/d34/D34Level.h"

namespace kibo {

class D34Controller : public engine::Cloneable<D34Controller, KiboGame> {
public:
    std::shared_ptr<D34Level> data;
    // The pictures (a piece and its outline each): authored with one, which gets two copies.
    std::vector<engine::Ref<engine::GameObject>> Picture;
    // The coloured shape pictures (named by shape) and their black outlines, in the same order.
    std::vector<SpritePtr> sprites1;
    std::vector<SpritePtr> sprites2;
    SpritePtr Sprite;
    SpritePtr SpriteBlack;
    // Six boxes, each given by two corners in consecutive entries.
    std::vector<engine::Ref<engine::GameObject>> Pos1;
    // Right drops still missing.
    int Win = 3;
    // The colour pool of the level (the authored ones, then the level set's).
    std::vector<engine::Color> colors;
    std::vector<ClipPtr> audioRandom;
    // The shape-name clips of the learning language, of both languages, and the level's.
    std::vector<ClipPtr> audioShapes;
    std::vector<ClipPtr> audioShapeEngs;
    std::vector<ClipPtr> audioShapeVis;
    ClipPtr audioShape;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // The routine of the end report `seconds` from now (run it on the game or a piece).
    engine::Routine endAfter(double seconds) { return flow_.endAfter(seconds); }

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine EffectGame();
    engine::GameObject* piece(size_t i) const;
    engine::GameObject* outline(size_t i) const;

    GameFlow flow_{GameFlow::Generator::None};
};

} // namespace kibo

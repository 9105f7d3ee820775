// Shape pairs (D30): pairs of animated shape figures at shuffled places, each pair one shape in one colour;
// two taps on a matching pair send it away in a sparkle with the shape's name, and the last pair ends the
// game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/games/GameFlow.h"
#include "framework/games/WordBank.h"
#include "games/math/d30/D30Level.h"

namespace kibo {

class D30Item;

class D30GameController : public engine::Cloneable<D30GameController, KiboGame> {
public:
    std::shared_ptr<D30Level> D30data;
    // Places (local positions under "GameZone") for levels of 10 or more figures, and for fewer.
    std::vector<engine::Vec3> spawnPos1;
    std::vector<engine::Vec3> spawnPos2;
    engine::Ref<D30Item> pick1;
    // The figures' display factor: 1 on spawnPos1, 1.5 on spawnPos2.
    float offset = 1;
    // Taps are taken.
    bool itemIsAble = false;
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Ref<engine::GameObject> partiSys;
    int currentCorrect = 0;
    int numberShapes = 0;
    std::vector<ClipPtr> xuathiens;
    engine::Ref<engine::AudioSource> xuatHien;
    engine::Ref<engine::AudioSource> amClick;
    // The shape-name clips of both languages; `words` holds the learning language's by name (`Sounds`,
    // `NameShapes`).
    std::vector<ClipPtr> SoundEngs;
    std::vector<ClipPtr> SoundVis;
    WordBank words;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;

    // A pair found; the end follows the last.
    void Checking();
    // The shape's name after 0.75 s.
    engine::Routine PlaySound(std::string name);
    // The holder of the figure templates and the figures.
    engine::GameObject* gameZone() const;

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine Openning();
    bool build(const D30CustomData& record);

    GameFlow flow_;
};

} // namespace kibo

// Sort by shape (B37): ten cakes pop up on a table; the child drags every cake of the tray's shapes onto the
// tray.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b37/B37Level.h"

namespace kibo {

class B37Cake;

class B37GameController : public engine::Cloneable<B37GameController, KiboGame> {
public:
    // A place on the table, relative to it.
    struct CakePos {
        float posX;
        float posY;
    };
    // A candidate cake: its template's name, its shape and the template.
    struct Cake {
        Cake(std::string name, engine::GameObject* templ);
        std::string nameCake;
        std::string typeOfCake;
        engine::GameObject* data;
    };

    std::shared_ptr<B37Level> B37data;
    std::vector<std::string> resultShape;
    int minCorrect = 2;
    int maxCorrect = 4;
    int numCorrect = 0;
    // Target cakes still to put in the tray: those on the table.
    int currentCorrectLeft = 0;
    double TimeDoneGame = 0;
    bool gamedone = false;
    float waitTime = 0.2f;
    double nextspawnTime = 0;
    // The cakes on the table, in pop-up order.
    std::vector<engine::Ref<B37Cake>> items;
    int idx = 0;
    engine::Ref<engine::GameObject> table;
    engine::Ref<engine::GameObject> ro;
    // Every cake the game can show, and the shape icons (inactive templates).
    std::vector<engine::Ref<engine::GameObject>> objCakes;
    std::vector<engine::Ref<engine::GameObject>> objShapes;
    // Shape names spoken in Vietnamese and in English, each clip named by its shape; Sounds is the learning
    // language's list and nameShapes its clips' names.
    std::vector<ClipPtr> SoundsShapes;
    std::vector<ClipPtr> SoundsShapeEngs;
    std::vector<ClipPtr> Sounds;
    int numCakes = 10;
    std::array<CakePos, 10> indexCakes{{{-3.2f, 1.23f},
                                        {-1.6f, 1.23f},
                                        {0, 1.23f},
                                        {1.6f, 1.23f},
                                        {3.2f, 1.23f},
                                        {-3.6f, -0.7f},
                                        {-1.8f, -0.7f},
                                        {0, -0.7f},
                                        {1.8f, -0.7f},
                                        {3.6f, -0.7f}}};
    // Called every frame once created (Checking, from SetupGame on).
    std::optional<engine::FrameEvent> frameEvent;
    // Entry 0 sounds as each cake pops up; a random one plays when the table is built.
    std::vector<ClipPtr> audios;
    std::vector<std::string> nameShapes;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void update() override;

    void LoadShapeIcons();
    void Load10Cakes();
    void ShuffleAndDisplay(std::vector<Cake> cakes);
    void Checking();
    // A right cake has reached the tray: count it; after the last, every cake is switched off and the end
    // follows.
    void countRightCake(double now, float hopSeconds);
    bool isTarget(const std::string& shape) const;

    bool checkGame() const { return flow_.checkGame(); }
    engine::Rng& ran() { return flow_.ran; }
    void remapReferences(const engine::Remap& r) override;

private:
    GameFlow flow_;
    int level_ = 0;
};

// Blanks removed at both ends.
std::string trimmed(std::string_view text);
// The shape of a cake named `name`: its last "_" part without that part's last character, trimmed.
std::string shapeOfCake(std::string_view name);

} // namespace kibo

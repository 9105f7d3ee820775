// Dress them (B65): characters stand in trousers, shirts slide down, and the child drags each character's
// shirt onto it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b65/B65Level.h"

namespace kibo {

class B65GameController : public engine::Cloneable<B65GameController, KiboGame> {
public:
    // An outfit: its shirt (whose picture's name identifies the outfit) and its trousers.
    struct LevelItem {
        SpritePtr ao;
        SpritePtr quan;
    };

    // The level set.
    std::shared_ptr<B65Level> B65data;
    // The outfits, put in random order at play time.
    std::vector<LevelItem> levelItems;
    // The shirts and the characters of the active case.
    std::vector<engine::Ref<engine::GameObject>> answers;
    std::vector<engine::Ref<engine::GameObject>> nvs;
    // This level's outfits: one per character and one more.
    std::vector<LevelItem> usedItems;
    // The active case, "Case" followed by the number of characters.
    engine::Ref<engine::GameObject> gz;
    // Characters dressed so far, and how many there are.
    int currentcorrect = 0;
    int num_humans = -1;
    // The drag lock: a shirt can be taken only while it is open; won for good when all are dressed.
    AnswerLock answerIsAble{false};

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // Dress the characters in trousers and bring the shirts in.
    engine::Routine SetupLevel();
    // Count a dressed character (a frame after its cheer).
    engine::Routine Check();
    // Every character cheers, then the end.
    engine::Routine DoneGame();

    bool checkGame() const { return flow_.checkGame(); }
    void remapReferences(const engine::Remap& r) override;

private:
    std::string whyUnplayable(const engine::GameObject* zone) const;

    GameFlow flow_;
};

// Play `name` on a character's skeleton (looping or once).
void playCharacter(engine::GameObject* character, const char* name, bool loop);

} // namespace kibo

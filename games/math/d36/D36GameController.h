// Compare groups (D36): two boards show groups of one picture; the child taps the sign ("<", "=", ">") that
// is true of the left group against the right one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Lang.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/math/d36/D36Level.h"

namespace kibo {

class D36Answer;

// The compare controller: fetches the picture, lays both groups out at SetupGame, pops the three sign
// buttons in and takes the true sign; the end follows the sign's spoken name.
class D36GameController : public engine::Cloneable<D36GameController, KiboGame> {
public:
    // The layout of one group.
    struct Custom {
        // Uniform scale of each picture.
        float size = 0;
        int row = 0;
        // Pictures in a full row.
        int col = 0;
        // x step between columns, y step between rows.
        engine::Vec2 distance{};
        // Local position, under the board's "Item", of the first picture of the first row.
        engine::Vec3 VectorPos{};
        // The last row is as long as the others, or the group is 13, 17 or 18.
        bool equal = false;
    };

    int gameLevel = 0;
    std::shared_ptr<D36Level> D36data;
    // The three sign buttons in pop-in order; each has a D36Answer and the label child "dau".
    std::vector<engine::Ref<engine::GameObject>> answers;
    // The sign holder between the boards; its label child "dau" shows the true sign.
    engine::Ref<engine::GameObject> dau;
    // The boards; each has the children "pos1", "pos2" and "Item".
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    SpritePtr img;
    // A button raised and pressed.
    SpritePtr pop;
    SpritePtr down;
    // Closed until the last button has popped in.
    AnswerLock answerIsAble{false};
    engine::Ref<engine::AudioSource> upSound;
    std::vector<ClipPtr> xuatHiens;
    engine::Ref<engine::AudioSource> popSound;
    // The spoken sign names (authored) and their names.
    std::vector<ClipPtr> Sounds;
    std::vector<std::string> NameSounds;
    // This level's spoken sign, or null.
    ClipPtr SoundObj;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // The library's answer (null: missing key or failed load).
    void Solve(LibraryItemPtr item);

    // The layout of a group of `value` pictures (1 or more) by the column rule and the size table; `pos1` is
    // the board's marker.
    static Custom SetValue(int value, const engine::GameObject* pos1, const engine::GameObject* pos2);
    static Custom SetValue(int value, engine::Vec3 marker);
    // Where the pictures of a group of `value` go under the board's "Item", row by row.
    static std::vector<engine::Vec3> picturePlaces(int value, const Custom& layout);
    // The clip name of a sign's spoken name for the learning language.
    static std::string signClipName(const std::string& sign, Lang lang);

    // A tap on a sign button (taken only while the lock is open).
    void tapAnswer(D36Answer& answer);
    bool checkGame() const { return flow_.checkGame(); }

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine LoadLevel();
    engine::Routine AnswerPop();
    engine::Routine rightTap(D36Answer& answer);
    engine::Routine wrongTap(D36Answer& answer);
    engine::Routine DoneGame();
    engine::Routine fetchPicture(std::string key);
    void layOut(engine::GameObject* board, int count);

    GameFlow flow_;
    const D36CustomData* record_ = nullptr;
};

} // namespace kibo

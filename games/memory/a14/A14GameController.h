// Chest memory (A14): pictures jump into a chest, the chest slides away, and the child taps the one of two
// frames that holds what went in.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/AnswerLock.h"
#include "framework/games/GameFlow.h"
#include "games/memory/a14/A14Level.h"

namespace kibo {

// Every random draw comes from the engine's shared source. A level needs both key lists of one length,
// at least 2; any other record cannot be played.
class A14GameController : public engine::Cloneable<A14GameController, KiboGame> {
public:
    // A picture in a frame and the point it slides to.
    struct AnswerA14 {
        engine::Ref<engine::GameObject> obj;
        engine::Vec3 pos;
    };

    // The level number (-1 before SetupGameData).
    int level = -1;
    // The level set.
    std::shared_ptr<A14Level> A14data;
    // A picture: an object with a sprite renderer (inactive in the template).
    engine::Ref<engine::GameObject> templateObject;
    // The chest; the first row of pictures is created under it.
    engine::Ref<engine::GameObject> homruong;
    // Where the chest slides to.
    engine::Ref<engine::GameObject> homPos;
    // "Khung1" and "Khung2", each with A14Answer, a collider, a sprite and the children "SpawnPoint",
    // "Moving1" and "Moving2"; both start switched off.
    std::vector<engine::Ref<engine::GameObject>> khungAnswers;
    // The lid's frames: the last shown at the start, the first (closed) at the end.
    std::vector<engine::Ref<engine::GameObject>> napHom;
    // [0], [1] the ends of the first row, [2] the point in the chest the pictures jump to.
    std::vector<engine::Ref<engine::GameObject>> spawnPoint1;
    // Solve is filling the right list (true) or the wrong list.
    bool checkcorrect = false;
    // A frame tap is accepted while it is open.
    AnswerLock answerIsAble{false};
    // The fly-in and slide-out sounds.
    engine::Ref<engine::AudioSource> bayvao;
    engine::Ref<engine::AudioSource> banra;
    // The pictures of the right and the wrong keys, in key order.
    std::vector<SpritePtr> imgcorrect;
    std::vector<SpritePtr> imgincorrect;
    // The frames' pictures, in creation order.
    std::vector<AnswerA14> rightRow;
    std::vector<AnswerA14> wrongRow;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    // The library's answer for one list, in key order (null for a missing key).
    void Solve(const std::vector<LibraryItemPtr>& items);
    // Wait 2 s, then the end report (run on the right frame).
    engine::Routine Donegame();

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine DowloadData();
    engine::Routine LoadItemTresure();
    engine::Routine LoadAnswer();
    // Fill one frame's row with `pictures` in random order.
    std::vector<AnswerA14> fillFrame(engine::GameObject* frame, std::vector<SpritePtr> pictures,
                                     float spacing, bool small);
    // Move the first picture of `row` still short of its place one frame's step; true when one moved.
    // `arrived` is set when a picture that has arrived was passed on the way.
    bool slideFirst(std::vector<AnswerA14>& row, float step, bool& arrived);
    // Why the template or the record cannot be played ("" when it can).
    std::string whyUnplayable(const A14CustomData& record) const;

    GameFlow flow_{GameFlow::Generator::None};
    bool resounded_ = false;
};

} // namespace kibo

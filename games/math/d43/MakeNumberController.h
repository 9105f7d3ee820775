// What the make-the-number controllers D43 and D44 share: the record's picture and number word from the
// library, the items made in slots, the word before the tutorial ends, and the gate of items and button.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/math/d43/D43Level.h"

namespace kibo {

// Base of D43GameController and D44GameController (fields in their authored order in the leaves).
class MakeNumberController : public KiboGame {
public:
    // The record's starting count and the number to make (-1 until the record is read).
    int coSan = 0;
    int CorrectNum = -1;
    // The item template (inactive) and the picture every item shows.
    engine::Ref<engine::GameObject> item;
    SpritePtr img;
    // Items and the button take presses.
    bool itemIsAble = false;
    // The pick-up sound, the appear clips and the source playing the one picked for the level.
    engine::Ref<engine::AudioSource> keoVat;
    std::vector<ClipPtr> clips;
    engine::Ref<engine::AudioSource> xuatHien;
    // The spoken number word of `max` (`audioNumber` of D43, `SoundNumb` of D44), or none.
    ClipPtr audioNumber;

    // Counts and judges (the button's press).
    virtual void Check() = 0;
    // An item was picked up (after the gate closed).
    virtual void onItemPickedUp() {}
    // The number word 0.5 s before the tutorial ends.
    engine::Routine AfterVid();
    // `checkGame`: the level cannot be played.
    bool checkGame() const { return flow_.checkGame(); }
    bool hasEnded() const { return flow_.hasEnded(); }

    void remapReferences(const engine::Remap& r) override;

protected:
    // SetupGameData's shared part: the appear clip, the counts, the fetch of picture and word. False (and
    // ready reported) when the level cannot be played.
    bool loadLevel(const MakeNumberData* record);
    // Whether the scene can hold the record's counts (a record it cannot is lacking content).
    virtual bool fitsScene(int coSan, int max) const = 0;
    // The library's reply: the picture (a missing one ends the level) and the number word.
    virtual void Solve(const std::vector<LibraryItemPtr>& items);
    // Make an item in slot `slot`, growing into view, with the appear sound.
    void makeItem(engine::GameObject* slot);
    // Play a scene sound source (nothing without one).
    static void play(const engine::Ref<engine::AudioSource>& source);

    GameFlow flow_;
};

} // namespace kibo

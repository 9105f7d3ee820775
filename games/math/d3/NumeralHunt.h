// Find the numeral (D3, D3Z): five tilted copies of a numeral lie scattered and a row of five faint
// outlines stands apart; each tapped copy bursts and fills the next outline. One implementation, fed by the
// number and its library word (D3) or by the record's text and clip (D3Z).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"

namespace kibo {

// What D3 and D3Z share: the copies and outlines, the pop-in, the sounds of a tap and the end.
class NumeralHunt : public KiboGame {
public:
    // The template of a copy and of an outline (text in a layout box, box collider, D3ObjScript).
    engine::Ref<engine::GameObject> d32Obj;
    // Parents of the copies and of the outlines.
    engine::Ref<engine::GameObject> objContainer;
    engine::Ref<engine::GameObject> numberContainer;
    // The particle-effect template a tapped copy bursts into.
    engine::Ref<engine::GameObject> parti;
    // The five copies, and the five outlines left to right.
    std::vector<engine::Ref<engine::GameObject>> objs;
    std::vector<engine::Ref<engine::GameObject>> objPoses;
    // Candidate places of the copies (used ones are taken out).
    std::vector<engine::Vec3> poses;
    // Copies tapped so far.
    int numDoneCount = 0;
    // Played as each copy pops in.
    ClipPtr clipEff;

    // Build the copies and outlines showing `text`, then pop the copies in.
    engine::Routine GenNum(std::string text);
    // The copies pop in one after another.
    engine::Routine IEIngame();
    // The sounds of one tap: the right-answer sound, then the word 0.6 s later.
    engine::Routine DelaySound();
    // Start the sounds of a tap.
    void PlayD3Sound();
    // Fill the next outline and end after the fifth.
    void getOneNumber();
    void Check();
    // Wait, then the end report.
    engine::Routine DoneGame();

    void remapReferences(const engine::Remap& r) override;

protected:
    // The word spoken after each tap (null: none).
    virtual void sayWord() = 0;
    // The reports, the level's playability and every random draw (`ran`).
    GameFlow flow_;
};

} // namespace kibo

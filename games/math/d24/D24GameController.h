// Number path (D24): a character hops across ice floes that show the level's number N, from a start corner
// to the far corner, one step at a time, and may go back one step.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "framework/games/GridCell.h"
#include "games/math/d24/D24Level.h"

namespace kibo {

class D24Path;

// Grid codes of `matrix4554`.
namespace d24 {
inline constexpr int kFree = 0;
inline constexpr int kBlocked = -1;
inline constexpr int kStart = 1;
inline constexpr int kGoal = 2;
inline constexpr int kPath = 5;
inline constexpr int kDeadEnd = -2;
// A step onto a floe: allowed or not, and the view it shows with its x mirror.
struct Step {
    bool allowed = false;
    const char* view = nullptr;
    float mirror = 1;
};
// The step rule for (dr, dc) = target cell minus current cell.
Step stepFor(GridCell delta);
} // namespace d24

// The number-path controller: fetches the number word, lays out the grid at SetupGame, opens the floes
// 0.5 s before the tutorial ends (at once without a word) and ends after the character reached a goal.
class D24GameController : public engine::Cloneable<D24GameController, KiboGame> {
public:
    std::shared_ptr<D24Level> D24data;
    // Rows and columns.
    int x = 4;
    int y = 5;
    std::array<std::array<int, 5>, 4> matrix4554{};
    // The 18 floes in scan order (row by row, skipping the blocked cells).
    std::vector<engine::Ref<engine::GameObject>> matrixPaths;
    // Floe pictures; digit pictures (index = digit) of the instructor board and of the floes.
    std::vector<SpritePtr> ices;
    std::vector<SpritePtr> inNumImgs;
    std::vector<SpritePtr> iceNumImgs;
    // The character; its children "AniFront", "AniBack", "AniUp" and "AniDown" are its views.
    engine::Ref<engine::GameObject> aniList;
    // The view shown now.
    engine::Ref<engine::SkeletonAnimation> ani;
    int number = 0;
    // The board is set up and taps count.
    bool pathIsAble = false;
    // No hop or wrong-answer pause locks the input.
    bool canChoose = true;
    // The floes the character stood on before the current one, the first at the bottom.
    std::vector<engine::Ref<engine::GameObject>> prePos;
    // The floe the character stands on.
    engine::Ref<engine::GameObject> currentTranform;
    GridCell currentPos{-1, -1};
    // Where the character jumps at the end.
    engine::Ref<engine::GameObject> winPos;
    // The splash on landing, the hop, and the introduction's and the win's sound.
    engine::Ref<engine::AudioSource> waterSound;
    engine::Ref<engine::AudioSource> jumpSound;
    engine::Ref<engine::AudioSource> endSound;
    // The decimal digits of N, most significant first.
    std::vector<std::string> num;
    // N's number word in the learning language; may be empty.
    ClipPtr soundNumber;
    // The level cannot be played.
    bool isNextGame = false;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // The library's answer for N's word.
    void Solve(LibraryItemPtr item);
    // The win test after a forward hop onto `numberPath`.
    void Checking(GridCell numberPath);
    // The path search over `matrix4554` (codes set as at the board's set-up), from a start cell to a goal.
    void GenPath();
    // A tap on a floe (taken while the board is open).
    void tapFloe(D24Path& floe);

    // The floe at a cell, or null for a blocked or outside cell.
    D24Path* floeAt(GridCell cell) const;
    // Whether the board is laid out.
    bool isBoardSet() const { return boardSet_; }
    // Whether the floes take taps (their colliders are on).
    bool floesOpen() const { return floesOpen_; }

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine Setup();
    engine::Routine AfterVid();
    engine::Routine Jump(D24Path* floe);
    engine::Routine Forward(D24Path* floe);
    engine::Routine Back(D24Path* floe);
    engine::Routine Wrong();
    engine::Routine Win();
    void showInstructorNumber();
    void showFloeNumber(D24Path& floe, int code);
    void showView(const char* view, float mirror);
    engine::GameObject* digitCopy(engine::GameObject* parent, const SpritePtr& digit, float p);
    float animationLength(int index) const;

    GameFlow flow_;
    bool boardSet_ = false;
    bool floesOpen_ = false;
};

} // namespace kibo

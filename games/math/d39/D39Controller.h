// Dot-pattern boards (D39): two boards show numbers from 1 to 10 as dice patterns; the child taps the answer
// button that holds the result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/math/d39/D39Level.h"

namespace kibo {

// The dot-pattern controller: fetches the picture and the result's word, builds both boards and prepares the
// buttons when they arrive, fades the buttons in at SetupGame and takes the result.
class D39Controller : public engine::Cloneable<D39Controller, KiboGame> {
public:
    // A number's pattern: rows top to bottom, 1 marks a dot.
    using Pattern = std::vector<std::vector<int>>;

    int gameLevel = 0;
    std::shared_ptr<D39Level> data;
    Pattern Matrix;
    // The dot template; its copies are the dots.
    engine::Ref<engine::GameObject> Spam;
    engine::Ref<engine::GameObject> Board1;
    engine::Ref<engine::GameObject> Board2;
    // The result slot (a text label).
    engine::Ref<engine::GameObject> Result;
    // The answer buttons; each has a D39Click, a box collider and its label as first child.
    std::vector<engine::Ref<engine::GameObject>> Answer;
    // The operator label.
    engine::Ref<engine::GameObject> Dau;
    std::string trueAnswer;
    std::vector<ClipPtr> audioClips;
    // The spoken result, or null.
    ClipPtr Sounds;

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    // The library's answer: the picture item, then the word item (either may be null).
    void OnDownloadDone(const std::vector<LibraryItemPtr>& a);

    // The pattern and the dot scale of a number from 1 to 10 (an empty pattern otherwise).
    static Pattern patternOf(int number, float* scale = nullptr);
    // Where the dots of a pattern go, in order, around `centre` (world space, z 0).
    static std::vector<engine::Vec3> dotPlaces(const Pattern& pattern, engine::Vec3 centre);
    // A tap on an answer button (its collider was on).
    void tapAnswer(engine::GameObject& button);
    // The right answer was taken.
    bool isSolved() const { return solved_; }
    bool checkGame() const { return flow_.checkGame(); }

    void remapReferences(const engine::Remap& r) override;

private:
    void SetUpMatrix(int sl);
    void CreateObj(engine::GameObject* Obj);
    void SetUpAnswers(int level);
    void Shuffle();
    engine::Routine CreateEffect();
    engine::Routine CheckWin(engine::Ref<engine::GameObject> obj);
    void setCollider(engine::GameObject* button, bool on);

    GameFlow flow_;
    const D39CustomData* record_ = nullptr;
    // Set by the right answer; the judging and the end of a shake check it.
    bool solved_ = false;
};

} // namespace kibo

// Fill the blank, signs or numbers (D45): a question or comparison is written with a blank anywhere; the
// answers are numbers or the signs "<", "=", ">". The right answer turns the written question into the
// written result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/math/d45/D45Level.h"

namespace kibo {

class D45Controller : public engine::Cloneable<D45Controller, KiboGame> {
public:
    std::shared_ptr<D45Level> data;
    std::string Question;
    std::string Result;
    // The record's answers, shuffled (empty in the template).
    std::vector<std::string> Answers;
    // The object carrying the question's label.
    engine::Ref<engine::GameObject> objQuestion;
    // The answer buttons: box collider, sprite, D45Click, label (first child), sign picture (second child).
    std::vector<engine::Ref<engine::GameObject>> objAnswers;
    std::string trueAnswer;
    // The picture a right button shows.
    SpritePtr spTrue;
    std::vector<ClipPtr> Audios;
    // Pictures of "=", ">" and "<".
    SpritePtr DauBang, DauLon, DauNho;
    // The spoken answer, or null.
    ClipPtr Sounds;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void OnDownloadDone(const LibraryItemPtr& a);
    // The answers fade in one by one.
    engine::Routine Effect();
    // A tap on a button whose collider is on.
    void tapAnswer(engine::GameObject& button);

    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine SetUpText(const D45CustomData* record);
    engine::Routine PlaySound();
    void setColliders(bool on);
    // The buttons showing an answer.
    size_t shown() const { return std::min(Answers.size(), objAnswers.size()); }

    GameFlow flow_;
};

} // namespace kibo

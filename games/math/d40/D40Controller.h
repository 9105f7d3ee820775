// Fill the blank with a fruit (D40): an expression is written with a blank as its last character; the
// answers are numbers on fruit buttons. The right fruit jumps away and its number fills the blank.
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
#include "games/math/d40/D40Level.h"

namespace kibo {

class D40Controller : public engine::Cloneable<D40Controller, KiboGame> {
public:
    std::shared_ptr<D40Level> data;
    // The answer buttons (three): box collider, D40OnClick, label (first child), fruit (second child).
    std::vector<engine::Ref<engine::GameObject>> Answers;
    // The question; its first child is the question's label.
    engine::Ref<engine::GameObject> Question;
    std::string AnswerTrue;
    // Sounds of the labels appearing.
    std::vector<ClipPtr> audios;
    // The fruit pictures' objects, and the fruit pictures they draw from (no repeats).
    std::vector<engine::Ref<engine::GameObject>> HoaQua;
    std::vector<SpritePtr> sprites;
    // The spoken answer, or null.
    ClipPtr Sounds;

    bool checkGame() const { return flow_.checkGame(); }

    void SetupVid(int level) override;
    void SetupGameData(int level) override;
    void SetupGame(int level) override;
    void OnDownloadDone(const LibraryItemPtr& a);
    // The labels fade in one by one; then the buttons take taps.
    engine::Routine Effect();
    // A tap on a button (a routine on the button).
    engine::Routine OnClick(engine::Ref<engine::GameObject> button);

    // The question label's font size for a text: before the answer, and once it is filled in.
    static float questionFontSize(const std::string& text);
    static float answeredFontSize(const std::string& text);

    void remapReferences(const engine::Remap& r) override;

private:
    void setColliders(bool on);

    GameFlow flow_;
};

} // namespace kibo

// Colours (B56): four shapes in four colours grow into view; the child taps the one whose colour is named.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/KiboGame.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/games/GameFlow.h"
#include "games/observation/b56/B56GameLevel.h"

namespace kibo {

// The colours controller: builds the four choices at SetupGame and ends 8 s after the right tap.
class B56GameColtroller : public engine::Cloneable<B56GameColtroller, KiboGame> {
public:
    // The shape template: a sprite, a box collider and a B56ColorChoice.
    engine::Ref<engine::GameObject> goB56;
    // The sprite behind the scene that takes the right colour at the end.
    engine::Ref<engine::GameObject> goBackgroundColor;
    // Parents of the four choices and of the end burst.
    engine::Ref<engine::GameObject> goColorOption;
    engine::Ref<engine::GameObject> goColorAdd;
    // The masks that slide away at the end.
    engine::Ref<engine::GameObject> goMasks;
    // The shape pictures (at least four).
    std::vector<SpritePtr> randomSpriteList;
    // The record's other colours not yet given to a choice.
    std::vector<B56CustomColor> falseColorList;
    // Shows the colour's name.
    engine::Ref<engine::GameObject> text;
    // The colour to find.
    B56CustomColor trueColor;
    // The level set.
    std::shared_ptr<B56GameLevel> data;
    // The four choices in creation order.
    std::vector<engine::Ref<engine::GameObject>> goOptions;
    // The pop of each choice as it grows, and the sound of the end burst.
    ClipPtr clipStart;
    ClipPtr clipEnd;
    // The colour's spoken name in the learning language.
    ClipPtr clip;

    void SetupGame(int level) override;
    void SetupVid(int level) override;
    void SetupGameData(int level) override;

    // The choices grow into view one after another.
    engine::Routine IEInGame();
    // Speak the colour's name after `wait` s (the tutorial-end moment).
    engine::Routine AfterVid(double wait);
    // The end: twenty shapes in the right colour, the backdrop, the masks slide away, the end report.
    engine::Routine IEEndGame();
    // The right tap's end ("True" logged).
    void EndGame();
    // A wrong tap ("False" logged).
    void ChoseFalse();
    // Switch off the box collider of every choice.
    void shutChoices();

    void remapReferences(const engine::Remap& r) override;

private:
    // A copy of the shape template under `parent`, shown.
    engine::GameObject* makeShape(engine::GameObject* parent);

    GameFlow flow_;
};

} // namespace kibo

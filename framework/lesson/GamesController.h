// The game scene's driver: the parent of the running game, the back button and two debug controls.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "framework/core/Singleton.h"

namespace kibo {

// Starts the lesson's next game when the scene starts.
class GamesController : public engine::Cloneable<GamesController, Singleton<GamesController>> {
public:
    // Name of the menu scene the back button loads.
    static constexpr const char* kMenuScene = "MenuScenes";

    // The parent under which the running game is created.
    engine::Ref<engine::GameObject> gameField;
    // The text field of the debug controls.
    engine::Ref<engine::ui::InputField> input;

    // Load the menu scene at once; no flag changes.
    void Back();
    // Debug: end the running game.
    void Next();
    // Debug: set the library progress to the levels 1 .. n - 1 (n typed into `input`, clamped to the
    // game's level count); text that is not an integer does nothing.
    void AddNext();

    void start() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo

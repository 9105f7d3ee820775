// A tile of the library's game row: a single game (a lesson of ten of its levels) or a lesson set (its
// curriculum list).
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/LibraryScript.h"

namespace kibo {

class LibraryGameItem : public engine::Cloneable<LibraryGameItem> {
public:
    enum class PLAY_TYPE { SINGLE_GAME = 1, LESSON = 2 };
    // The scene a library lesson plays in.
    static constexpr const char* kGameSceneName = "GameScenes";

    engine::Ref<LibraryScript> libScrp;
    PLAY_TYPE playType = PLAY_TYPE::SINGLE_GAME;
    GAME_TYPE gameType = GAME_TYPE::A1;
    // The single game, or the lesson set.
    std::shared_ptr<LibraryGame> game;
    std::shared_ptr<KiboLessonInfo> lesson;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> button;

    // A lesson set opens its curriculum list, a single game its lesson; then the library's state is saved.
    void OnThisItemClick();
    // The game row's position and the current category, for the return.
    void SaveState();
    // Fetch the game's level set, then hand over ten of its levels and load the game scene.
    void CreateSingleGameLesson();

    // Connects the button.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo

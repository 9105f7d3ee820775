// The home screen: the age drop-down, Play (opens the lesson map) and the sticker album button; it holds
// the eight lesson sets and hands the chosen lesson to the lesson runner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"
#include "framework/core/KiboGameData.h"
#include "shell/menu/View.h"

namespace kibo {

class homeScript : public engine::Cloneable<homeScript, View> {
public:
    // Seconds between Play and the lesson map.
    static constexpr double kPlayDelaySeconds = 1.0;
    // The scene the chosen lesson plays in.
    static constexpr const char* kGameSceneName = "GameScenes";

    engine::Ref<engine::ui::Button> btnPlayTheGame;
    engine::Ref<engine::ui::Button> btnLibStiker;
    // Items stand for ages 3, 4, 5 and 6 in this order.
    engine::Ref<engine::ui::Dropdown> dropDown;
    // Localization terms of the drop-down items.
    std::vector<std::string> dropdownItemNameList;
    std::shared_ptr<const KiboLessonInfo> lessonsEng3, lessonsEng4, lessonsEng5, lessonsEng6;
    std::shared_ptr<const KiboLessonInfo> lessonsVi3, lessonsVi4, lessonsVi5, lessonsVi6;
    // The sticker album screen, set by the scene (none: the album button shows nothing).
    engine::Ref<View> stickerAlbumView;

    // The age drop-down.
    void Initialize() override;
    // Own object on, menu bar on.
    void Show() override;
    // Own object off, menu bar off.
    void Hide() override;

    // The current lesson set (by stored age and learning language); an empty set when none is authored.
    const KiboLessonInfo& GetLesson() const;
    // Hand lesson `num` of the current set to the lesson runner and load the game scene (once).
    void PlayGame(int num);
    // After kPlayDelaySeconds, the lesson map (further taps meanwhile are ignored).
    void OnPlayClick();
    // The sticker album.
    void OnLibStikerClick();
    // The age drop-down changed to item `index`.
    void OnValueChange(int index);
    // Fill the drop-down's options and select the stored age's item without raising a change.
    void InitDropDown();

    // Connects the controls.
    void awake() override;
    // A Play wait cut short by hiding the screen is forgotten.
    void onDisable() override { playPending_ = false; }
    void remapReferences(const engine::Remap& r) override;

private:
    engine::Routine OpenMapAfterWait();
    bool playPending_ = false;
    bool handedOver_ = false;
};

} // namespace kibo

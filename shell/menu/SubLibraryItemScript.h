// An item of the game library's curriculum list: one lesson of the open lesson set.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/core/KiboGameData.h"

namespace kibo {

// An item of the curriculum list.
class SubLibraryItemScript : public engine::Cloneable<SubLibraryItemScript> {
public:
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> text;
    KiboLessonInfo::Lesson lesson;

    // Banner, translated name and lesson.
    void Setup(const KiboLessonInfo::Lesson& inputLesson);
    // Hand the lesson over (curriculum flags), save the list's position and load the game scene.
    void OnThisItemClick();

    // Connects the item's button.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;
};

} // namespace kibo

// Where the child was in the game library (category, scroll positions, open curriculum list); kept across
// scene changes so the library can be restored after a lesson.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "framework/core/KiboGameData.h"
#include "framework/core/Singleton.h"

namespace kibo {

class LibraryViewStateManager
    : public engine::Cloneable<LibraryViewStateManager, Singleton<LibraryViewStateManager>> {
public:
    // Anchored position of the game row when a tile was tapped.
    engine::Vec2 scrollGamePos{};
    // Local position of the curriculum list's container when an item was tapped.
    engine::Vec2 subScrollGamePos{};
    // The category to select again; none means the first one.
    std::shared_ptr<KiboGameCategory> selectedCategory;
    // The lesson set of the open curriculum list.
    std::shared_ptr<KiboLessonInfo> lesson;

    // Keeps its object across scene changes.
    void awake() override;
};

} // namespace kibo

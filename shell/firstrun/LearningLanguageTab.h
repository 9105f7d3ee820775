// What the settings screen's language tab offers the first-run language picker.
#pragma once

namespace kibo {

// Choosing a learning language stores it and sets the lesson map and the library up again. The settings
// screen's language tab implements it; the language picker calls it on Next.
class LearningLanguageTab {
public:
    virtual ~LearningLanguageTab() = default;
    // English.
    virtual void OnEngbtnClick() = 0;
    // Vietnamese.
    virtual void OnVNMbtnClick() = 0;
};

} // namespace kibo

// The settings screen's learning-language tab: English or Vietnamese; a choice stores the language and sets
// the lesson map up again.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "shell/firstrun/LearningLanguageTab.h"
#include "shell/settings/settingView.h"

namespace kibo {

class settingLanguage : public engine::Cloneable<settingLanguage, settingView>, public LearningLanguageTab {
public:
    // Looks of the chosen language's pictures and of the other's.
    static constexpr engine::Color kChosenColor = engine::Color::rgba8(255, 255, 255, 255);
    static constexpr engine::Color kOtherColor = engine::Color::rgba8(125, 125, 125, 255);

    // A button and a picture for each language; all four react to a tap.
    engine::Ref<engine::ui::Button> btnEng, btnVNM, imgEng, imgVNM;

    // Connects the four (the first time only), then the look of the learning language.
    void Initialize() override;
    // Own object off.
    void Hide() override;
    // Own object, the menu bar and the settings bar on.
    void Show() override;
    // English: store it, look, lesson map.
    void OnEngbtnClick() override;
    // Vietnamese: store it, look, lesson map.
    void OnVNMbtnClick() override;
    // Vietnamese looks chosen.
    void OnSelectVNM();
    // English looks chosen.
    void OnSelectENG();

    void remapReferences(const engine::Remap& r) override;

private:
    void look(bool vietnamese);
    bool connected_ = false;
};

} // namespace kibo

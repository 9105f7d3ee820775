// The first-run language picker: English or Vietnamese as the learning language; Next applies it and opens
// home.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class SelectLangScript : public engine::Cloneable<SelectLangScript, View> {
public:
    // Looks of the chosen language's picture and of the other.
    static constexpr engine::Color kChosenColor = engine::Color::rgba8(255, 255, 255, 255);
    static constexpr engine::Color kOtherColor = engine::Color::rgba8(150, 150, 150, 255);

    // The settings screen's language tab (a component that is a LearningLanguageTab); without one the
    // picker stores the language and sets the lesson map up again itself.
    engine::Ref<engine::Component> settingLangScr;
    // Pictures of the two choices.
    engine::Ref<engine::ui::Image> imgEng, ImgVi;
    // 0 English, 1 Vietnamese.
    int index = 0;
    // The two choices and Next.
    engine::Ref<engine::ui::Button> btnEng, btnVi, btnNext;

    // English is chosen.
    void Initialize() override;
    // Own object off, menu bar off.
    void Hide() override;
    // Own object on, menu bar off.
    void Show() override;
    void OnBtnEngClick();
    void OnBtnViClick();
    // Apply the choice, then home.
    void OnBtnNextClick();

    // Connects the buttons.
    void awake() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void choose(int choice);
};

} // namespace kibo

// The settings screen's sound tab: the music and effect volumes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "shell/settings/settingView.h"

namespace kibo {

class settingSound : public engine::Cloneable<settingSound, settingView> {
public:
    // Music and effect volumes, both from 0 to 1.
    engine::Ref<engine::ui::Slider> soundSlider, effectSlider;

    // Connects the sliders (the first time only).
    void Initialize() override;
    // Own object off.
    void Hide() override;
    // Own object, the menu bar and the settings bar on.
    void Show() override;
    // The music slider moved: store and apply its value.
    void ChangePitchSound();
    // The effect slider moved: store and apply its value.
    void ChangePitchEffect();

    // The first time: the sliders take the stored volumes, or 1 is stored.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

private:
    bool connected_ = false;
    bool loaded_ = false;
};

} // namespace kibo

// The screen shown while a signed-in child's medal is created; its home button is always a way on.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class RewardMedalScript : public engine::Cloneable<RewardMedalScript, View> {
public:
    // Back to home.
    engine::Ref<engine::ui::Button> btnHome;

    // Nothing to build.
    void Initialize() override {}
    // Own object on, menu bar off.
    void Show() override;
    // Own object off.
    void Hide() override;
    // Home, through the menu bar.
    void OnHomeClick();

    // Connects the home button.
    void awake() override;
    void remapReferences(const engine::Remap& r) override { r(btnHome); }
};

} // namespace kibo

// A tab of the settings screen.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

// Base of the settings screen's tabs, a component on the tab's own object. The settings screen switches the
// tabs' objects directly; Show and Hide are for callers that open a tab on its own.
class settingView : public engine::Component {
public:
    // Connects the tab's controls (the first time only) and gives it its look.
    virtual void Initialize() = 0;
    // Deactivates the tab's own object.
    virtual void Hide();
    // Activates the tab's own object.
    virtual void Show();

protected:
    // Activates the tab, the menu bar and the settings bar.
    void showWithBars();
};

} // namespace kibo

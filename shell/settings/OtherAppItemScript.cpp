/*
 * Opens a promotion tile's link when it is tapped and the parent gate is answered rightly.
 */
#include "shell/settings/OtherAppItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/ConnectClick.h"
#include "shell/settings/GatedActions.h"

namespace kibo {

void OtherAppItemScript::awake() {
    connectClick(gameObject()->getComponent<engine::ui::Button>(), this, &OtherAppItemScript::OnClick);
}

void OtherAppItemScript::OnClick() {
    // The link is copied at the tap, so a later change of `url` does not alter what opens.
    afterParentGate(*this, [link = url] {
        if (isWebLink(link))
            openLink(link);
        else
            engine::Log::warning("promotion: a campaign link that is not http or https is not opened");
    });
}

} // namespace kibo

/*
 * Binds the cell's button on waking and hands each tap, along with the cell's own object, to the
 * ProfilePopup above it; without such a popup the tap does nothing.
 */
#include "shell/account/createUserInfoAvatarScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "shell/account/ProfilePopup.h"
#include "shell/menu/ConnectClick.h"

namespace kibo {

void createUserInfoAvatarScript::awake() {
    connectClick(engine::Ref<engine::ui::Button>(gameObject()->getComponent<engine::ui::Button>()), this,
                 &createUserInfoAvatarScript::OnClick);
}

void createUserInfoAvatarScript::OnClick() {
    if (ProfilePopup* popup = gameObject()->getComponentInParent<ProfilePopup>())
        popup->SelectAva(gameObject());
}

} // namespace kibo

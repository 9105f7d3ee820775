// An avatar cell of a child-profile popup: a tap selects it in its popup.
#pragma once

#include "engine/core/Component.h"

namespace kibo {

class createUserInfoAvatarScript : public engine::Cloneable<createUserInfoAvatarScript> {
public:
    // Select this cell in the profile popup above it.
    void OnClick();

    // Binds the cell's button.
    void awake() override;
};

} // namespace kibo

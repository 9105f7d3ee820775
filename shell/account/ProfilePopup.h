// What the two child-profile popups share: the name, the birth year, the avatar pictures offered and the two
// language buttons. This form shows the fields and leads back; the menu bar stays as it is.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "shell/account/AccountPopup.h"

namespace kibo {

class ProfilePopup : public AccountPopup {
public:
    engine::Ref<engine::ui::InputField> babyNameField;
    engine::Ref<engine::ui::Dropdown> babyAge;
    engine::Ref<engine::ui::Button> btnConfirm;
    // The avatar pictures offered; their names are the avatar names the server stores.
    std::vector<engine::SpriteRef> avatarList;
    // The language buttons; the picture of each is named after its language ("Lang-Vi" the Vietnamese one).
    engine::Ref<engine::GameObject> btnEng, btnVi;

    // The name emptied at each activation.
    void onEnable() override { clearInputs({babyNameField.get()}); }
    void remapReferences(const engine::Remap& r) override;

protected:
    bool keepsMenuBar() const override { return true; }
};

} // namespace kibo

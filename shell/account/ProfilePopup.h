// What the two child-profile popups share: the name, the birth year, the avatar pictures offered and the two
// language buttons. This form shows the fields and leads back.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/menu/View.h"

namespace kibo {

class ProfilePopup : public View {
public:
    engine::Ref<engine::ui::InputField> babyNameField;
    engine::Ref<engine::ui::Dropdown> babyAge;
    engine::Ref<engine::ui::Button> btnConfirm, btnBack;
    // The avatar pictures offered; their names are the avatar names the server stores.
    std::vector<engine::SpriteRef> avatarList;
    // The language buttons; the picture of each is named after its language ("Lang-Vi" the Vietnamese one).
    engine::Ref<engine::GameObject> btnEng, btnVi;

    // The back button.
    void Initialize() override;
    void OnBackClick();

    // The name emptied at each activation.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

private:
    bool connected_ = false;
};

} // namespace kibo

// What the two child-profile popups share: the name, the birth year, the avatar pictures offered and the two
// language buttons, the checks and the create request. The two differ only in the year list's header; the
// menu bar stays as it is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "shell/account/AccountPopup.h"

namespace kibo {

class ProfilePopup : public AccountPopup {
public:
    // A child's name needs this many characters.
    static constexpr int kMinNameLength = 2;

    engine::Ref<engine::ui::InputField> babyNameField;
    // The birth year: option 0 is the header, then this year and the 79 before it.
    engine::Ref<engine::ui::Dropdown> babyAge;
    engine::Ref<engine::ui::Button> btnConfirm;
    // The year options built at initialisation.
    std::vector<std::string> yearBornList;
    // The avatar pictures offered; their names are the avatar names the server stores.
    std::vector<engine::SpriteRef> avatarList;
    // The avatar cell template (child 1 the picture, child 2 the selection mark; it carries a
    // createUserInfoAvatarScript) and the cells' parent.
    engine::Ref<engine::GameObject> goAvatarItem, avaContainer;
    // The selected avatar cell and language button, or none.
    engine::Ref<engine::GameObject> selectedAva, learnLang;
    // The language buttons; child 0 is the mark, the picture is named after its language ("Lang-Vi").
    engine::Ref<engine::GameObject> btnEng, btnVi;
    // The device clock's year at initialisation (0 without a clock).
    int currYear = 0;

    // Handlers once; the year options, the avatar cells, no avatar and no language chosen.
    void Initialize() override;
    // Select an avatar cell.
    void SelectAva(engine::GameObject* cell);
    void OnBtnViClick();
    void OnBtnEngClick();
    // Check the choices and, when they pass, create the profile.
    void OnConfirmClick();
    // The avatar cells made at initialisation, in avatarList order.
    const std::vector<engine::Ref<engine::GameObject>>& avatarCells() const { return cells_; }

    // The name emptied and the year back to the header at each activation; avatar and language stay.
    void onEnable() override;
    void remapReferences(const engine::Remap& r) override;

protected:
    // The first year option.
    virtual std::string yearHeader() const = 0;
    bool keepsMenuBar() const override { return true; }
    void attachHandlers() override;

private:
    void chooseLanguage(engine::GameObject* button, engine::GameObject* other);
    std::string avatarName() const;
    std::string languageName() const;

    std::vector<engine::Ref<engine::GameObject>> cells_;
};

} // namespace kibo

// Child-profile creation, opened from the add-profile tile; the account screen finds a profile's avatar
// picture by name in its avatarList. The year list's header follows the learning language at initialisation.
#pragma once

#include "framework/core/LanguageScript.h"
#include "shell/account/ProfilePopup.h"

namespace kibo {

class popupCreateUserInfo : public engine::Cloneable<popupCreateUserInfo, ProfilePopup> {
protected:
    std::string yearHeader() const override {
        return LanguageScript::current() == Lang::VI ? "Năm sinh" : "Year born";
    }
};

} // namespace kibo

// Child-profile creation opened by the account itself: after sign-up and while the account has no profile.
#pragma once

#include "shell/account/ProfilePopup.h"

namespace kibo {

class popupForceCreateUserInfo : public engine::Cloneable<popupForceCreateUserInfo, ProfilePopup> {
protected:
    std::string yearHeader() const override { return "Năm sinh"; }
};

} // namespace kibo

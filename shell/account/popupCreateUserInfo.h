// Child-profile creation, opened from the add-profile tile; the account screen finds a profile's avatar
// picture by name in its avatarList.
#pragma once

#include "shell/account/ProfilePopup.h"

namespace kibo {

class popupCreateUserInfo : public engine::Cloneable<popupCreateUserInfo, ProfilePopup> {};

} // namespace kibo

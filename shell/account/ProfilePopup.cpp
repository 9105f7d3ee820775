#include "shell/account/ProfilePopup.h"

namespace kibo {

void ProfilePopup::remapReferences(const engine::Remap& r) {
    AccountPopup::remapReferences(r);
    r(babyNameField);
    r(babyAge);
    r(btnConfirm);
    r(btnEng);
    r(btnVi);
}

} // namespace kibo

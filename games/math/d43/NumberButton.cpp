#include "games/math/d43/NumberButton.h"

#include "games/math/d43/MakeNumberController.h"

namespace kibo {
namespace {
// A press locks the button for this long.
constexpr double kPressLockSeconds = 0.5;
} // namespace

void NumberButton::remapReferences(const engine::Remap& r) {
    r(controller);
}

bool NumberButton::acceptsTap() const {
    return controller && controller->itemIsAble && !clicked;
}

engine::Routine NumberButton::Click() {
    clicked = true;
    controller->Check();
    co_await engine::wait(kPressLockSeconds);
    clicked = false;
}

} // namespace kibo

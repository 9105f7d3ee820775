/*
 * Starts the controller's CheckWin as a routine on the tapped answer, or does nothing without a
 * controller.
 */
#include "games/observation/b57/B57OnClick.h"

#include "games/observation/b57/B57Controller.h"

namespace kibo {

void B57OnClick::onTap() {
    auto* controller = B57 ? B57->getComponent<B57Controller>() : nullptr;
    if (controller) startRoutine(controller->CheckWin(gameObject()));
}

} // namespace kibo

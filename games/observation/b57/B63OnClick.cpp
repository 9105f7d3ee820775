/*
 * Hands a tap to the linked object's B63Controller, whose CheckWin routine judges the answer.
 */
#include "games/observation/b57/B63OnClick.h"

#include "games/observation/b57/B63Controller.h"

namespace kibo {

void B63OnClick::onTap() {
    auto* controller = B63 ? B63->getComponent<B63Controller>() : nullptr;
    if (controller) startRoutine(controller->CheckWin(gameObject()));
}

} // namespace kibo

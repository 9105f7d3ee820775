/*
 * Forwards presses and pointer-overs on a dot to its controller, if set.
 */
#include "games/memory/a9/A9DotScript.h"

#include "games/memory/a9/A9GameController.h"

namespace kibo {

void A9DotScript::OnSelectThisPoint() {
    if (controller) controller->Touched(*this);
}

} // namespace kibo

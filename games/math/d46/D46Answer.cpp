/*
 * Passes a tap to the controller for judging; without one, nothing happens.
 */
#include "games/math/d46/D46Answer.h"

#include "games/math/d46/D46GameController.h"

namespace kibo {

void D46Answer::onTap() {
    if (controller) controller->tapAnswer(*this);
}

} // namespace kibo

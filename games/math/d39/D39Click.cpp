/*
 * Hands a tap on its button to the controller, once set.
 */
#include "games/math/d39/D39Click.h"

#include "games/math/d39/D39Controller.h"

namespace kibo {

void D39Click::onTap() {
    if (d39) d39->tapAnswer(*gameObject());
}

} // namespace kibo

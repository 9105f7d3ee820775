/*
 * Passes a tap to the controller along with the tapped button.
 */
#include "games/math/d45/D45Click.h"

#include "games/math/d45/D45Controller.h"

namespace kibo {

void D45Click::onTap() {
    if (D45) D45->tapAnswer(*gameObject());
}

} // namespace kibo

/*
 * Passes a tap on the jar to its controller, which decides whether a topping comes out.
 */
#include "games/math/d20/D20Jar.h"

#include "games/math/d20/D20GameController.h"

namespace kibo {

void D20Jar::remapReferences(const engine::Remap& r) {
    r(controller);
    r(food);
}

void D20Jar::onPointerDown(const engine::PointerEvent&) {
    if (controller) controller->tapJar(*this);
}

} // namespace kibo

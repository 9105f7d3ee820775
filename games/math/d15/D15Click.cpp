/*
 * Passes a press on a dot to the pen, which judges it by number.
 */
#include "games/math/d15/D15Click.h"

#include "games/math/d15/D15Drag.h"

namespace kibo {

void D15Click::remapReferences(const engine::Remap& r) {
    r(d15Drag);
}

void D15Click::onPointerDown(const engine::PointerEvent&) {
    if (d15Drag) d15Drag->CheckClick(*gameObject());
}

} // namespace kibo

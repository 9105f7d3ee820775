/*
 * Passes a tap to the controller's routine; without a controller nothing happens.
 */
#include "games/math/d40/D40OnClick.h"

#include "games/math/d40/D40Controller.h"

namespace kibo {

void D40OnClick::onTap() {
    if (D40) startRoutine(D40->OnClick(engine::Ref<engine::GameObject>(gameObject())));
}

} // namespace kibo

/*
 * Passes a tile's tap to its controller, if it has one, and reads the number off the "NumTxt"
 * label, or gives empty text.
 */
#include "games/math/d25/D25Item.h"

#include "engine/render/TextRenderer.h"
#include "games/math/d25/D25GameController.h"

namespace kibo {

std::string D25Item::text() const {
    const engine::GameObject* label = gameObject()->findChild("NumTxt");
    const auto* r = label ? label->getComponent<engine::TextRenderer>() : nullptr;
    return r ? r->text() : std::string();
}

void D25Item::onTap() {
    if (controller) controller->tapTile(*this);
}

} // namespace kibo

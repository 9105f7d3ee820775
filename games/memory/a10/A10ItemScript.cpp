/*
 * Tints a picture piece and hands its taps to the controller, which paints the piece back through
 * Setup(col).
 */
#include "games/memory/a10/A10ItemScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/memory/a10/A10GameScript.h"

namespace kibo {

void A10ItemScript::show(engine::Color32 c) {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>())
        sprite->setColor(engine::fromColor32(c));
}

void A10ItemScript::Setup() {
    show(trueColor);
}

void A10ItemScript::Setup(engine::Color col) {
    currColor = engine::toColor32(col);
    show(currColor);
}

bool A10ItemScript::acceptsTap() const {
    // onTap uses controller unchecked and relies on this test to rule out null.
    return controller && controller->isGamePlaying && controller->chosenPencil;
}

void A10ItemScript::onTap() {
    controller->PaintPiece(*this);
}

} // namespace kibo

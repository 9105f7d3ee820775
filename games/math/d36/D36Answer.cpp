/*
 * Reads a sign button's label and shows the button pressed or raised, passing taps on to the
 * controller. press uses the controller's pictures, so AnswerPop must have set the controller
 * first.
 */
#include "games/math/d36/D36Answer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "games/math/d36/D36GameController.h"

namespace kibo {

std::string D36Answer::sign() const {
    const engine::GameObject* label = gameObject()->findChild("dau");
    const auto* r = label ? label->getComponent<engine::TextRenderer>() : nullptr;
    return r ? r->text() : std::string();
}

void D36Answer::press(bool isDown) {
    if (auto* r = gameObject()->getComponent<engine::SpriteRenderer>())
        r->setSprite(isDown ? controller->down : controller->pop);
    if (engine::GameObject* label = gameObject()->findChild("dau")) {
        // The move is relative, so presses must alternate: two calls with true would sink the
        // label by 0.116 instead of 0.058.
        engine::Vec3 p = label->transform().localPosition();
        p.y += isDown ? -offset : offset;
        label->transform().setLocalPosition(p);
    }
}

void D36Answer::onTap() {
    if (controller) controller->tapAnswer(*this);
}

} // namespace kibo

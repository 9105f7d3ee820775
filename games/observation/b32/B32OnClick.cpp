/*
 * Turns the first tap on a spot into a sound, a visible mark and a find reported to the controller
 * above it.
 */
#include "games/observation/b32/B32OnClick.h"

#include "framework/sound/SoundManager.h"
#include "games/observation/b32/B32Controller.h"

namespace kibo {

void B32OnClick::awake() {
    engine::GameObject* up = gameObject();
    for (int i = 0; i < 3 && up; ++i)
        up = up->parent();
    B32 = up;
}

void B32OnClick::onPointerDown(const engine::PointerEvent& e) {
    auto* controller = B32 ? B32->getComponent<B32Controller>() : nullptr;
    if (found_ || !controller) return;
    // Set before correct starts, so further taps cannot count the same difference twice.
    found_ = true;
    SoundManager::Instance()->PlayCorrectSound();
    if (engine::GameObject* mark = gameObject()->child(0)) mark->setActive(true);
    startRoutine(controller->correct(e.rayOrigin));
}

} // namespace kibo

/*
 * Shifts the unit left by speed times frame time, so the distance covered does not depend on the
 * frame rate.
 */
#include "games/observation/b44/B44Swimmer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace kibo {

void B44Swimmer::update() {
    if (!swimming || !world()) return;
    engine::Vec3 p = transform().position();
    p.x -= speed * static_cast<float>(world()->deltaTime());
    transform().setPosition(p);
}

} // namespace kibo

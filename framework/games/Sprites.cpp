/*
 * Sets an object's picture through its sprite renderer, silently doing nothing when either is
 * missing.
 */
#include "framework/games/Sprites.h"

#include "engine/render/SpriteRenderer.h"

namespace kibo {

void setSpriteOf(engine::GameObject* obj, const SpritePtr& sprite) {
    if (!obj) return;
    if (auto* r = obj->getComponent<engine::SpriteRenderer>()) r->setSprite(sprite);
}

} // namespace kibo

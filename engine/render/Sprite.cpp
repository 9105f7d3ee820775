/*
 * Fills in a sprite while it is still mutable, then returns it as a pointer to const; border and
 * outline keep their empty defaults.
 */
#include "engine/render/Sprite.h"

namespace engine {

SpriteRef makeSprite(std::string name, int pixelWidth, int pixelHeight, const SpriteOptions& options) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->pixelWidth = pixelWidth;
    s->pixelHeight = pixelHeight;
    s->pixelsPerUnit = options.pixelsPerUnit;
    s->pivot = options.pivot;
    s->texturePath = options.texturePath;
    s->image = options.image;
    return s;
}

} // namespace engine

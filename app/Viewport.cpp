/*
 * Scales by the tighter axis and centres the rest: 1280 x 720 in an output of 1600 x 720 gives
 * min(1.25, 1) = 1, so offsetX is 160 and offsetY 0.
 */
#include "app/Viewport.h"

#include <algorithm>

namespace app {

Viewport fitViewport(engine::Vec2 logical, int width, int height) {
    Viewport v;
    v.logical = logical;
    // A zero or negative size counts as one pixel, which keeps the scale above zero for toLogical
    // to divide by.
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    v.scale = std::min(w / logical.x, h / logical.y);
    v.offsetX = (w - logical.x * v.scale) / 2;
    v.offsetY = (h - logical.y * v.scale) / 2;
    return v;
}

} // namespace app

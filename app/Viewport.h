// The letterboxed mapping between the fixed logical screen (origin lower left, y up) and output pixels.
#pragma once

#include "engine/core/Math.h"

namespace app {

// Logical screen size every scene is laid out for.
constexpr engine::Vec2 kLogicalSize{1280, 720};

// Where the logical screen sits in the output: a uniform scale and the offset of its upper-left corner.
struct Viewport {
    engine::Vec2 logical = kLogicalSize;
    float scale = 1;
    float offsetX = 0, offsetY = 0;

    // Output pixel (origin upper left, y down) of a logical point.
    engine::Vec2 toOutput(engine::Vec2 p) const {
        return {offsetX + p.x * scale, offsetY + (logical.y - p.y) * scale};
    }
    // Logical point of an output pixel; points in the bars land outside the logical screen.
    engine::Vec2 toLogical(engine::Vec2 out) const {
        return {(out.x - offsetX) / scale, logical.y - (out.y - offsetY) / scale};
    }
    // Width and height in output pixels of the logical screen.
    engine::Vec2 outputSize() const { return {logical.x * scale, logical.y * scale}; }
};

// The largest centred fit of `logical` into an output of `width` x `height` pixels.
Viewport fitViewport(engine::Vec2 logical, int width, int height);

} // namespace app

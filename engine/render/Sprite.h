// Sprite assets: a picture with its size in world units, pivot and optional outline.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Image.h"

namespace engine {

// Widths of a sprite's fixed borders in pixels, for sliced drawing.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend constexpr bool operator==(SpriteBorder, SpriteBorder) = default;
};

// A picture as the scene uses it. Shared and immutable once made (see SpriteRef).
struct Sprite {
    // Compared with keys and object names by games.
    std::string name;
    int pixelWidth = 0;
    int pixelHeight = 0;
    float pixelsPerUnit = 100;
    // The picture's origin as a fraction of its size: (0.5, 0.5) is the centre, (0, 0) the lower left.
    Vec2 pivot{0.5f, 0.5f};
    // Borders kept unscaled when drawn sliced.
    SpriteBorder border;
    // Outline polygon in local units relative to the pivot (for fitted colliders); may be empty.
    std::vector<Vec2> outline;
    // Where the renderer finds the picture: a file or bundle path...
    std::string texturePath;
    // ...or the decoded picture itself (downloaded textures); either may be empty headless.
    std::shared_ptr<const Image> image;

    // Size in world units: pixels divided by pixels-per-unit.
    Vec2 worldSize() const {
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return {pixelWidth / ppu, pixelHeight / ppu};
    }
    // The picture's rectangle in local units (pivot at the origin).
    Rect localRect() const {
        const Vec2 s = worldSize();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
};

// Sprites are shared between renderers and never change after creation.
using SpriteRef = std::shared_ptr<const Sprite>;

// Options of makeSprite beyond the name and pixel size.
struct SpriteOptions {
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    std::string texturePath = {};
    std::shared_ptr<const Image> image = nullptr;
};

// A shared sprite of the given pixel size.
SpriteRef makeSprite(std::string name, int pixelWidth, int pixelHeight, const SpriteOptions& options = {});

} // namespace engine

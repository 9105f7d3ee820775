// Drawing primitives on an SDL renderer in logical coordinates: textured quads, fills, thick polylines, discs
// and clipping, all mapped through the letterboxed viewport.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/Viewport.h"
#include "engine/core/Math.h"

namespace app {

// Four corners of a quad in logical coordinates: lower left, lower right, upper right, upper left.
using Quad = std::array<engine::Vec2, 4>;

// Texture coordinates of the four corners of a quad (u to the right, v down, 0..1).
using QuadUv = std::array<engine::Vec2, 4>;

// The whole texture, upright.
constexpr QuadUv kFullUv{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

// A quad from an axis-aligned logical rectangle.
Quad quadOf(engine::Rect r);
// Texture coordinates of a window of the texture (u0, v0 at the lower left; v counted down).
QuadUv uvOf(float u0, float v0Bottom, float u1, float v1Top);
// Whether a quad is an axis-aligned rectangle (within half a pixel); its bounds go to `out`.
bool isAxisAligned(const Quad& q, engine::Rect* out);
// The smallest axis-aligned rectangle holding a quad.
engine::Rect boundsOf(const Quad& q);
// The part two rectangles share (empty when they do not meet).
engine::Rect intersection(engine::Rect a, engine::Rect b);
// The smallest rectangle holding both.
engine::Rect unionOf(engine::Rect a, engine::Rect b);
// A point of a quad at fractions (u to the right, v up) of its sides.
engine::Vec2 quadPoint(const Quad& q, float u, float v);

// Paints one frame; every call draws at once, in call order.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const Viewport& viewport() const { return viewport_; }
    // Start a frame: bars black, the logical screen cleared to `background`.
    void begin(const Viewport& viewport, engine::Color background);

    // A textured quad tinted by `color` (a null texture fills with the colour).
    void quad(SDL_Texture* texture, const Quad& corners, const QuadUv& uv, engine::Color color);
    // A quad filled with a colour.
    void fill(const Quad& corners, engine::Color color) { quad(nullptr, corners, kFullUv, color); }
    // A rectangle filled with a colour.
    void fillRect(engine::Rect r, engine::Color color) { fill(quadOf(r), color); }
    // The edges of a quad, `width` logical pixels thick.
    void outline(const Quad& corners, float width, engine::Color color);
    // A polyline through logical points, with a width (logical pixels) and colour per point.
    void polyline(const std::vector<engine::Vec2>& points, const std::vector<float>& widths,
                  const std::vector<engine::Color>& colors, bool loop);
    // A filled disc.
    void disc(engine::Vec2 centre, float radius, engine::Color color);
    // Paint only inside a logical rectangle (none: the whole logical screen).
    void setClip(std::optional<engine::Rect> clip);
    // The clip in force.
    std::optional<engine::Rect> clip() const { return clip_; }
    // Paint what `content` draws only where `mask` draws, within the logical rectangle `bounds`: each goes
    // into a layer of its own and the content's alpha is multiplied by the mask's, pixel by pixel.
    void masked(engine::Rect bounds, const std::function<void()>& content, const std::function<void()>& mask);

private:
    // Draw a textured rectangle by a rotated copy; false when the quad or its window is no rectangle.
    bool copy(SDL_Texture* texture, const Quad& corners, const QuadUv& uv, engine::Color color);
    void geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices);
    SDL_Vertex vertex(engine::Vec2 logical, engine::Vec2 uv, engine::Color color) const;

    // A transparent layer of at least w x h output pixels as the render target, its pixels read back.
    void paintLayer(int index, const SDL_Rect& area, const std::function<void()>& draw);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    // Masking: two target layers, their pixels, and the streaming texture of the result.
    std::array<SDL_Texture*, 2> layers_{};
    std::array<std::vector<uint32_t>, 2> layerPixels_;
    SDL_Texture* composite_ = nullptr;
    int layerWidth_ = 0, layerHeight_ = 0;
    std::optional<engine::Rect> clip_;
};

} // namespace app

#include "app/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Colors.h"

namespace app {

namespace {

// Corners closer than this (in logical pixels) count as lying on one axis line.
constexpr float kAxisTolerance = 0.5f;
// Discs get one edge per this many output pixels of radius, within the bounds below.
constexpr float kDiscPixelsPerEdge = 2;
constexpr int kDiscMinEdges = 8;
constexpr int kDiscMaxEdges = 48;
// Joints of thinner lines need no round caps.
constexpr float kMinJointPixels = 3;

engine::Vec2 normalized(engine::Vec2 v) {
    const float len = v.length();
    return len > 0 ? engine::Vec2{v.x / len, v.y / len} : engine::Vec2{0, 0};
}

} // namespace

Quad quadOf(engine::Rect r) {
    return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

QuadUv uvOf(float u0, float v0Bottom, float u1, float v1Top) {
    return {{{u0, v0Bottom}, {u1, v0Bottom}, {u1, v1Top}, {u0, v1Top}}};
}

bool isAxisAligned(const Quad& q, engine::Rect* out) {
    auto near = [](float a, float b) { return std::fabs(a - b) <= kAxisTolerance; };
    const bool sidesFlat = near(q[0].y, q[1].y) && near(q[2].y, q[3].y) && near(q[1].x, q[2].x) &&
                           near(q[3].x, q[0].x);
    const bool sidesUpright = near(q[0].x, q[1].x) && near(q[2].x, q[3].x) && near(q[1].y, q[2].y) &&
                              near(q[3].y, q[0].y);
    if (!sidesFlat && !sidesUpright) return false;
    if (out) {
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (const auto& p : q) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        *out = {x0, y0, x1 - x0, y1 - y0};
    }
    return true;
}

engine::Vec2 quadPoint(const Quad& q, float u, float v) {
    return q[0] + (q[1] - q[0]) * u + (q[3] - q[0]) * v;
}

void Painter::begin(const Viewport& viewport, engine::Color background) {
    viewport_ = viewport;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    setClip(std::nullopt);
    fillRect({0, 0, viewport.logical.x, viewport.logical.y}, background);
}

SDL_Vertex Painter::vertex(engine::Vec2 logical, engine::Vec2 uv, engine::Color color) const {
    const engine::Vec2 o = viewport_.toOutput(logical);
    const engine::Color32 c = engine::toColor32(color);
    return SDL_Vertex{{o.x, o.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
}

void Painter::geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices) {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Painter::quad(SDL_Texture* texture, const Quad& corners, const QuadUv& uv, engine::Color color) {
    if (color.a <= 0) return;
    std::vector<SDL_Vertex> v;
    v.reserve(4);
    for (int i = 0; i < 4; ++i)
        v.push_back(vertex(corners[i], uv[i], color));
    geometry(texture, v, {0, 1, 2, 0, 2, 3});
}

void Painter::outline(const Quad& corners, float width, engine::Color color) {
    std::vector<engine::Vec2> pts(corners.begin(), corners.end());
    polyline(pts, std::vector<float>(4, width), std::vector<engine::Color>(4, color), true);
}

void Painter::polyline(const std::vector<engine::Vec2>& points, const std::vector<float>& widths,
                       const std::vector<engine::Color>& colors, bool loop) {
    const size_t n = points.size();
    if (n < 2 || widths.size() != n || colors.size() != n) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const size_t segments = loop ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % n;
        const engine::Vec2 d = normalized(points[j] - points[i]);
        const engine::Vec2 normal{-d.y, d.x};
        const int base = static_cast<int>(v.size());
        v.push_back(vertex(points[i] + normal * (widths[i] / 2), {0, 0}, colors[i]));
        v.push_back(vertex(points[i] - normal * (widths[i] / 2), {0, 0}, colors[i]));
        v.push_back(vertex(points[j] - normal * (widths[j] / 2), {0, 0}, colors[j]));
        v.push_back(vertex(points[j] + normal * (widths[j] / 2), {0, 0}, colors[j]));
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    geometry(nullptr, v, idx);
    // Round joints, so bends have no notches.
    for (size_t i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i)
        if (widths[i] * viewport_.scale >= kMinJointPixels) disc(points[i], widths[i] / 2, colors[i]);
}

void Painter::disc(engine::Vec2 centre, float radius, engine::Color color) {
    if (radius <= 0 || color.a <= 0) return;
    const int edges =
        std::clamp(static_cast<int>(radius * viewport_.scale / kDiscPixelsPerEdge), kDiscMinEdges, kDiscMaxEdges);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back(vertex(centre, {0, 0}, color));
    for (int i = 0; i <= edges; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(edges);
        v.push_back(vertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, {0, 0}, color));
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    geometry(nullptr, v, idx);
}

void Painter::setClip(std::optional<engine::Rect> clip) {
    clip_ = clip;
    engine::Rect r = clip.value_or(engine::Rect{0, 0, viewport_.logical.x, viewport_.logical.y});
    // Never paint into the bars.
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    const float x1 = std::min(r.x + r.width, viewport_.logical.x);
    const float y1 = std::min(r.y + r.height, viewport_.logical.y);
    const engine::Vec2 topLeft = viewport_.toOutput({x0, y1});
    const engine::Vec2 bottomRight = viewport_.toOutput({x1, y0});
    SDL_Rect out{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), 0, 0};
    out.w = std::max(0, static_cast<int>(std::lround(bottomRight.x)) - out.x);
    out.h = std::max(0, static_cast<int>(std::lround(bottomRight.y)) - out.y);
    // An empty rect would switch clipping off in SDL; clip to a point outside instead.
    if (out.w == 0 || out.h == 0) out = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &out);
}

} // namespace app

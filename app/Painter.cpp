/*
 * Draws quads, lines, discs and masked groups with SDL's renderer, taking positions in logical
 * pixels with y running up and mapping them through viewport_ to output pixels with y running
 * down. begin() has to open a frame, since the later calls depend on the viewport it stores.
 * quad() tries a texture copy or a plain fill and falls back to triangles, which polyline() and
 * disc() use directly. clip_ remembers the requested clip in logical pixels, so that masked() can
 * narrow its work and paintLayer() can apply it again under a shifted viewport. masked() paints
 * content and mask into separate layers, combines their pixels in memory and copies the result to
 * the target.
 */
#include "app/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Colors.h"

namespace app {

namespace {

// Corners closer than this (in logical pixels) count as lying on one axis line.
constexpr float kAxisTolerance = 0.5f;
// Copies turned by less than this many degrees count as upright.
constexpr double kUprightDegrees = 1e-3;
// Narrowest source a clipped copy takes (see copy()).
constexpr int kMinClippedTexels = 4;
// Cosine below which two sides count as square to each other.
constexpr float kRightAngle = 1e-3f;
// Discs get one edge per this many output pixels of radius, within the bounds below.
constexpr float kDiscPixelsPerEdge = 2;
// A disc of 40 output pixels radius gets 20 edges; one of 10 would get 5 and is raised to this
// minimum.
constexpr int kDiscMinEdges = 8;
constexpr int kDiscMaxEdges = 48;
// Points closer than this (logical pixels) count as one.
constexpr float kSamePoint = 1e-3f;
// Mitres grow to at most this many half widths at sharp bends.
constexpr float kMitreLimit = 2.5f;

// A vector without length gives zero instead of dividing by zero; polyline() tests for that
// result.
engine::Vec2 normalized(engine::Vec2 v) {
    const float len = v.length();
    return len > 0 ? engine::Vec2{v.x / len, v.y / len} : engine::Vec2{0, 0};
}

} // namespace

// Corners run lower left, lower right, upper right, upper left. The other functions rely on this
// order, with q[0] to q[1] as the bottom side.
Quad quadOf(engine::Rect r) {
    return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

// Texture rows run down, so an upright image has the larger v at the bottom: (0, 1, 1, 0) shows a
// whole texture.
QuadUv uvOf(float u0, float v0Bottom, float u1, float v1Top) {
    return {{{u0, v0Bottom}, {u1, v0Bottom}, {u1, v1Top}, {u0, v1Top}}};
}

engine::Rect boundsOf(const Quad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const auto& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a size of zero, never a negative one: x spans 0 to 10 and 20 to
// 25 give x 20 and width 0.
engine::Rect intersection(engine::Rect a, engine::Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

engine::Rect unionOf(engine::Rect a, engine::Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// On false, *out is left untouched. On true it holds the bounds, which can exceed a slightly
// skewed quad by up to the tolerance.
bool isAxisAligned(const Quad& q, engine::Rect* out) {
    auto near = [](float a, float b) { return std::fabs(a - b) <= kAxisTolerance; };
    const bool sidesFlat =
        near(q[0].y, q[1].y) && near(q[2].y, q[3].y) && near(q[1].x, q[2].x) && near(q[3].x, q[0].x);
    // This is the quad after a quarter turn, where the first side runs vertically.
    const bool sidesUpright =
        near(q[0].x, q[1].x) && near(q[2].x, q[3].x) && near(q[1].y, q[2].y) && near(q[3].y, q[0].y);
    if (!sidesFlat && !sidesUpright) return false;
    if (out) *out = boundsOf(q);
    return true;
}

// Takes the quad for a parallelogram: q[2] is not read, and (1, 1) gives q[1] + q[3] - q[0].
engine::Vec2 quadPoint(const Quad& q, float u, float v) {
    return q[0] + (q[1] - q[0]) * u + (q[3] - q[0]) * v;
}

// Destroying an SDL renderer frees its textures too, so the painter has to be destroyed before its
// renderer.
Painter::~Painter() {
    for (SDL_Texture* t : layers_)
        if (t) SDL_DestroyTexture(t);
    if (composite_) SDL_DestroyTexture(composite_);
}

void Painter::begin(const Viewport& viewport, engine::Color background) {
    viewport_ = viewport;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The clear covers the whole output and so makes the bars black; the background then goes
    // inside the logical area.
    SDL_RenderClear(renderer_);
    setClip(std::nullopt);
    fillRect({0, 0, viewport.logical.x, viewport.logical.y}, background);
}

SDL_Vertex Painter::vertex(engine::Vec2 logical, engine::Vec2 uv, engine::Color color) const {
    const engine::Vec2 o = viewport_.toOutput(logical);
    const engine::Color32 c = engine::toColor32(color);
    return SDL_Vertex{{o.x, o.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
}

// Without indices, SDL takes the vertices three at a time as separate triangles.
void Painter::geometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices) {
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// True means the quad is dealt with, even if there was nothing to draw; false means that nothing
// was drawn and the caller should use triangles.
bool Painter::copy(SDL_Texture* texture, const Quad& corners, const QuadUv& uv, engine::Color color) {
    // Only upright rectangles of the texture (rows down, columns right) have a source rectangle.
    if (uv[0].x != uv[3].x || uv[1].x != uv[2].x || uv[0].y != uv[1].y || uv[2].y != uv[3].y ||
        uv[0].x >= uv[1].x || uv[3].y >= uv[0].y)
        return false;
    const engine::Vec2 ll = viewport_.toOutput(corners[0]), lr = viewport_.toOutput(corners[1]);
    const engine::Vec2 ur = viewport_.toOutput(corners[2]), ul = viewport_.toOutput(corners[3]);
    const engine::Vec2 across = lr - ll, up = ul - ll;
    const float w = across.length(), h = up.length();
    if (w <= 0 || h <= 0) return true;
    const engine::Vec2 far = ll + across + up;
    // The dot product over w * h is the cosine of the corner's angle, so a 100 by 50 quad may have
    // a dot product of at most 5. The second test compares the fourth corner with where a
    // parallelogram would put it.
    const bool rectangle = std::fabs(across.x * up.x + across.y * up.y) <= kRightAngle * w * h &&
                           (far - ur).length() <= kAxisTolerance;
    if (!rectangle) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Rounding removes float error from the texture coordinates: 0.25 to 0.5 of 256 texels is x 64
    // and width 64.
    const SDL_Rect src{static_cast<int>(std::lround(uv[0].x * static_cast<float>(tw))),
                       static_cast<int>(std::lround(uv[3].y * static_cast<float>(th))),
                       static_cast<int>(std::lround((uv[1].x - uv[0].x) * static_cast<float>(tw))),
                       static_cast<int>(std::lround((uv[0].y - uv[3].y) * static_cast<float>(th)))};
    if (src.w <= 0 || src.h <= 0) return true;
    // SDL's software copy clips a stretched source of a few texels down to nothing; triangles clip right.
    if (clip_ && (src.w < kMinClippedTexels || src.h < kMinClippedTexels)) return false;
    // SDL turns a copy about the middle of dst when no centre is given, so dst is the unturned
    // rectangle around the quad's centre.
    const engine::Vec2 centre = (ll + ur) * 0.5f;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // With y running down, atan2 grows clockwise on screen, which is also SDL's direction. A
    // bottom side pointing straight down gives 90.
    const double angle = std::atan2(across.y, across.x) * 180.0 / engine::kPi;
    if (std::fabs(angle) < kUprightDegrees) {
        // Whole-pixel edges, so neighbouring pieces (sliced cells, text runs) neither overlap nor gap.
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        // Edges are rounded, not the size: a piece from 10.4 to 20.6 covers 10 to 21, and a
        // neighbour starting at 20.6 starts at 21 as well.
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    }
    // Output rows run down, so an unmirrored quad turns from `across` to `up` anticlockwise (negative cross).
    const bool mirrored = across.x * up.y - across.y * up.x > 0;
    const engine::Color32 c = engine::toColor32(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The angle already follows the bottom side, so a vertical flip covers either kind of
    // mirroring. A left-to-right mirror comes out as a turn by 180 degrees plus this flip.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // The modulation belongs to the texture and outlasts the call, so it is put back for the next
    // user.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

void Painter::quad(SDL_Texture* texture, const Quad& corners, const QuadUv& uv, engine::Color color) {
    if (color.a <= 0) return;
    // Rectangles go through the texture copy, which samples exactly; other shapes through triangles.
    if (texture && copy(texture, corners, uv, color)) return;
    engine::Rect box;
    if (!texture && isAxisAligned(corners, &box)) {
        const engine::Color32 c = engine::toColor32(color);
        // The box has its origin at the lower left, while SDL wants the upper-left corner.
        const engine::Vec2 topLeft = viewport_.toOutput({box.x, box.y + box.height});
        const SDL_FRect r{topLeft.x, topLeft.y, box.width * viewport_.scale, box.height * viewport_.scale};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    std::vector<SDL_Vertex> v;
    v.reserve(4);
    for (int i = 0; i < 4; ++i)
        v.push_back(vertex(corners[i], uv[i], color));
    geometry(texture, v, {0, 1, 2, 0, 2, 3});
}

// The line is centred on the quad's sides, so half of its width lies outside the corners.
void Painter::outline(const Quad& corners, float width, engine::Color color) {
    std::vector<engine::Vec2> pts(corners.begin(), corners.end());
    polyline(pts, std::vector<float>(4, width), std::vector<engine::Color>(4, color), true);
}

// Widths and colours are given per point and blend along each segment. Nothing is drawn unless the
// three lists have equal lengths and at least two distinct points remain.
void Painter::polyline(const std::vector<engine::Vec2>& points, const std::vector<float>& widths,
                       const std::vector<engine::Color>& colors, bool loop) {
    if (widths.size() != points.size() || colors.size() != points.size()) return;
    // Repeated points have no direction: keep the first of each run.
    std::vector<size_t> keep;
    // The distance is taken from the last kept point, not from the previous one, so a long run of
    // tiny steps still advances.
    for (size_t i = 0; i < points.size(); ++i)
        if (keep.empty() || (points[i] - points[keep.back()]).length() > kSamePoint) keep.push_back(i);
    // A closed path that repeats its start would otherwise end in a segment without direction.
    if (loop && keep.size() > 2 && (points[keep.back()] - points[keep.front()]).length() <= kSamePoint)
        keep.pop_back();
    const size_t n = keep.size();
    if (n < 2) return;
    auto at = [&](size_t k) { return points[keep[k]]; };

    // One left and one right vertex per point, on the mitre of its two segments, so the strip has no
    // overlaps (translucent lines stay even) and no gaps at bends.
    std::vector<SDL_Vertex> v;
    v.reserve(n * 2);
    for (size_t k = 0; k < n; ++k) {
        const bool hasPrev = k > 0 || loop, hasNext = k + 1 < n || loop;
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at k = 0.
        const engine::Vec2 dPrev = hasPrev ? normalized(at(k) - at((k + n - 1) % n)) : engine::Vec2{};
        const engine::Vec2 dNext = hasNext ? normalized(at((k + 1) % n) - at(k)) : engine::Vec2{};
        const engine::Vec2 nPrev{-dPrev.y, dPrev.x}, nNext{-dNext.y, dNext.x};
        engine::Vec2 m = hasPrev && hasNext ? normalized(nPrev + nNext) : (hasPrev ? nPrev : nNext);
        float stretch = 1;
        if (hasPrev && hasNext) {
            if (m.length() == 0) m = nPrev; // a full turn back
            const float c = m.x * nNext.x + m.y * nNext.y;
            // The mitre has to grow to keep the segments at full width: at a right-angle bend c is
            // about 0.71 and the stretch 1.41. The lower bound of 0.4 for c stops sharp bends from
            // growing into long spikes and also covers a negative c.
            stretch = 1 / std::max(c, 1 / kMitreLimit);
        }
        const float half = widths[keep[k]] / 2 * stretch;
        const engine::Color color = colors[keep[k]];
        v.push_back(vertex(at(k) + m * half, {0, 0}, color));
        v.push_back(vertex(at(k) - m * half, {0, 0}, color));
    }
    std::vector<int> idx;
    const size_t segments = loop ? n : n - 1;
    for (size_t k = 0; k < segments; ++k) {
        // Point k owns vertices 2k and 2k + 1. In an open line segment 1 joins 2 and 3 to 4 and 5;
        // in a loop the modulo leads the last segment back to 0 and 1.
        const int a = static_cast<int>(2 * k), b = static_cast<int>(2 * ((k + 1) % n));
        idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    geometry(nullptr, v, idx);
}

void Painter::disc(engine::Vec2 centre, float radius, engine::Color color) {
    if (radius <= 0 || color.a <= 0) return;
    const int edges = std::clamp(static_cast<int>(radius * viewport_.scale / kDiscPixelsPerEdge),
                                 kDiscMinEdges, kDiscMaxEdges);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back(vertex(centre, {0, 0}, color));
    // The first rim point is added again at the end to close the fan. Vertex 0 is the centre, so
    // rim point i has index i + 1.
    for (int i = 0; i <= edges; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(edges);
        v.push_back(
            vertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, {0, 0}, color));
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    geometry(nullptr, v, idx);
}

void Painter::setClip(std::optional<engine::Rect> clip) {
    // The request is stored as given, before it is cut to the screen, and an absent clip means the
    // whole logical screen.
    clip_ = clip;
    engine::Rect r = clip.value_or(engine::Rect{0, 0, viewport_.logical.x, viewport_.logical.y});
    // Never paint into the bars.
    const float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
    const float x1 = std::min(r.x + r.width, viewport_.logical.x);
    const float y1 = std::min(r.y + r.height, viewport_.logical.y);
    const engine::Vec2 topLeft = viewport_.toOutput({x0, y1});
    const engine::Vec2 bottomRight = viewport_.toOutput({x1, y0});
    SDL_Rect out{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)), 0, 0};
    // A clip lying wholly off the screen has its edges crossed, which would make the size
    // negative.
    out.w = std::max(0, static_cast<int>(std::lround(bottomRight.x)) - out.x);
    out.h = std::max(0, static_cast<int>(std::lround(bottomRight.y)) - out.y);
    // An empty rect would switch clipping off in SDL; clip to a point outside instead.
    if (out.w == 0 || out.h == 0) out = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &out);
}

// Both layers must exist and be at least as large as the area; masked() sees to that before
// calling.
void Painter::paintLayer(int index, const SDL_Rect& area, const std::function<void()>& draw) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, layers_[index]);
    // Pixels that draw() leaves alone keep alpha 0, which masked() reads as no content or no
    // cover.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The layer's pixel (0, 0) is the area's corner.
    const Viewport saved = viewport_;
    const std::optional<engine::Rect> clip = clip_;
    // With the area at x 100, a point that falls on output pixel 130 lands on layer pixel 30.
    viewport_.offsetX -= static_cast<float>(area.x);
    viewport_.offsetY -= static_cast<float>(area.y);
    setClip(clip);
    draw();
    std::vector<uint32_t>& pixels = layerPixels_[index];
    pixels.assign(static_cast<size_t>(area.w) * static_cast<size_t>(area.h), 0);
    const SDL_Rect whole{0, 0, area.w, area.h};
    // SDL reads from the current target, so this has to come before the previous one is restored.
    SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_RGBA32, pixels.data(), area.w * 4);
    // The viewport goes back before the clip is set, because setClip() maps through it.
    viewport_ = saved;
    SDL_SetRenderTarget(renderer_, previous);
    setClip(clip);
}

// Shows the content as far as the mask's alpha allows. If no pixels remain under the bounds,
// neither callback runs.
void Painter::masked(engine::Rect bounds, const std::function<void()>& content,
                     const std::function<void()>& mask) {
    // The output pixels under the bounds, the clip and the logical screen.
    engine::Rect r = intersection(bounds, {0, 0, viewport_.logical.x, viewport_.logical.y});
    if (clip_) r = intersection(r, *clip_);
    const engine::Vec2 topLeft = viewport_.toOutput({r.x, r.y + r.height});
    const engine::Vec2 bottomRight = viewport_.toOutput({r.x + r.width, r.y});
    // Rounding outwards keeps partly covered edge pixels: 10.4 to 20.6 becomes 10 to 21, a width
    // of 11.
    SDL_Rect area{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)), 0, 0};
    area.w = static_cast<int>(std::ceil(bottomRight.x)) - area.x;
    area.h = static_cast<int>(std::ceil(bottomRight.y)) - area.y;
    if (area.w <= 0 || area.h <= 0) return;

    // Layers grow but never shrink, each side on its own: 300 by 100 followed by 100 by 200 gives
    // 300 by 200. Smaller areas use the upper-left part.
    if (area.w > layerWidth_ || area.h > layerHeight_) {
        layerWidth_ = std::max(area.w, layerWidth_);
        layerHeight_ = std::max(area.h, layerHeight_);
        for (SDL_Texture*& t : layers_) {
            if (t) SDL_DestroyTexture(t);
            t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, layerWidth_,
                                  layerHeight_);
            if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        if (composite_) SDL_DestroyTexture(composite_);
        composite_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       layerWidth_, layerHeight_);
        if (composite_) SDL_SetTextureBlendMode(composite_, SDL_BLENDMODE_BLEND);
    }
    if (!layers_[0] || !layers_[1] || !composite_) {
        // No layers on this renderer: the content unmasked rather than nothing.
        content();
        return;
    }
    paintLayer(0, area, content);
    paintLayer(1, area, mask);

    // Blending onto a clear layer leaves colours multiplied by their alpha: divide it out, then take the
    // mask's share of the alpha.
    std::vector<uint32_t>& out = layerPixels_[0];
    const std::vector<uint32_t>& cover = layerPixels_[1];
    for (size_t i = 0; i < out.size(); ++i) {
        uint8_t* c = reinterpret_cast<uint8_t*>(&out[i]);
        // RGBA32 fixes the byte order on any machine, so byte 3 is alpha. The mask's colours play
        // no part.
        const uint8_t m = reinterpret_cast<const uint8_t*>(&cover[i])[3];
        const unsigned a = c[3];
        // This also keeps the division below from dividing by zero.
        if (a == 0 || m == 0) {
            out[i] = 0;
            continue;
        }
        // A stored 100 at alpha 128 becomes (25500 + 64) / 128 = 199. The cap is for channels that
        // rounding left above their alpha.
        for (int k = 0; k < 3; ++k)
            c[k] = static_cast<uint8_t>(std::min(255u, (c[k] * 255u + a / 2) / a));
        // Half content under half cover gives a quarter: 128 and 128 make 64.
        c[3] = static_cast<uint8_t>((a * m + 127) / 255);
    }
    const SDL_Rect whole{0, 0, area.w, area.h};
    SDL_UpdateTexture(composite_, &whole, out.data(), area.w * 4);
    // Source and destination have the same size, so pixels are copied one to one, and the clip in
    // force still applies.
    SDL_RenderCopy(renderer_, composite_, &whole, &area);
}

} // namespace app

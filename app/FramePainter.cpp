/*
 * Paints one frame of a world into a Painter: the sorted world items first, then the UI, the
 * skeletons standing in screen canvases, and the video fallback unless its panel is hidden. World
 * positions pass through the WorldView that paintWorld renews each frame, so the helpers that use
 * it must run after that point. Quads list their corners from the lower left to lower right, upper
 * right and upper left, with y growing upwards, whereas text layout counts y down from the top of
 * its box. Skeletons without a frame picture fall back to a posed figure and then to a labelled
 * box.
 */
#include "app/FramePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/lesson/screenSizeController.h"
#include "framework/video/CongratScript.h"

namespace app {

namespace {

// Whether the game scene hides its teacher-video panel (the intro game plays without it), or the
// congratulation covers it.
bool videoPanelHidden(const engine::World& world) {
    // Missing objects or fields do not hide the panel; it takes an inactive video field or an
    // active congratulation.
    const auto* layout = world.findObjectOfType<kibo::screenSizeController>();
    if (layout && layout->vidField && !layout->vidField->activeInHierarchy()) return true;
    const auto* congrat = world.findObjectOfType<kibo::CongratScript>();
    return congrat && congrat->goCongrats && congrat->goCongrats->activeInHierarchy();
}

// Background of the logical screen where nothing is drawn.
constexpr engine::Color kBackground = engine::Color::rgba8(32, 36, 48);
// Look of sprites whose picture cannot be read.
constexpr float kMissingShade = 0.85f;
constexpr float kMissingOutline = 2;
// Placeholder of a skeleton without a frame picture.
constexpr float kSkeletonFillAlpha = 0.35f;
constexpr float kSkeletonOutline = 3;
constexpr float kSkeletonLabelSize = 28;
// The skeleton stand-in's figure: one picture per bone, in this directory of the content.
constexpr const char* kFigureDir = "app/figures/";
// Simple particles: how many, how fast (world units per second), how long each lives (seconds), how big.
constexpr int kParticleCount = 28;
constexpr float kParticleSpeedMin = 1.2f;
constexpr float kParticleSpeedMax = 3.0f;
constexpr float kParticleLife = 1.1f;
constexpr float kParticleRadius = 0.09f;
constexpr float kParticleGravity = 2.5f;
// paintParticles picks colour i % 4, so a change in the number of entries must be matched there.
constexpr engine::Color kParticleColors[] = {
    engine::Color::rgba8(255, 221, 87), engine::Color::rgba8(255, 128, 171),
    engine::Color::rgba8(120, 220, 255), engine::Color::rgba8(255, 255, 255)};
// Texts smaller than this on screen are not rasterised.
constexpr float kMinTextPixels = 1;

engine::Color multiply(engine::Color a, engine::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A stable pseudo-random fraction for particle i (no shared random state is touched while painting).
float hashFraction(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 10000) / 10000.0f;
}

// The skeleton's figure posed for its animation; false when the content has no figure pictures.
bool paintFigure(Painter& painter, TextureCache& textures, const engine::DrawItem& item, const Quad& q) {
    TextureInfo bones[engine::kFigureBones.size()];
    for (size_t i = 0; i < engine::kFigureBones.size(); ++i) {
        bones[i] = textures.file(kFigureDir + std::string(engine::kFigureBones[i]) + ".png");
        if (!bones[i].texture) return false;
    }
    float seconds = 0;
    if (const auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(item.source))
        if (const engine::TrackEntry* entry = skeleton->current()) seconds = entry->trackTime();
    const engine::FigureMotion motion = engine::figureMotionFor(item.label);
    for (size_t i = 0; i < engine::kFigureBones.size(); ++i) {
        const auto corners = engine::figureBoneCorners(motion, static_cast<int>(i), seconds);
        Quad placed;
        for (size_t k = 0; k < 4; ++k)
            placed[k] = quadPoint(q, corners[k].x, corners[k].y);
        painter.quad(bones[i].texture, placed, kFullUv, item.color);
    }
    return true;
}

// Whether a skeleton stands in a screen-space canvas: then it fills its rect in the UI pass.
bool inScreenCanvas(const engine::Renderer* source) {
    const engine::GameObject* object = source ? source->gameObject() : nullptr;
    const auto* canvas = object ? object->getComponentInParent<engine::ui::Canvas>() : nullptr;
    return canvas && canvas->effectiveMode() == engine::ui::RenderMode::ScreenSpace;
}

} // namespace

// The result keeps the corner order of a full quad, so it can be passed on like one. The fractions
// 0, 0, 0.5, 1 select the left half.
Quad subQuad(const Quad& q, float u0, float v0, float u1, float v1) {
    return {quadPoint(q, u0, v0), quadPoint(q, u1, v0), quadPoint(q, u1, v1), quadPoint(q, u0, v1)};
}

// Without a main camera the view keeps its default centre and height. A camera whose half height
// is zero or less gets the default half height.
WorldView WorldView::of(const engine::World& world, engine::Vec2 logical) {
    WorldView v;
    v.logical = logical;
    if (const engine::Camera* cam = engine::Camera::main(world)) {
        const engine::Vec3 p = cam->position();
        v.centre = {p.x, p.y};
        v.halfHeight = cam->halfHeight() > 0 ? cam->halfHeight() : engine::Camera::kDefaultHalfHeight;
    }
    return v;
}

// The camera's centre lands in the middle of the logical screen, and z is dropped. On a 1280 by
// 720 screen at 72 pixels per unit, a point 1 right of and 2 above the centre goes to (712, 504).
engine::Vec2 WorldView::toLogical(engine::Vec3 p) const {
    const float k = pixelsPerUnit();
    return {logical.x / 2 + (p.x - centre.x) * k, logical.y / 2 + (p.y - centre.y) * k};
}

Quad WorldView::quadOf(const engine::DrawItem& item) const {
    const auto c = item.corners();
    return {toLogical(c[0]), toLogical(c[1]), toLogical(c[2]), toLogical(c[3])};
}

FramePainter::FramePainter(Painter& painter, TextureCache& textures, Fonts& fonts)
    : painter_(painter), textures_(textures), fonts_(fonts) {
    // With this default no picture name resolves to a sprite, so paintSkeleton goes on to try the
    // name as a file.
    pictures_ = [](const std::string&) { return engine::SpriteRef(); };
}

// Later steps cover earlier ones, so the order of the calls is the stacking order. The last line
// drops whatever clip is still set.
void FramePainter::paint(engine::World& world, const Viewport& viewport, double realTime) {
    realTime_ = realTime;
    videoShown_ = false;
    painter_.begin(viewport, kBackground);
    paintWorld(world);
    paintUi(world);
    paintUiSkeletons(world);
    if (!videoPanelHidden(world)) paintVideoFallback(world);
    painter_.setClip(std::nullopt);
}

// ---- shared pieces

TextBlock FramePainter::paintText(const std::vector<engine::TextSpan>& spans, const std::string& font,
                                  const TextBlockStyle& style, const TextMap& map, float pixelsPerUnit,
                                  engine::Color color) {
    // Layout runs in the caller's units and knows nothing of pixels; pixelsPerUnit only decides
    // how finely the runs are rendered. Where they land is up to map.
    const FontMetrics metrics = fonts_.metrics(font);
    TextBlock block = layoutText(spans, style, metrics);
    for (const TextRun& run : block.runs) {
        const float px = run.size * pixelsPerUnit;
        // Skipping blank or tiny runs leaves no gap in the layout, since the positions of the
        // others are already fixed.
        if (px < kMinTextPixels || run.text.find_first_not_of(" \t") == std::string::npos) continue;
        const int fontStyle = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
        const TextImage img = fonts_.render(font, run.text, static_cast<int>(std::lround(px)), fontStyle);
        if (!img.texture) continue;
        // The image may have been rendered at another size than asked, so its own pixelSize is the
        // divisor. A run of size 0.5 wanting 54 pixels is rendered at 56, and an image 112 pixels
        // wide then covers 112 * 0.5 / 56 = 1 unit.
        const float k = run.size / static_cast<float>(img.pixelSize);
        const float w = static_cast<float>(img.width) * k, h = static_cast<float>(img.height) * k;
        // The image is centred in the line's height, which may differ from its own.
        const float top = run.top + (metrics.lineHeight(run.size) - h) / 2;
        // Layout y grows downwards, so top + h is the lower edge and comes first in the quad.
        const Quad q{map(run.x, top + h), map(run.x + w, top + h), map(run.x + w, top), map(run.x, top)};
        engine::Color c = color;
        // A span's colour replaces the block's, but the block's alpha still multiplies it, so a
        // fading text fades its coloured spans too.
        if (run.color) c = {run.color->r, run.color->g, run.color->b, run.color->a * color.a};
        painter_.quad(img.texture, q, kFullUv, c);
    }
    return block;
}

void FramePainter::paintSliced(const TextureInfo& texture,
                               const std::function<engine::Vec2(float, float)>& map, engine::Rect local,
                               engine::SpriteBorder units, engine::SpriteBorder fractions,
                               engine::Color color) {
    // Borders wider than the quad shrink in proportion, as a small button would.
    const float sx = units.left + units.right, sy = units.bottom + units.top;
    // Borders of 30 and 30 on a width of 40 become 20 and 20, which leaves no middle column. Only
    // the drawn size shrinks; the fractions stay, so corners are squeezed and not cropped.
    if (sx > local.width && sx > 0) {
        units.left *= local.width / sx;
        units.right *= local.width / sx;
    }
    if (sy > local.height && sy > 0) {
        units.bottom *= local.height / sy;
        units.top *= local.height / sy;
    }
    const float x0 = local.x, x1 = local.x + local.width, y0 = local.y, y1 = local.y + local.height;
    const float xs[4] = {x0, x0 + units.left, x1 - units.right, x1};
    const float ys[4] = {y0, y0 + units.bottom, y1 - units.top, y1};
    const float us[4] = {0, fractions.left, 1 - fractions.right, 1};
    // Picture rows count from the top while local y grows upwards, so v starts at 1 for the bottom
    // edge and falls to 0.
    const float vs[4] = {1, 1 - fractions.bottom, fractions.top, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Columns or rows without extent are skipped, such as those of a zero border or of a
            // middle used up by the borders.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const Quad q{map(xs[i], ys[j]), map(xs[i + 1], ys[j]), map(xs[i + 1], ys[j + 1]),
                         map(xs[i], ys[j + 1])};
            const QuadUv uv{{{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}}};
            painter_.quad(texture.texture, q, uv, color);
        }
}

// The size starts at 80% of the box height, capped by maxSize, and shrinks if the text is wider
// than 90% of the box. In a box of 200 by 50 with a cap of 28, a text 240 wide at 28 gets 28 * 180
// / 240 = 21. Lengths are taken along the quad's edges, so a rotated box works too.
void FramePainter::paintLabel(const std::string& text, const Quad& q, float maxSize, engine::Color color) {
    const float w = (q[1] - q[0]).length(), h = (q[3] - q[0]).length();
    if (text.empty() || w <= 0 || h <= 0) return;
    const FontMetrics m = fonts_.metrics({});
    float size = std::min(maxSize, h * 0.8f);
    const float natural = m.width(text, size);
    if (natural > w * 0.9f && natural > 0) size *= w * 0.9f / natural;
    TextBlockStyle style{.fontSize = size, .boxWidth = w, .boxHeight = h};
    paintText(
        {{text, std::nullopt, std::nullopt, false, false}}, {}, style,
        [&](float x, float y) { return quadPoint(q, x / w, 1 - y / h); }, painter_.viewport().scale, color);
}

void FramePainter::paintMissingPicture(const Quad& q, engine::Color color) {
    engine::Color fill{color.r * kMissingShade, color.g * kMissingShade, color.b * kMissingShade, color.a};
    painter_.fill(q, fill);
    // The outline is 0.6 of the already shaded fill, about half the brightness of the given
    // colour, with the same alpha.
    painter_.outline(q, kMissingOutline, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, color.a});
}

// ---- the world list

void FramePainter::paintWorld(engine::World& world) {
    view_ = WorldView::of(world, painter_.viewport().logical);
    // Items come in paint order, and their masks are indices into this same list, so it must not
    // be reordered or filtered before the loop.
    const std::vector<engine::DrawItem> items = engine::buildDrawList(world);
    // A world-space canvas's element inside RectMasks: its clip, in logical points; false when empty.
    auto ownClip = [&](const engine::DrawItem& item, std::optional<engine::Rect>& own) {
        // True with an empty result means that there is no clip, while false means that the clip
        // has no area and the item must not be painted.
        own.reset();
        if (!item.clip) return true;
        const engine::Rect& c = *item.clip;
        const engine::Vec2 lo = view_.toLogical({c.x, c.y, 0});
        const engine::Vec2 hi = view_.toLogical({c.x + c.width, c.y + c.height, 0});
        own = engine::Rect{lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
        return own->width > 0 && own->height > 0;
    };
    auto paintClipped = [&](const engine::DrawItem& item) {
        std::optional<engine::Rect> own;
        if (!ownClip(item, own)) return;
        painter_.setClip(own);
        paintWorldItem(item);
        // The clip is dropped after each item so that it does not carry over to the next one.
        painter_.setClip(std::nullopt);
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        if (item.kind == engine::DrawKind::Mask) continue;
        if (item.maskInteraction != engine::MaskInteraction::VisibleInsideMask) {
            paintClipped(item);
            continue;
        }
        // Shown only inside its masks (none: not shown). The run of items under the same masks is painted
        // as one layer, cut by the masks' pictures.
        size_t last = i;
        // Only neighbours in the list are joined, which keeps the paint order. If items 3 to 5
        // share the same masks, last becomes 5, and the outer loop goes on with item 6.
        while (last + 1 < items.size() && items[last + 1].kind != engine::DrawKind::Mask &&
               items[last + 1].maskInteraction == engine::MaskInteraction::VisibleInsideMask &&
               items[last + 1].masks == item.masks)
            ++last;
        if (!item.masks.empty()) {
            // The layer has to cover all the masks, so their boxes are united. The list of masks
            // is not empty here, so bounds is set when it is read below.
            std::optional<engine::Rect> bounds;
            for (int index : item.masks) {
                const engine::Rect r = boundsOf(view_.quadOf(items[static_cast<size_t>(index)]));
                bounds = bounds ? unionOf(*bounds, r) : r;
            }
            painter_.masked(
                *bounds,
                [&] {
                    for (size_t k = i; k <= last; ++k)
                        paintClipped(items[k]);
                },
                [&] {
                    for (int index : item.masks)
                        paintMaskShape(items[static_cast<size_t>(index)]);
                });
        }
        // This also steps over items without masks, which are left unpainted.
        i = last;
    }
}

// White leaves the picture untinted, so the mask's own item colour plays no part in the shape.
void FramePainter::paintMaskShape(const engine::DrawItem& mask) {
    const Quad q = view_.quadOf(mask);
    const TextureInfo tex = mask.sprite ? textures_.sprite(*mask.sprite) : TextureInfo{};
    // A picture that cannot be read masks its whole box.
    if (tex.texture)
        painter_.quad(tex.texture, q, kFullUv, engine::Color::white());
    else
        painter_.fill(q, engine::Color::white());
}

void FramePainter::paintUiSkeletons(engine::World& world) {
    // Over the whole UI (a congratulation's figure over its backdrop), in their rects.
    const engine::Vec2 screen = world.system<engine::ui::UiSystem>().screenSize();
    const engine::Vec2 logical = painter_.viewport().logical;
    // Rect corners are in screen units and are scaled to logical points on each axis. With a 1920
    // by 1080 screen and a 1280 by 720 logical size, (960, 540) becomes (640, 360).
    const engine::Vec2 k{logical.x / screen.x, logical.y / screen.y};
    for (engine::SkeletonAnimation* skeleton : world.findObjectsOfType<engine::SkeletonAnimation>()) {
        if (!skeleton->isActiveAndEnabled() || !skeleton->isVisible() || !inScreenCanvas(skeleton)) continue;
        const auto c = engine::ui::RectTransform::of(*skeleton->gameObject()).worldCorners();
        // UI corners run lower left, upper left, upper right, lower right, from the screen's lower left.
        auto p = [&](int i) { return engine::Vec2{c[i].x * k.x, c[i].y * k.y}; };
        std::vector<engine::DrawItem> items;
        skeleton->appendDrawItems(items);
        // The items supply picture, colour and label, but their world placement is ignored: each
        // fills the canvas rect. The indices 0, 3, 2, 1 turn the rect's corner order into that of
        // a quad.
        for (const engine::DrawItem& item : items)
            paintSkeletonIn(item, {p(0), p(3), p(2), p(1)});
    }
}

void FramePainter::paintWorldItem(const engine::DrawItem& item) {
    switch (item.kind) {
    case engine::DrawKind::Sprite:
    case engine::DrawKind::Custom:
        paintSprite(item);
        break;
    case engine::DrawKind::Skeleton:
        // Skeletons in a screen canvas are left to paintUiSkeletons; painting them here as well
        // would show them twice.
        if (!inScreenCanvas(item.source)) paintSkeleton(item);
        break;
    case engine::DrawKind::Line:
    case engine::DrawKind::Trail:
        paintLine(item);
        break;
    case engine::DrawKind::Particles:
        paintParticles(item);
        break;
    case engine::DrawKind::Text:
        paintWorldText(item);
        break;
    case engine::DrawKind::Mask:
        break;
    }
}

void FramePainter::paintSprite(const engine::DrawItem& item) {
    const Quad q = view_.quadOf(item);
    // When the item's object is handled as a video display, nothing of the sprite itself is
    // painted.
    if (item.source && paintVideoDisplay(item.source->gameObject(), q)) return;
    TextureInfo tex;
    if (item.kind == engine::DrawKind::Custom) {
        tex = textures_.file(item.picture);
    } else if (item.sprite) {
        tex = textures_.sprite(*item.sprite);
    }
    if (!tex.texture) {
        // A UI image without a sprite on a world canvas is a plain rectangle of its colour.
        if (item.sprite)
            paintMissingPicture(q, item.color);
        else
            painter_.fill(q, item.color);
        return;
    }
    if (item.drawMode == engine::SpriteDrawMode::Sliced && item.sprite) {
        const engine::Sprite& s = *item.sprite;
        // The fallback of 100 keeps the border division below from meeting zero, as the lower
        // limit of 1 does for the picture's size.
        const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
        const engine::SpriteBorder b = s.border;
        const float pw = static_cast<float>(std::max(tex.width, 1)),
                    ph = static_cast<float>(std::max(tex.height, 1));
        // The rect is laid out around the pivot in the item's own space: a size of 4 by 2 with a
        // pivot of 0.5, 0.5 starts at (-2, -1). The item's transform is then applied to each patch
        // corner, so rotation and scale are kept.
        const engine::Rect local{-item.pivot.x * item.size.x, -item.pivot.y * item.size.y, item.size.x,
                                 item.size.y};
        // The borders are given twice, in units and as fractions of the picture. A border of 32
        // pixels on a picture 128 wide at 100 pixels per unit is 0.32 units and 0.25 of the width.
        paintSliced(
            tex,
            [&](float x, float y) {
                return view_.toLogical(item.world.transformPoint({x, y, 0}));
            },
            local, {b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu},
            {b.left / pw, b.bottom / ph, b.right / pw, b.top / ph}, item.color);
        return;
    }
    painter_.quad(tex.texture, q, kFullUv, item.color);
}

void FramePainter::paintSkeleton(const engine::DrawItem& item) {
    if (!item.picture.empty()) {
        if (engine::SpriteRef frame = pictures_(item.picture)) {
            engine::DrawItem framed = item;
            framed.kind = engine::DrawKind::Sprite;
            framed.sprite = frame;
            // Size and pivot come from the frame, so the picture keeps its own proportions instead
            // of filling the skeleton's box.
            framed.size = frame->worldSize();
            framed.pivot = frame->pivot;
            if (textures_.sprite(*frame).texture) {
                paintSprite(framed);
                return;
            }
        }
        engine::DrawItem file = item;
        file.kind = engine::DrawKind::Custom;
        if (textures_.file(item.picture).texture) {
            paintSprite(file);
            return;
        }
    }
    paintSkeletonIn(item, view_.quadOf(item));
}

// Serves world and canvas skeletons alike; only the quad differs. The box, outline and label
// appear only when paintFigure reports a missing bone picture.
void FramePainter::paintSkeletonIn(const engine::DrawItem& item, const Quad& q) {
    if (paintFigure(painter_, textures_, item, q)) return;
    painter_.fill(q, item.color.withAlpha(item.color.a * kSkeletonFillAlpha));
    painter_.outline(q, kSkeletonOutline, item.color);
    paintLabel(item.label.empty() ? std::string("skeleton") : item.label, q, kSkeletonLabelSize,
               engine::Color::black().withAlpha(item.color.a));
}

void FramePainter::paintLine(const engine::DrawItem& item) {
    const size_t n = item.points.size();
    if (n < 2) return;
    std::vector<engine::Vec2> pts;
    pts.reserve(n);
    for (const engine::Vec3& p : item.points)
        pts.push_back(view_.toLogical(p));
    // Widths and the trail's fade run along the length, from the first point to the last.
    std::vector<float> along(n, 0);
    // Lengths are summed between the world points, before projection, so a step in depth counts as
    // well.
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + engine::Vec3::distance(item.points[i - 1], item.points[i]);
    // If all points coincide, the divisor 1 avoids a division by zero, and every point gets the
    // start width.
    const float total = along.back() > 0 ? along.back() : 1;
    std::vector<float> widths(n);
    std::vector<engine::Color> colors(n, item.color);
    for (size_t i = 0; i < n; ++i) {
        // For points at lengths 0, 1 and 4 the middle one has t = 0.25. Widths from 0.2 to 0.1
        // give it 0.175, and a trail keeps 75% of its alpha there.
        const float t = along[i] / total;
        widths[i] = engine::lerpf(item.startWidth, item.endWidth, t) * view_.pixelsPerUnit();
        if (item.kind == engine::DrawKind::Trail) colors[i].a = item.color.a * (1 - t);
    }
    painter_.polyline(pts, widths, colors, item.loop);
}

// Nothing is stored between frames: each particle follows from its index and item.elapsed, so the
// same elapsed time paints the same picture. Only the item's position is used, not its rotation or
// scale.
void FramePainter::paintParticles(const engine::DrawItem& item) {
    if (!item.playing) return;
    const engine::Vec3 origin = item.world.translation();
    for (int i = 0; i < kParticleCount; ++i) {
        // Each particle starts at its own phase and is reborn every lifetime.
        const float birth = hashFraction(i, 1) * kParticleLife;
        // Particles whose birth is still to come are left out, so the burst fills up over the
        // first lifetime.
        if (item.elapsed < birth) continue;
        // With 3 seconds elapsed and a birth at 0.5, the age is 2.5 mod 1.1 = 0.3. Each rebirth
        // repeats the same angle and speed.
        const float age = std::fmod(item.elapsed - birth, kParticleLife);
        const float t = age / kParticleLife;
        const float angle = hashFraction(i, 2) * 2 * engine::kPi;
        const float speed = engine::lerpf(kParticleSpeedMin, kParticleSpeedMax, hashFraction(i, 3));
        const engine::Vec3 p{origin.x + std::cos(angle) * speed * age,
                             origin.y + std::sin(angle) * speed * age - kParticleGravity * age * age / 2,
                             origin.z};
        engine::Color c = multiply(kParticleColors[i % 4], item.color);
        c.a *= 1 - t;
        // The radius falls towards half over the lifetime while the alpha falls towards zero, so
        // the jump back to the origin is not seen as a pop.
        painter_.disc(view_.toLogical(p), kParticleRadius * (1 - 0.5f * t) * view_.pixelsPerUnit(), c);
    }
}

void FramePainter::paintWorldText(const engine::DrawItem& item) {
    const float w = item.size.x, h = item.size.y;
    const TextBlockStyle style{.fontSize = item.fontSize,
                               .align = item.align,
                               .verticalAlign = item.verticalAlign,
                               .boxWidth = w,
                               .boxHeight = h};
    // The length of the transformed up vector is the item's vertical scale, which the rendering
    // size has to include for enlarged text to stay sharp. A scale of 2 at 72 logical pixels per
    // unit and a viewport scale of 1.5 gives 216 pixels per unit.
    const engine::Vec3 up = item.world.transformVector({0, 1, 0});
    const float pixelsPerUnit = up.length() * view_.pixelsPerUnit() * painter_.viewport().scale;
    paintText(
        item.spans, item.font, style,
        [&](float x, float y) {
            // The text box is centred on the item's origin, and layout y is turned over. In a box
            // of 4 by 2, the layout's (0, 0) is the local point (-2, 1).
            return view_.toLogical(item.world.transformPoint({-w / 2 + x, h / 2 - y, 0}));
        },
        pixelsPerUnit, item.color);
}

} // namespace app

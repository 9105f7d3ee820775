// The screen-space UI pass of FramePainter: images, raw images, texts, clipping and the text caret.
#include <algorithm>
#include <cmath>

#include "app/FramePainter.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace app {

namespace {

// Canvas units per sprite pixel at 100 pixels per unit (the UI's reference density).
constexpr float kReferencePixelsPerUnit = 100;
// The caret: width in logical pixels and blink period in seconds (on for half of it).
constexpr float kCaretWidth = 2;
constexpr double kCaretBlink = 1.0;

// Reorders the corners to lower left, lower right, upper right, upper left. The painters below
// rely on this: q[1] - q[0] is the bottom edge, giving the width, and q[3] - q[0] the left edge,
// giving the height.
Quad quadOfUi(const engine::ui::UiDrawItem& item, engine::Vec2 scale) {
    // UI corners run lower left, upper left, upper right, lower right.
    auto p = [&](int i) { return engine::Vec2{item.corners[i].x * scale.x, item.corners[i].y * scale.y}; };
    return {p(0), p(3), p(2), p(1)};
}

engine::Rect scaled(engine::Rect r, engine::Vec2 s) {
    return {r.x * s.x, r.y * s.y, r.width * s.x, r.height * s.y};
}

} // namespace

// On in the first half of each period: at 2.3 seconds the remainder 0.3 is below 0.5 and the caret
// shows, at 2.7 it does not.
bool FramePainter::caretVisible() const {
    return std::fmod(realTime_, kCaretBlink) < kCaretBlink / 2;
}

// Paints the items in list order, so later ones cover earlier ones. It also sets uiScale_, which
// the text and caret painters read, so they must run after that assignment.
void FramePainter::paintUi(engine::World& world) {
    auto& ui = world.system<engine::ui::UiSystem>();
    const engine::Vec2 screen = ui.screenSize();
    // Logical pixels per UI screen unit, per axis: a logical width of 960 for a UI screen 1920
    // wide gives 0.5.
    uiScale_ = {painter_.viewport().logical.x / screen.x, painter_.viewport().logical.y / screen.y};
    const engine::ui::InputField* field = ui.focusedField();
    const engine::ui::Text* caretText = field ? field->textComponent() : nullptr;
    bool caretDrawn = false;

    for (const engine::ui::UiDrawItem& item : engine::ui::buildUiDrawList(world)) {
        // Set for every item, since an item without a clip must also undo the one before it.
        painter_.setClip(item.clip ? std::optional(scaled(*item.clip, uiScale_)) : std::nullopt);
        const Quad q = quadOfUi(item, uiScale_);
        const engine::GameObject* object = item.source ? item.source->gameObject() : nullptr;
        switch (item.kind) {
        case engine::ui::UiDrawKind::Image:
            // A video player on the same object takes the place of the image, with its picture or
            // its placeholder.
            if (!paintVideoDisplay(object, q)) paintUiImage(item, q);
            break;
        case engine::ui::UiDrawKind::RawImage:
            if (!paintVideoDisplay(object, q)) paintUiRawImage(item, q);
            break;
        case engine::ui::UiDrawKind::Text: {
            const bool caret = caretText && item.source == caretText;
            paintUiText(item, q, caret);
            // Records that the field's text item was met, even in the dark half of the blink, so
            // the lone caret is not painted as well.
            caretDrawn = caretDrawn || caret;
            break;
        }
        }
    }
    // The last item's clip would otherwise cut off the lone caret and whatever is painted next.
    painter_.setClip(std::nullopt);
    // An empty field has no text item: its caret stands where the text would start.
    if (caretText && !caretDrawn) paintLoneCaret(world);
}

void FramePainter::paintUiImage(const engine::ui::UiDrawItem& item, const Quad& q) {
    if (!item.sprite) {
        painter_.fill(q, item.color);
        return;
    }
    const TextureInfo tex = textures_.sprite(*item.sprite);
    if (!tex.texture) {
        paintMissingPicture(q, item.color);
        return;
    }
    switch (item.imageType) {
    case engine::ui::ImageType::Sliced: {
        const engine::Rect r = item.source->rectTransform().rect();
        // The mapping below divides by both sides of the rectangle, so an empty one has to stop
        // here.
        if (r.width <= 0 || r.height <= 0) return;
        const engine::Sprite& s = *item.sprite;
        // Converts border pixels to canvas units: at 200 pixels per unit k is 0.5 and a 20 pixel
        // border becomes 10 units. A density of zero or less counts as 100, which gives k = 1.
        const float k = kReferencePixelsPerUnit / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100);
        const engine::SpriteBorder b = s.border;
        const float pw = static_cast<float>(std::max(tex.width, 1)),
                    ph = static_cast<float>(std::max(tex.height, 1));
        // The slices are laid out in the rectangle's own units and mapped onto the quad, so a
        // rotated or scaled element keeps its borders in proportion. Borders are passed twice, as
        // canvas units and as texture fractions: 16 pixels of a 64 pixel wide texture are 0.25.
        paintSliced(
            tex, [&](float x, float y) { return quadPoint(q, (x - r.x) / r.width, (y - r.y) / r.height); }, r,
            {b.left * k, b.bottom * k, b.right * k, b.top * k},
            {b.left / pw, b.bottom / ph, b.right / pw, b.top / ph}, item.color);
        return;
    }
    case engine::ui::ImageType::Filled: {
        // Cuts quad and texture at the same fraction from the left. At 0.25 the left quarter of
        // the picture shows at its normal size instead of the whole picture squeezed.
        const float f = std::clamp(item.fillAmount, 0.0f, 1.0f);
        painter_.quad(tex.texture, subQuad(q, 0, 0, f, 1), uvOf(0, 1, f, 0), item.color);
        return;
    }
    case engine::ui::ImageType::Simple:
        break;
    }
    // Fits the whole picture inside the quad, centred, by shrinking one axis. A square texture on
    // a 200 x 100 quad has w / h = 2 above aspect 1, so part = 1 * 100 / 200 = 0.5 and it spans
    // 0.25 to 0.75 of the width. On a quad taller than the picture's shape the height shrinks in
    // the same way.
    if (item.preserveAspect && tex.height > 0) {
        const float w = (q[1] - q[0]).length(), h = (q[3] - q[0]).length();
        const float aspect = static_cast<float>(tex.width) / static_cast<float>(tex.height);
        if (w > 0 && h > 0) {
            if (w / h > aspect) {
                const float part = aspect * h / w;
                painter_.quad(tex.texture, subQuad(q, (1 - part) / 2, 0, (1 + part) / 2, 1), kFullUv,
                              item.color);
            } else {
                const float part = w / aspect / h;
                painter_.quad(tex.texture, subQuad(q, 0, (1 - part) / 2, 1, (1 + part) / 2), kFullUv,
                              item.color);
            }
        }
        return;
    }
    painter_.quad(tex.texture, q, kFullUv, item.color);
}

void FramePainter::paintUiRawImage(const engine::ui::UiDrawItem& item, const Quad& q) {
    // An empty path gives no texture either, so a raw image without a picture becomes a plain
    // rectangle in its colour.
    const TextureInfo tex = textures_.file(item.texture);
    if (!tex.texture) {
        painter_.fill(q, item.color);
        return;
    }
    // The window is in texture fractions from the lower left; texture rows run downwards.
    const engine::Rect uv = item.uvRect;
    // Flips the vertical axis: a window with y 0.25 and height 0.5 takes v 0.75 at the bottom edge
    // and 0.25 at the top.
    painter_.quad(tex.texture, q, uvOf(uv.x, 1 - uv.y, uv.x + uv.width, 1 - (uv.y + uv.height)), item.color);
}

void FramePainter::paintUiText(const engine::ui::UiDrawItem& item, const Quad& q, bool caret) {
    // Measured along the quad's edges, so the layout box has the right size even when the element
    // is rotated.
    const float w = (q[1] - q[0]).length(), h = (q[3] - q[0]).length();
    if (w <= 0 || h <= 0) return;
    // Copied because the sizes are rescaled and the item is const. Spans without a size of their
    // own fall back to the style's font size, which is scaled by the same factor.
    std::vector<engine::TextSpan> spans = item.spans;
    for (engine::TextSpan& s : spans)
        if (s.size) *s.size *= uiScale_.y;
    const TextBlockStyle style{.fontSize = item.fontSize * uiScale_.y,
                               .align = horizontalOf(item.alignment),
                               .verticalAlign = verticalOf(item.alignment),
                               .boxWidth = w,
                               .boxHeight = h,
                               .wrap = item.wordWrap};
    // Layout y runs down from the top while quad fractions run up from the bottom, so y = 0 maps
    // to 1 and y = h to 0.
    auto map = [&](float x, float y) { return quadPoint(q, x / w, 1 - y / h); };
    const TextBlock block = paintText(spans, item.font, style, map, painter_.viewport().scale, item.color);
    if (!caret || !caretVisible() || block.lines.empty()) return;
    // The caret stands after the last line's end and takes that line's height, so it grows with
    // larger text there.
    const TextLine& last = block.lines.back();
    const float x = last.x + last.width;
    painter_.fill({map(x, last.top + last.height), map(x + kCaretWidth, last.top + last.height),
                   map(x + kCaretWidth, last.top), map(x, last.top)},
                  item.color);
}

// Repeats the placement rules of the text layout for a single empty line, using the text component
// directly because there is no draw item to read from.
void FramePainter::paintLoneCaret(engine::World& world) {
    const engine::ui::InputField* field = world.system<engine::ui::UiSystem>().focusedField();
    const engine::ui::Text* text = field ? field->textComponent() : nullptr;
    if (!text || !text->isActiveAndEnabled() || !caretVisible()) return;
    const auto c = text->rectTransform().worldCorners();
    auto p = [&](int i) { return engine::Vec2{c[i].x * uiScale_.x, c[i].y * uiScale_.y}; };
    const Quad q{p(0), p(3), p(2), p(1)};
    const float w = (q[1] - q[0]).length(), h = (q[3] - q[0]).length();
    if (w <= 0 || h <= 0) return;
    const float lineH = fonts_.metrics(text->font()).lineHeight(text->fontSize() * uiScale_.y);
    float x = 0, top = 0;
    switch (horizontalOf(text->alignment())) {
    case engine::TextAlign::Left:
        break;
    case engine::TextAlign::Center:
        // Puts the caret's left edge on the middle, where an empty centred line starts.
        x = w / 2;
        break;
    case engine::TextAlign::Right:
        // Moved in by its own width so that it ends at the box's right edge instead of outside it.
        x = w - kCaretWidth;
        break;
    }
    switch (verticalOf(text->alignment())) {
    case engine::TextVerticalAlign::Top:
        break;
    case engine::TextVerticalAlign::Middle:
        // A box 40 high with a line of 20 gives 10. A line taller than the box gives a negative
        // top and sticks out equally at both ends.
        top = (h - lineH) / 2;
        break;
    case engine::TextVerticalAlign::Bottom:
        top = h - lineH;
        break;
    }
    auto map = [&](float px, float py) { return quadPoint(q, px / w, 1 - py / h); };
    painter_.fill(
        {map(x, top + lineH), map(x + kCaretWidth, top + lineH), map(x + kCaretWidth, top), map(x, top)},
        text->color());
}

} // namespace app

/*
 * Translates UI graphics into draw records along two paths. buildUiDrawList() takes the
 * screen-space elements from UiSystem and describes them in screen pixels, while
 * Canvas::appendDrawItems() collects and sorts the elements of one world-space root canvas and
 * describes them in local units plus a matrix. Both keep the element order, choose the kind by the
 * graphic's class, and drop empty texts and graphics of other classes.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

std::vector<TextSpan> spansOf(const Text& t, float size, float scale) {
    std::vector<TextSpan> spans;
    if (t.richText())
        spans = parseRichText(t.text(), size);
    else
        spans.push_back({t.text(), std::nullopt, std::nullopt});
    // Only spans carrying their own size are multiplied here; the caller scales the item's font
    // size separately.
    if (scale != 1)
        for (TextSpan& s : spans)
            if (s.size) *s.size *= scale;
    return spans;
}

TextAlign horizontalOf(Alignment a) {
    float x = alignmentX(a);
    return x == 0 ? TextAlign::Left : (x == 1 ? TextAlign::Right : TextAlign::Center);
}

TextVerticalAlign verticalOf(Alignment a) {
    // Measured downwards, so 0 is the top, unlike the rects, whose y grows upwards.
    float y = alignmentFromTop(a);
    return y == 0 ? TextVerticalAlign::Top : (y == 1 ? TextVerticalAlign::Bottom : TextVerticalAlign::Middle);
}

} // namespace

std::vector<UiDrawItem> buildUiDrawList(World& world) {
    std::vector<UiDrawItem> out;
    for (const UiElement& e : world.system<UiSystem>().elements(RenderMode::ScreenSpace)) {
        const Graphic& g = *e.graphic;
        const RectTransform& rt = g.rectTransform();
        UiDrawItem item;
        item.source = &g;
        item.rect = rt.worldRect();
        item.corners = rt.worldCorners();
        item.color = g.color();
        item.clip = e.clip;
        item.sortingLayer = e.sortingLayer;
        item.sortingOrder = e.sortingOrder;
        if (auto* img = dynamic_cast<const Image*>(&g)) {
            item.kind = UiDrawKind::Image;
            item.sprite = img->sprite();
            item.imageType = img->type();
            item.fillAmount = img->fillAmount();
            item.preserveAspect = img->preserveAspect();
        } else if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
            item.kind = UiDrawKind::RawImage;
            item.texture = raw->texture();
            item.uvRect = raw->uvRect();
        } else if (auto* text = dynamic_cast<const Text*>(&g)) {
            if (text->text().empty()) continue;
            // The world rect already includes the transform's scale but the font size does not, so
            // it is applied here. The absolute value keeps a flipped text's size positive: 20 at a
            // y scale of -1.5 becomes 30.
            float scale = std::fabs(rt.transform().lossyScale().y);
            item.kind = UiDrawKind::Text;
            item.text = text->text();
            item.fontSize = text->fontSize() * scale;
            item.spans = spansOf(*text, text->fontSize(), scale);
            item.font = text->font();
            item.alignment = text->alignment();
            item.wordWrap = text->wordWrap();
        } else {
            continue;
        }
        out.push_back(std::move(item));
    }
    return out;
}

void Canvas::appendDrawItems(std::vector<DrawItem>& out) const {
    // Screen-space canvases are listed by buildUiDrawList(), so they must not join the world list
    // too.
    if (mode_ != RenderMode::WorldSpace || !isRootCanvas()) return;
    std::vector<UiElement> elements;
    collectElements(*this, elements);
    // Items are appended in this order, so sorting has to come before the loop.
    sortElements(elements);
    for (const UiElement& e : elements) {
        const Graphic& g = *e.graphic;
        const RectTransform& rt = g.rectTransform();
        Rect r = rt.rect();
        DrawItem item = makeDrawItem(*this, DrawKind::Sprite);
        item.sortingLayer = e.sortingLayer;
        item.sortingOrder = e.sortingOrder;
        item.world = worldMatrix(g.transform());
        // Read before the text branch shifts the matrix, so z stays that of the graphic's own
        // transform even when the rect is tilted.
        item.z = item.world.translation().z;
        item.color = g.color();
        item.size = {r.width, r.height};
        item.pivot = rt.pivot();
        item.clip = e.clip;
        if (auto* img = dynamic_cast<const Image*>(&g)) {
            item.sprite = img->sprite();
            // Image types other than Sliced are drawn as simple sprites on this path.
            item.drawMode =
                img->type() == ImageType::Sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
        } else if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
            item.kind = DrawKind::Custom;
            item.label = "RawImage";
            item.picture = raw->texture();
        } else if (auto* text = dynamic_cast<const Text*>(&g)) {
            if (text->text().empty()) continue;
            // Text boxes are centred on their placement: move it to the rect's centre.
            Vec2 c = r.center();
            item.kind = DrawKind::Text;
            // Multiplying on the right applies the offset in local space, so it turns and scales
            // with the graphic. A 100 x 40 rect starting at 0, 0 has its centre at 50, 20; at
            // scale 2 the text moves by 100, 40.
            item.world = item.world * Mat4::trs({c.x, c.y, 0}, Quat::identity(), {1, 1, 1});
            item.pivot = {0.5f, 0.5f};
            // The scale is 1 because the matrix already enlarges the text; passing the transform's
            // scale would apply it twice.
            item.spans = spansOf(*text, text->fontSize(), 1);
            item.font = text->font();
            item.fontSize = text->fontSize();
            item.align = horizontalOf(text->alignment());
            item.verticalAlign = verticalOf(text->alignment());
        } else {
            // The item began as a sprite, so without this skip an unknown graphic would be drawn
            // as one.
            continue;
        }
        out.push_back(std::move(item));
    }
}

} // namespace engine::ui

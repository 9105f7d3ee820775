/*
 * Keeps a label's rectangle in step with its text. A setter here that changes a value calls
 * markDirty, which queues the label with the world's TextLayoutSystem; layoutStep later empties
 * that queue and calls layout on the labels still dirty. dirty_ means the rectangle is stale,
 * while queued_ means an entry already waits, so several changes cost one layout. appendDrawItems
 * does not read the rectangle and passes on the box and alignment instead.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

void TextRenderer::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    markDirty();
}

void TextRenderer::setFont(std::string name) {
    if (name == font_) return;
    font_ = std::move(name);
    markDirty();
}

void TextRenderer::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    markDirty();
}

void TextRenderer::setRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    markDirty();
}

TextExtent TextRenderer::measure() const {
    TextExtent e = measureText(text_, {.fontSize = fontSize_, .font = font_, .richText = richText_});
    e.width *= kWorldTextScale;
    e.height *= kWorldTextScale;
    return e;
}

float TextRenderer::preferredWidth() const {
    return measure().width;
}

float TextRenderer::preferredHeight() const {
    return measure().height;
}

void TextRenderer::layout() {
    dirty_ = false;
    const TextExtent e = measure();
    // An empty text has no rectangle: pollers wait for a width.
    const float w = e.width, h = text_.empty() ? 0 : e.height;
    float x = -w / 2, y = -h / 2;
    // The box is centred on the origin, so its left edge is at minus half its width: a box 4 wide
    // puts left-aligned text at x = -2.
    if (align_ == TextAlign::Left) x = -box_.x / 2;
    if (align_ == TextAlign::Right) x = box_.x / 2 - w;
    if (valign_ == TextVerticalAlign::Top) y = box_.y / 2 - h;
    if (valign_ == TextVerticalAlign::Bottom) y = -box_.y / 2;
    layoutRect_ = {x, y, w, h};
}

void TextRenderer::markDirty() {
    dirty_ = true;
    if (queued_.on) return;
    // Without a world the label only stays dirty; awake calls this again to queue it.
    if (World* w = world()) {
        w->system<TextLayoutSystem>().queue(*this);
        queued_.on = true;
    }
}

void TextRenderer::awake() {
    if (dirty_) markDirty();
}

void TextRenderer::appendDrawItems(std::vector<DrawItem>& out) const {
    if (text_.empty()) return;
    DrawItem item = makeDrawItem(*this, DrawKind::Text);
    if (richText_)
        item.spans = parseRichText(text_, fontSize_);
    else
        item.spans.push_back({text_, std::nullopt, std::nullopt});
    for (TextSpan& s : item.spans)
        if (s.size) *s.size *= kWorldTextScale;
    item.font = font_;
    item.fontSize = fontSize_ * kWorldTextScale;
    item.align = align_;
    item.verticalAlign = valign_;
    item.size = box_;
    item.color = color_;
    out.push_back(std::move(item));
}

void TextLayoutSystem::queue(TextRenderer& text) {
    queue_.emplace_back(&text);
}

void TextLayoutSystem::layoutStep() {
    // The queue is moved out first, so a label queued during the pass waits for the next one.
    auto pending = std::move(queue_);
    queue_.clear();
    for (auto& ref : pending)
        if (TextRenderer* t = ref.get()) {
            t->queued_.on = false;
            // A direct call of layout may have cleared dirty_ already.
            if (t->dirty_) t->layout();
        }
}

} // namespace engine

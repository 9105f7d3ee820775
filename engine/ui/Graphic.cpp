/*
 * Finds a graphic's canvas, ensures it has a RectTransform, and measures text for layout from its
 * current text, size, font and mark-up setting.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr;
}

void Graphic::awake() {
    RectTransform::of(*gameObject());
}

const std::string& Image::spriteName() const {
    // Static storage keeps the returned reference valid when there is no sprite.
    static const std::string kNone;
    return sprite_ ? sprite_->name : kNone;
}

float Text::preferredWidth() const {
    return measureText(text_, TextStyle{fontSize_, font_, richText_}).width;
}

float Text::preferredHeight() const {
    return measureText(text_, TextStyle{fontSize_, font_, richText_}).height;
}

Vec2 Text::layoutSize() const {
    // A text that was never measured is measured once even while inactive, so layout never gets
    // the zero default by accident.
    if (isActiveAndEnabled() || !measured_) {
        TextExtent e = measureText(text_, TextStyle{fontSize_, font_, richText_});
        lastLayoutSize_ = {e.width, e.height};
        measured_ = true;
    }
    return lastLayoutSize_;
}

} // namespace engine::ui

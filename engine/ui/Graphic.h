// Drawn UI elements: images, raw images and texts.
//
// A graphic with raycastTarget on is hit by the pointer wherever its rect lies, even when fully transparent,
// so an invisible image serves as an input blocker (the loading overlay). Graphics are drawn and hit only
// while enabled and active in the hierarchy.
#pragma once

#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas;

// Base of the drawn UI elements: colour and pointer hit-testing.
class Graphic : public Component, public ColorTarget {
public:
    // The tint colour (RGBA 0..1).
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    // Whether the element is hit by the pointer (and so blocks what lies behind it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) {
        raycastTarget_ = on;
        touchScene();
    }
    // The element's RectTransform.
    RectTransform& rectTransform() const { return RectTransform::of(*gameObject()); }
    // The nearest canvas at or above the element, or nullptr.
    Canvas* canvas() const;
    // Adds the RectTransform when missing.
    void awake() override;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

// How an image fills its rect.
enum class ImageType { Simple, Sliced, Filled };

// A sprite drawn in a rect; hit-testing on by default.
class Image : public Cloneable<Image, Graphic> {
public:
    Image() : Cloneable(true) {}
    // The sprite drawn (none: a plain rectangle of the colour).
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef s) {
        sprite_ = std::move(s);
        touchLayout();
    }
    // The sprite's name (game code compares it), or empty text without a sprite.
    const std::string& spriteName() const;
    // Simple, nine-sliced or filled drawing.
    ImageType type() const { return type_; }
    void setType(ImageType t) {
        type_ = t;
        touchLayout();
    }
    // Filled part 0..1 from the left for filled images.
    float fillAmount() const { return fill_; }
    void setFillAmount(float f) { fill_ = clampf(f, 0, 1); }
    // Whether the sprite keeps its proportions inside the rect.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) {
        preserveAspect_ = on;
        touchLayout();
    }

private:
    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    float fill_ = 1;
    bool preserveAspect_ = false;
};

// A texture drawn through a movable texture window; hit-testing on by default.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    RawImage() : Cloneable(true) {}
    // The texture's name (a picture, or a live source such as a camera feed).
    const std::string& texture() const { return texture_; }
    void setTexture(std::string name) { texture_ = std::move(name); }
    // The window of the texture shown, in texture fractions; moving it scrolls the picture.
    Rect uvRect() const { return uv_; }
    void setUvRect(Rect r) { uv_ = r; }
    // A live picture handed over in place of a named texture (a camera's latest frame); null for none.
    const std::shared_ptr<const engine::Image>& image() const { return image_; }
    void setImage(std::shared_ptr<const engine::Image> image) { image_ = std::move(image); }

private:
    std::string texture_;
    Rect uv_{0, 0, 1, 1};
    std::shared_ptr<const engine::Image> image_;
};

// A UTF-8 label; hit-testing off by default so labels never block the widget below them.
class Text : public Cloneable<Text, Graphic> {
public:
    Text() : Cloneable(false) {}
    // The text, with optional rich-text mark-up.
    const std::string& text() const { return text_; }
    void setText(std::string utf8) {
        if (utf8 != text_) touchLayout();
        text_ = std::move(utf8);
    }
    // Font size in the canvas's units.
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) {
        fontSize_ = s;
        touchLayout();
    }
    // Font name (empty: the default font).
    const std::string& font() const { return font_; }
    void setFont(std::string name) {
        font_ = std::move(name);
        touchLayout();
    }
    // Where the text sits in its rect.
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) {
        alignment_ = a;
        touchLayout();
    }
    // Whether mark-up tags are read as styling.
    bool richText() const { return richText_; }
    void setRichText(bool on) {
        richText_ = on;
        touchLayout();
    }
    // Whether lines wrap at the rect's width when drawn.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) {
        wordWrap_ = on;
        touchLayout();
    }

    // Width of the widest line at the font size (the text's natural width).
    float preferredWidth() const;
    // Height of all lines at the font size.
    float preferredHeight() const;
    // Preferred size as layout sees it: measured while drawn; a text whose drawing is switched off keeps the
    // size it last had, so the gap it leaves stays until the text is drawn again.
    Vec2 layoutSize() const;

private:
    std::string text_;
    float fontSize_ = 14;
    std::string font_;
    Alignment alignment_ = Alignment::UpperLeft;
    bool richText_ = true;
    bool wordWrap_ = false;
    mutable Vec2 lastLayoutSize_{};
    mutable bool measured_ = false;
};

} // namespace engine::ui

// Sprite renderers and sprite masks.
#pragma once

#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite on its object, tinted by a colour.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer>, public ColorTarget {
public:
    // The sprite drawn, or null.
    const SpriteRef& sprite() const { return sprite_; }
    // Replace the sprite (null clears it).
    void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    // Remove the sprite: nothing is drawn and the bounds shrink to the object's position.
    void clearSprite() { sprite_.reset(); }
    bool hasSprite() const { return sprite_ != nullptr; }

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    // Switching to sliced starts from the sprite's own size unless a size was set.
    void setDrawMode(SpriteDrawMode mode);
    // The size set for sliced drawing (local units); the sprite's size in simple mode.
    Vec2 size() const;
    // Set the sliced size (kept in simple mode and used once sliced).
    void setSize(Vec2 size);

    MaskInteraction maskInteraction() const { return mask_; }
    void setMaskInteraction(MaskInteraction m) { mask_ = m; }

    // Opaque material name the back-end interprets (empty: the default sprite material).
    const std::string& material() const { return material_; }
    void setMaterial(std::string name) { material_ = std::move(name); }

    // The drawn rectangle in local units (pivot at the origin); empty at the origin without a sprite.
    Rect localRect() const;
    // Axis-aligned box, in world x and y, of the drawn rectangle under the world transform.
    Rect bounds() const;

    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    SpriteRef sprite_;
    Color color_ = Color::white();
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 size_{};
    bool sizeSet_ = false;
    MaskInteraction mask_ = MaskInteraction::None;
    std::string material_;
};

// A sprite whose area shows renderers set to be visible inside masks; it paints nothing itself.
class SpriteMask : public Cloneable<SpriteMask, Renderer> {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

    // Limit the mask to renderers whose sorting order lies in (back, front] on its sorting layer.
    void setCustomRange(int backOrder, int frontOrder);
    // Mask every renderer that is visible inside masks (the default).
    void clearCustomRange() { customRange_ = false; }
    bool hasCustomRange() const { return customRange_; }
    // Whether this mask clips a renderer on `layer` with `order`.
    bool affects(int layer, int order) const;

    // The mask's rectangle in local units (pivot at the origin).
    Rect localRect() const;
    // Axis-aligned box, in world x and y, of the mask's rectangle under the world transform.
    Rect bounds() const;

    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    SpriteRef sprite_;
    bool customRange_ = false;
    int backOrder_ = 0;
    int frontOrder_ = 0;
};

// Axis-aligned box, in world x and y, of a local rectangle under an object's world transform.
Rect worldBounds(const Transform& t, Rect local);

} // namespace engine

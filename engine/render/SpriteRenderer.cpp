/*
 * Works out the rectangles that sprites and masks cover and turns them into draw items. Local
 * rectangles come from the sprite's pivot and size, and worldBounds() carries them into world
 * space for both classes. Without a sprite the rectangle is empty and no draw item is added.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

Rect spriteRect(const SpriteRef& s) {
    return s ? s->localRect() : Rect{};
}

} // namespace

Rect worldBounds(const Transform& t, Rect local) {
    const Mat4 m = worldMatrix(t);
    // All four corners are needed because rotation can make a different one the extreme. A 2 x 1
    // rectangle at the origin turned by 90 degrees spans x from -1 to 0 and y from 0 to 2.
    const Vec3 c[4] = {m.transformPoint({local.x, local.y, 0}),
                       m.transformPoint({local.x + local.width, local.y, 0}),
                       m.transformPoint({local.x + local.width, local.y + local.height, 0}),
                       m.transformPoint({local.x, local.y + local.height, 0})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// SpriteRenderer

void SpriteRenderer::setDrawMode(SpriteDrawMode mode) {
    // With no sprite there is nothing to capture, so sizeSet_ stays false and size() follows
    // whichever sprite is set later. Once captured, the size stays when the sprite is replaced.
    if (mode == SpriteDrawMode::Sliced && !sizeSet_ && sprite_) {
        size_ = sprite_->worldSize();
        sizeSet_ = true;
    }
    drawMode_ = mode;
}

Vec2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Sliced && sizeSet_) return size_;
    return sprite_ ? sprite_->worldSize() : Vec2{};
}

void SpriteRenderer::setSize(Vec2 size) {
    size_ = size;
    sizeSet_ = true;
}

Rect SpriteRenderer::localRect() const {
    if (!sprite_) return {};
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_->localRect();
    // The pivot is a fraction, so it scales with the sliced size: pivot 0.5 and width 4 put the
    // left edge at -2.
    const Vec2 s = size();
    return {-sprite_->pivot.x * s.x, -sprite_->pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::bounds() const {
    return worldBounds(transform(), localRect());
}

void SpriteRenderer::appendDrawItems(std::vector<DrawItem>& out) const {
    if (!sprite_) return;
    DrawItem item = makeDrawItem(*this, DrawKind::Sprite);
    item.color = color_;
    item.material = material_;
    item.sprite = sprite_;
    const Rect r = localRect();
    item.size = {r.width, r.height};
    item.pivot = sprite_->pivot;
    item.drawMode = drawMode_;
    item.maskInteraction = mask_;
    out.push_back(std::move(item));
}

// SpriteMask

void SpriteMask::setCustomRange(int backOrder, int frontOrder) {
    customRange_ = true;
    backOrder_ = backOrder;
    frontOrder_ = frontOrder;
}

bool SpriteMask::affects(int layer, int order) const {
    if (!customRange_) return true;
    // The back order is excluded and the front included: a range of 2 to 5 takes orders 3, 4 and
    // 5.
    return layer == sortingLayer() && order > backOrder_ && order <= frontOrder_;
}

Rect SpriteMask::localRect() const {
    return spriteRect(sprite_);
}

Rect SpriteMask::bounds() const {
    return worldBounds(transform(), localRect());
}

void SpriteMask::appendDrawItems(std::vector<DrawItem>& out) const {
    if (!sprite_) return;
    DrawItem item = makeDrawItem(*this, DrawKind::Mask);
    item.sprite = sprite_;
    item.size = sprite_->worldSize();
    item.pivot = sprite_->pivot;
    out.push_back(std::move(item));
}

} // namespace engine

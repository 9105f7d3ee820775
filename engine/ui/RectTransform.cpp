/*
 * Converts between a UI object's anchors, pivot, anchored position and size delta and the local x
 * and y of its Transform. Setters first run sync(), directly or through the offset getters, to
 * absorb outside moves, then change fields and write the result with apply() or applyTree(). Sizes
 * are not stored: size() and rect() derive them on demand by climbing the parent rects. written_
 * links the two directions, since a local position that differs from it means something else moved
 * the object.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine::ui {

namespace {

Vec2 localXY(const GameObject& obj) {
    return obj.transform().localPosition().xy();
}

} // namespace

void RectTransform::awake() {
    transform().watchForLayout();
    touchLayout();
    sync();
}

// The cached result, null included, is reused until sceneEpoch() changes. Only the direct parent
// is asked, so a plain object in between cuts the chain of rects.
RectTransform* RectTransform::parentRect() const {
    if (parentCache_.epoch == sceneEpoch()) return parentCache_.rect;
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    parentCache_.rect = p ? p->getComponent<RectTransform>() : nullptr;
    parentCache_.epoch = sceneEpoch();
    return parentCache_.rect;
}

// With a centred 400 x 200 parent, pr is (-200, -100, 400, 200), so anchors (0, 1), (0, 1) give
// (-200, 100) whatever the pivot. The pivot matters only on an axis where the anchors differ.
Vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    Vec2 boxMin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 boxMax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {lerpf(boxMin.x, boxMax.x, pivot_.x), lerpf(boxMin.y, boxMax.y, pivot_.y)};
}

// Reads the Transform but never writes it. With written_ at (5, 5) and the Transform now at (105,
// 5), the anchored position grows by (100, 0).
void RectTransform::sync() const {
    if (!gameObject()) return;
    Vec2 cur = localXY(*gameObject());
    GameObject* parent = gameObject()->parent();
    bool reparentedInPlace = synced_ && parent != syncedParent_ && cur != written_;
    // Recorded before the branches, so a change of parent is judged only once.
    syncedParent_ = parent;
    if (!synced_ || reparentedInPlace) {
        // First sight of the Transform, or a new parent that kept the world placement: keep the object where
        // it stands. A new parent that kept the local placement keeps the anchored position.
        synced_ = true;
        anchoredPosition_ = cur - anchorReference();
        written_ = cur;
        return;
    }
    if (cur == written_) return;
    anchoredPosition_ = anchoredPosition_ + (cur - written_);
    written_ = cur;
}

void RectTransform::applyWithChildren(bool children) {
    if (!gameObject()) return;
    sync();
    Vec2 p = anchorReference() + anchoredPosition_;
    Vec3 local = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, local.z});
    // Remembering the value just written keeps the next sync() from taking it for an outside move.
    written_ = p;
    if (!children) return;
    // A child without a RectTransform ends the walk on its branch; rects directly below it have no
    // parent rect and so do not depend on this size.
    for (auto& ch : gameObject()->children())
        if (auto* rt = ch->getComponent<RectTransform>()) rt->applyWithChildren(true);
}

void RectTransform::apply() {
    applyWithChildren(false);
}

void RectTransform::applyTree() {
    applyWithChildren(true);
}

void RectTransform::setAnchorMin(Vec2 a) {
    setAnchors(a, anchorMax_);
}

void RectTransform::setAnchorMax(Vec2 a) {
    setAnchors(anchorMin_, a);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    touchLayout();
    // Must precede the new anchors: a first adoption subtracts anchorReference(), which has to be
    // the one the current position was placed with.
    sync();
    anchorMin_ = min;
    anchorMax_ = max;
    applyTree();
}

void RectTransform::setPivot(Vec2 p) {
    touchLayout();
    sync();
    pivot_ = p;
    // Children need placing too, because the pivot shifts rect(), from which their anchor points
    // are measured.
    applyTree();
}

Vec2 RectTransform::anchoredPosition() const {
    sync();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    touchLayout();
    // Takes in a pending move now. Otherwise the sync() inside apply() would add it to the new
    // value: a pending 100 would turn a requested 10 into 110.
    sync();
    anchoredPosition_ = p;
    // The subtree can stay as it is: child anchor points depend on this rect's size and pivot, not
    // on its position.
    apply();
}

void RectTransform::setSizeDelta(Vec2 d) {
    touchLayout();
    sync();
    sizeDelta_ = d;
    applyTree();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves one corner and leaves the opposite one. With size delta 100, pivot 0.5 and anchored
// position 0, the offsets are -50 and 50; setting the minimum to -30 gives shift 20, size delta 80
// and anchored position 10, so the maximum is still 50.
void RectTransform::setOffsetMin(Vec2 v) {
    touchLayout();
    Vec2 shift = v - offsetMin();
    sizeDelta_ = sizeDelta_ - shift;
    anchoredPosition_ = anchoredPosition_ + Vec2{shift.x * (1 - pivot_.x), shift.y * (1 - pivot_.y)};
    applyTree();
}

void RectTransform::setOffsetMax(Vec2 v) {
    touchLayout();
    // offsetMax() also runs sync(), so the fields changed below are up to date.
    Vec2 shift = v - offsetMax();
    sizeDelta_ = sizeDelta_ + shift;
    anchoredPosition_ = anchoredPosition_ + Vec2{shift.x * pivot_.x, shift.y * pivot_.y};
    applyTree();
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    touchLayout();
    sync();
    // Corners relative to the anchors fix both the size delta and the pivot's place.
    sizeDelta_ = max - min;
    anchoredPosition_ = {lerpf(min.x, max.x, pivot_.x), lerpf(min.y, max.y, pivot_.y)};
    applyTree();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    touchLayout();
    sync();
    const RectTransform* parent = parentRect();
    int i = static_cast<int>(axis);
    float parentSize = parent ? (i == 0 ? parent->width() : parent->height()) : 0;
    // The length the anchors alone provide, 0 without a parent rect. Anchors 0..1 in a 400 wide
    // parent span 400, so a size of 100 needs a size delta of -300.
    float span = (i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y) * parentSize;
    (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - span;
    applyTree();
}

void RectTransform::stretchToParent() {
    touchLayout();
    sync();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    setOffsets({0, 0}, {0, 0});
}

void RectTransform::setPlacement(Vec2 min, Vec2 max, Vec2 anchoredPosition, Vec2 sizeDelta) {
    touchLayout();
    sync();
    anchorMin_ = min;
    anchorMax_ = max;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    applyTree();
}

// Recurses to the topmost rect of the chain, so a changed ancestor size shows at once.
Vec2 RectTransform::size() const {
    Vec2 s = sizeDelta_;
    if (const RectTransform* parent = parentRect()) {
        Vec2 ps = parent->size();
        s.x += (anchorMax_.x - anchorMin_.x) * ps.x;
        s.y += (anchorMax_.y - anchorMin_.y) * ps.y;
    }
    return s;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.y + r.height, 0}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0}), t.transformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::worldRect() const {
    auto c = worldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Taking the extremes of all four corners keeps the result ordered under rotation or
    // mirroring; a 100 x 100 rect turned by 45 degrees gives about 141.4 x 141.4.
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec3 RectTransform::worldPosition() const {
    return transform().position();
}

Vec2 RectTransform::worldToLocal(Vec2 world) const {
    // The point is taken at the pivot's world depth, as the caller supplies only x and y.
    float z = transform().position().z;
    return transform().inverseTransformPoint({world.x, world.y, z}).xy();
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
    Vec3 s = transform().lossyScale();
    if (s.x == 0 || s.y == 0) return false; // a zero-scaled rect has no area
    return rect().contains(worldToLocal(world));
}

RectTransform& RectTransform::of(GameObject& obj) {
    if (auto* rt = obj.getComponent<RectTransform>()) return *rt;
    return *obj.addComponent<RectTransform>();
}

GameObject* createUiObject(World& world, GameObject* parent, std::string name) {
    GameObject* obj = world.createObject(std::move(name), parent);
    if (obj) obj->addComponent<RectTransform>();
    return obj;
}

GameObject* createUiChild(GameObject& parent, std::string name) {
    GameObject* obj = parent.createChild(std::move(name));
    obj->addComponent<RectTransform>();
    return obj;
}

} // namespace engine::ui

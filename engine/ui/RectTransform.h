// Rectangles of UI objects laid out inside their parent's rectangle.
//
// A RectTransform places its object's Transform: the object's local origin is the rect's pivot, and the local
// position is the anchor reference point (the anchor box interpolated by the pivot, in the parent's pivot-
// relative space) plus the anchored position. The rect's size is the anchor box's size plus the size delta.
// Without a parent RectTransform the anchor box is the parent's origin, so the anchored position equals the
// local position. Moving the Transform directly (a tween, setPosition) is adopted: the next read or layout
// pass shifts the anchored position by the same amount, so both views stay one.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

// The two layout axes.
enum class Axis { Horizontal = 0, Vertical = 1 };

// Where content sits inside a box (texts, layout groups).
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Horizontal place of an alignment: 0 left, 0.5 centre, 1 right.
constexpr float alignmentX(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// Vertical place of an alignment from the top: 0 upper, 0.5 middle, 1 lower.
constexpr float alignmentFromTop(Alignment a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// The placement of a UI object's rectangle relative to its parent's.
class RectTransform : public Cloneable<RectTransform> {
public:
    // Lower-left anchor as a fraction of the parent rect (0..1 per axis).
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 a);
    // Upper-right anchor as a fraction of the parent rect.
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 a);
    // Set both anchors, keeping the anchored position and size delta.
    void setAnchors(Vec2 min, Vec2 max);
    // The pivot as a fraction of the own rect; the object's local origin and the point rotation and scale
    // use.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    // Pivot position relative to the anchor reference point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Rect size minus the anchor box size.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 d);
    // Lower-left corner relative to the lower-left anchor ("lower-left offset").
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 v);
    // Upper-right corner relative to the upper-right anchor.
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 v);
    // Set both offsets at once ("both offsets"); (0,0),(0,0) with anchors 0..1 fills the parent.
    void setOffsets(Vec2 min, Vec2 max);
    // Make the rect `size` long on one axis, keeping its anchors and pivot position.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Shorthands of setSizeWithCurrentAnchors.
    void setWidth(float w) { setSizeWithCurrentAnchors(Axis::Horizontal, w); }
    void setHeight(float h) { setSizeWithCurrentAnchors(Axis::Vertical, h); }
    // Fill the parent: anchors 0..1, both offsets 0.
    void stretchToParent();
    // Set anchors, anchored position and size delta together (one re-placement of the subtree).
    void setPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);

    // The laid-out rect in the object's local space (its lower-left corner is -pivot x size).
    Rect rect() const;
    // Size of the laid-out rect.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> worldCorners() const;
    // Axis-aligned bounds of the world corners (screen pixels for screen-space canvases).
    Rect worldRect() const;
    // World position of the pivot (screen pixels for screen-space canvases).
    Vec3 worldPosition() const;
    // Whether a world point (x, y on the rect's plane) lies inside the rect.
    bool containsWorldPoint(Vec2 world) const;
    // The world point in this rect's local space.
    Vec2 worldToLocal(Vec2 world) const;

    // The parent object's RectTransform, or nullptr.
    RectTransform* parentRect() const;
    // Write the local position from the current values (the layout pass does this for every rect).
    void apply();
    // apply() for this rect and every RectTransform below it.
    void applyTree();

    // The RectTransform of an object; one is added when missing.
    static RectTransform& of(GameObject& obj);

    // Adopts the Transform's position as the anchored position (the object stays where it stands).
    void awake() override;

private:
    void sync() const;
    Vec2 anchorReference() const;
    void applyWithChildren(bool children);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 written_{};                     // the local x, y last written or adopted
    mutable bool synced_ = false;                // false until the Transform's position was first adopted
    mutable GameObject* syncedParent_ = nullptr; // the parent at the last adoption
    // The parent's RectTransform, remembered while the scene epoch holds (parents and component lists change
    // only with it); a copy starts empty.
    struct ParentCache {
        RectTransform* rect = nullptr;
        uint64_t epoch = 0;
        ParentCache() = default;
        ParentCache(const ParentCache&) {}
        ParentCache& operator=(const ParentCache&) { return *this; }
    };
    mutable ParentCache parentCache_;
};

// Create a child object with a RectTransform (a root of the active scene when `parent` is null).
GameObject* createUiObject(World& world, GameObject* parent, std::string name);
// Create a child with a RectTransform under a parent (in its world or template).
GameObject* createUiChild(GameObject& parent, std::string name);

} // namespace engine::ui

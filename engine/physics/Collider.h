// Colliders: the shapes that pointer hits and contacts test, in the space of their object.
//
// A shape follows its object's world transform: negative scale mirrors it (and its offset), a zero-scaled
// axis or an edge-on turn leaves no area, so such a collider is never hit and makes no contacts. A collider
// counts while its component is enabled and its object is active and not being destroyed. An object may
// carry several colliders, added at any time with addComponent.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape.h"

namespace engine {

class Body;
class GameObject;

// Base of every collider shape.
class Collider : public Component {
public:
    Collider() = default;
    // Copies the authored fields; the copy registers anew when it wakes.
    Collider(const Collider& other) : Component(other), trigger_(other.trigger_), offset_(other.offset_) {}

    // Triggers report onTrigger* instead of onContact*; pointers hit them like any collider.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { trigger_ = trigger; }
    // Shift of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) {
        offset_ = offset;
        shapeChanged();
    }

    // The shape in world-plane coordinates; false when it has no area.
    virtual bool worldShape(WorldShape& out) const = 0;
    // The same shape, kept while neither the object's world map nor the collider's settings change;
    // nullptr when it has no area. Valid until the next change of either.
    const WorldShape* keptShape() const;
    // Whether the world point lies on the shape (the enabled state is not consulted).
    bool containsPoint(Vec2 worldPoint) const;
    // Whether this collider and another overlap or touch now (enabled states not consulted).
    bool overlaps(const Collider& other) const;
    // World-plane bounds of the shape (empty when it has no area).
    Rect worldBounds() const;
    // Whether hits and contacts see it: enabled, object active and not dying.
    bool isActive() const;
    // The body this collider reports for: the nearest enabled Body on its object or an ancestor.
    Body* attachedBody() const;

    // Registers with the world's physics.
    void awake() final;
    // Ends the contacts of a collider removed from its object.
    void onDestroy() final;

private:
    friend class PhysicsSystem;
    bool trigger_ = false;
    Vec2 offset_{};
    uint64_t physicsId_ = 0; // registration order, 0 until registered
    // keptShape(): the shape, whether it has area, and the transform's map stamp it was made from.
    mutable WorldShape kept_;
    mutable uint64_t keptStamp_ = 0;
    mutable bool keptValid_ = false;
    mutable bool keptHasArea_ = false;

protected:
    // A setting the shape reads changed: keptShape() rebuilds it.
    void shapeChanged() { keptValid_ = false; }
};

// An axis-aligned box in local space (before rotation and scale), centred on the offset.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size) : size_(size) {}
    // Full width and height in local units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) {
        size_ = size;
        shapeChanged();
    }
    // Multiply the size (both axes).
    void multiplySize(float factor) { setSize(size_ * factor); }
    // Multiply the size per axis.
    void multiplySize(Vec2 factors) { setSize({size_.x * factors.x, size_.y * factors.y}); }
    bool worldShape(WorldShape& out) const override;

private:
    Vec2 size_{1, 1};
};

// A circle; under uneven scale the radius follows the larger axis.
class CircleCollider : public Cloneable<CircleCollider, Collider> {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius) : radius_(radius) {}
    // Radius in local units.
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        shapeChanged();
    }
    bool worldShape(WorldShape& out) const override;

private:
    float radius_ = 0.5f;
};

// A simple polygon (convex or not) of authored points in local space; fewer than 3 points have no area.
class PolygonCollider : public Cloneable<PolygonCollider, Collider> {
public:
    PolygonCollider();
    explicit PolygonCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
    // Outline in local units, before the offset.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) {
        points_ = std::move(points);
        shapeChanged();
    }
    // Fit to a picture: its outline when it has at least 3 points, else its rectangle; the offset is reset.
    void fitToOutline(const std::vector<Vec2>& outline, Rect fallback);
    // Fit to a rectangle in local units; the offset is reset.
    void fitToRect(Rect rect);
    bool worldShape(WorldShape& out) const override;

private:
    std::vector<Vec2> points_;
};

// An open chain of segments; hits and contacts reach it within `tolerance` world units.
class EdgeCollider : public Cloneable<EdgeCollider, Collider> {
public:
    static constexpr float kDefaultTolerance = 0.05f;
    EdgeCollider();
    explicit EdgeCollider(std::vector<Vec2> points) : points_(std::move(points)) {}
    // Chain points in local units, before the offset.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points) {
        points_ = std::move(points);
        shapeChanged();
    }
    // Half-width of the chain in world units.
    float tolerance() const { return tolerance_; }
    void setTolerance(float tolerance) {
        tolerance_ = tolerance;
        shapeChanged();
    }
    bool worldShape(WorldShape& out) const override;

private:
    std::vector<Vec2> points_;
    float tolerance_ = kDefaultTolerance;
};

// Add a box of `size` local units centred on the object. Callers that know the object's picture or text
// pass its size; 1 x 1 is the default when nothing else is known.
BoxCollider* addBoxCollider(GameObject& obj, Vec2 size = {1, 1});
// Add a box covering a rectangle in local units (a sprite's local rectangle, a text's rect).
BoxCollider* addBoxCollider(GameObject& obj, Rect localRect);

} // namespace engine

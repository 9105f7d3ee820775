/*
 * Turns authored collider settings into shapes on the world plane and answers point, overlap and
 * bounds queries from them. A query asks keptShape(), which runs the subclass's worldShape() again
 * when a setting or the transform has changed and otherwise reuses the last result. Each
 * worldShape() rejects input without area before it writes to out, then fills in kind, radius and
 * points and finishes with the bounds. Waking registers the collider with the physics system, and
 * destruction reports it there.
 */
#include "engine/physics/Collider.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// Into `out`, reusing its storage: shapes are rebuilt for every query.
void mapPoints(const Affine2& m, Vec2 offset, const Vec2* local, size_t n, std::vector<Vec2>& out) {
    out.resize(n);
    // The offset is added before the map, so scale and rotation act on it too: offset {1, 0} on an
    // object at the origin with x scale -1 puts the centre at x = -1.
    for (size_t i = 0; i < n; ++i)
        out[i] = m.apply(local[i] + offset);
}

void mapPoints(const Affine2& m, Vec2 offset, const std::vector<Vec2>& local, std::vector<Vec2>& out) {
    mapPoints(m, offset, local.data(), local.size(), out);
}

std::array<Vec2, 4> rectCorners(Rect r) {
    return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

std::vector<Vec2> cornerList(Rect r) {
    const auto c = rectCorners(r);
    return {c.begin(), c.end()};
}

} // namespace

// Collider

const WorldShape* Collider::keptShape() const {
    if (!gameObject()) return nullptr;
    // A map read by worldShape() leaves the transform's cache valid, so any later change raises the stamp.
    const uint64_t stamp = transform().mapStamp();
    if (!keptValid_ || keptStamp_ != stamp) {
        // A result without area is remembered as well. kept_ then still holds the previous shape,
        // and keptHasArea_ keeps callers from seeing it.
        keptHasArea_ = worldShape(kept_);
        keptStamp_ = stamp;
        keptValid_ = true;
    }
    return keptHasArea_ ? &kept_ : nullptr;
}

bool Collider::containsPoint(Vec2 worldPoint) const {
    const WorldShape* s = keptShape();
    return s && s->contains(worldPoint);
}

bool Collider::overlaps(const Collider& other) const {
    const WorldShape* a = keptShape();
    const WorldShape* b = a ? other.keptShape() : nullptr;
    return b && WorldShape::overlap(*a, *b);
}

Rect Collider::worldBounds() const {
    const WorldShape* s = keptShape();
    return s ? s->bounds : Rect{};
}

bool Collider::isActive() const {
    return isAlive() && isActiveAndEnabled();
}

Body* Collider::attachedBody() const {
    // A disabled body does not end the search: the walk goes on upward, so an enabled body on an
    // ancestor takes over.
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (Body* b : o->getComponents<Body>())
            if (b->isEnabled()) return b;
    return nullptr;
}

void Collider::awake() {
    if (World* w = world()) w->system<PhysicsSystem>().addCollider(*this);
}

void Collider::onDestroy() {
    if (World* w = world())
        if (auto* physics = w->findSystem<PhysicsSystem>()) physics->colliderDestroyed(*this);
}

// Shapes

bool BoxCollider::worldShape(WorldShape& out) const {
    if (!gameObject() || size_.x == 0 || size_.y == 0) return false;
    const Affine2 m = Affine2::of(transform());
    if (m.isDegenerate()) return false;
    // A negative size covers the same box as a positive one: {-2, 1} gives half {1, 0.5} and the
    // rectangle {-1, -0.5, 2, 1}.
    const Vec2 half{std::fabs(size_.x) / 2, std::fabs(size_.y) / 2};
    out.kind = WorldShape::Kind::Polygon;
    out.radius = 0;
    const auto corners = rectCorners({-half.x, -half.y, 2 * half.x, 2 * half.y});
    mapPoints(m, offset(), corners.data(), corners.size(), out.points);
    out.computeBounds();
    return true;
}

bool CircleCollider::worldShape(WorldShape& out) const {
    if (!gameObject() || radius_ <= 0) return false;
    const Affine2 m = Affine2::of(transform());
    if (m.isDegenerate()) return false;
    out.kind = WorldShape::Kind::Circle;
    out.points.assign(1, m.apply(offset()));
    // The world shape stays a circle, so one factor must serve both axes: radius 0.5 under scale
    // {2, 1} becomes 0.5 * 2 = 1.
    out.radius = radius_ * std::max(m.ex.length(), m.ey.length());
    out.computeBounds();
    return true;
}

PolygonCollider::PolygonCollider() : points_(cornerList({-0.5f, -0.5f, 1, 1})) {}

void PolygonCollider::fitToOutline(const std::vector<Vec2>& outline, Rect fallback) {
    if (outline.size() >= 3)
        points_ = outline;
    else
        points_ = cornerList(fallback);
    // The new points already carry their position, so an old offset would shift them off the
    // picture.
    setOffset({});
    shapeChanged();
}

void PolygonCollider::fitToRect(Rect rect) {
    points_ = cornerList(rect);
    setOffset({});
    shapeChanged();
}

bool PolygonCollider::worldShape(WorldShape& out) const {
    if (!gameObject() || points_.size() < 3) return false;
    const Affine2 m = Affine2::of(transform());
    if (m.isDegenerate()) return false;
    out.kind = WorldShape::Kind::Polygon;
    out.radius = 0;
    mapPoints(m, offset(), points_, out.points);
    out.computeBounds();
    return true;
}

EdgeCollider::EdgeCollider() : points_{{-0.5f, 0}, {0.5f, 0}} {}

bool EdgeCollider::worldShape(WorldShape& out) const {
    if (!gameObject() || points_.empty()) return false;
    const Affine2 m = Affine2::of(transform());
    if (m.isDegenerate()) return false;
    out.kind = WorldShape::Kind::Polyline;
    // The tolerance is not scaled by the map, and a negative value counts as 0.
    out.radius = std::max(tolerance_, 0.0f);
    mapPoints(m, offset(), points_, out.points);
    out.computeBounds();
    return true;
}

// Helpers

BoxCollider* addBoxCollider(GameObject& obj, Vec2 size) {
    return obj.addComponent<BoxCollider>(size);
}

BoxCollider* addBoxCollider(GameObject& obj, Rect localRect) {
    auto* box = obj.addComponent<BoxCollider>(Vec2{localRect.width, localRect.height});
    // The box is built around its offset, so the offset carries the position: {0, 0, 2, 1} becomes
    // size {2, 1} and offset {1, 0.5}.
    box->setOffset(localRect.center());
    return box;
}

} // namespace engine

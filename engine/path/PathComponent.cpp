/*
 * Answers path queries in world units by transforming the local control points once and keeping
 * the result until the path or matrix changes.
 */
#include "engine/path/PathComponent.h"

#include "engine/core/GameObject.h"

namespace engine {

const BezierPath& PathComponent::worldPath() const {
    const Mat4 m = gameObject() ? worldMatrix(transform()) : Mat4::identity();
    // Comparing matrices on each query notices movement without any notification; setLocalPath
    // clears the flag because a new path may come with an unchanged matrix.
    if (cacheValid_ && m == cachedMatrix_) return world_;
    // Affine maps carry Bezier control points exactly, so transforming the anchors and handles suffices.
    auto toWorld = [&](Vec2 p) { return m.transformPoint(Vec3{p}).xy(); };
    std::vector<BezierPoint> pts = local_.points();
    for (BezierPoint& p : pts)
        p = {toWorld(p.position), toWorld(p.controlIn), toWorld(p.controlOut)};
    world_ = BezierPath(std::move(pts), local_.isClosed());
    cachedMatrix_ = m;
    cacheValid_ = true;
    return world_;
}

Vec3 PathComponent::pointAtDistance(float d) const {
    const Vec2 p = worldPath().pointAtDistance(d);
    return {p.x, p.y, gameObject() ? transform().position().z : 0};
}

} // namespace engine

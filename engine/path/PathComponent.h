// A Bezier path carried by an object: authored in the object's local plane, queried in world units.
#pragma once

#include "engine/core/Component.h"
#include "engine/path/BezierPath.h"
#include "engine/render/Matrix.h"

namespace engine {

// The path of a stroke or track; queries take and give world positions (x and y; z is the object's).
class PathComponent : public Cloneable<PathComponent> {
public:
    // The path in local coordinates.
    const BezierPath& localPath() const { return local_; }
    void setLocalPath(BezierPath path) {
        local_ = std::move(path);
        cacheValid_ = false;
    }
    // The path in world coordinates (rebuilt when the object's placement changed).
    const BezierPath& worldPath() const;

    bool isClosed() const { return local_.isClosed(); }
    // Length in world units.
    float length() const { return worldPath().length(); }
    // World point at distance d along the path (wrapping past the end).
    Vec3 pointAtDistance(float d) const;
    // The closest path point to a world point, with its distance along the path in world units.
    PathProjection closestPoint(Vec3 world) const { return worldPath().closestPoint(world.xy()); }
    // Distance along the path of the point closest to a world point.
    float distanceAlong(Vec3 world) const { return closestPoint(world).distance; }

private:
    BezierPath local_;
    mutable BezierPath world_;
    mutable Mat4 cachedMatrix_;
    mutable bool cacheValid_ = false;
};

} // namespace engine

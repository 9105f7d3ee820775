// Collider shapes in world space and the geometric tests behind hits and contacts.
//
// Every shape is a point set thickened by a radius: a circle is its centre with the circle's radius, a
// polygon is its closed outline plus its inside, an edge is an open chain with the edge's tolerance. Two
// shapes overlap when the distance between their point sets is at most the sum of their radii; touching
// counts (a small epsilon absorbs float rounding).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

// Distance under which shapes count as touching; absorbs float rounding of shared edges.
inline constexpr float kTouchEpsilon = 1e-4f;

// The plane part (x, y) of an object's world transform: origin plus the images of the local x and y axes.
struct Affine2 {
    Vec2 origin;
    Vec2 ex{1, 0};
    Vec2 ey{0, 1};
    // Set by of(): the plane image has no area (a zero-scaled axis, or turned edge-on about x or y).
    bool flat = false;
    // Map a local point to the world plane.
    Vec2 apply(Vec2 p) const {
        return {origin.x + ex.x * p.x + ey.x * p.y, origin.y + ex.y * p.x + ey.y * p.y};
    }
    // Signed area factor; negative when mirrored, zero when an axis is collapsed.
    float determinant() const { return ex.x * ey.y - ex.y * ey.x; }
    // Whether the map collapses the plane.
    bool isDegenerate() const { return flat; }
    // The world-plane map of a transform.
    static Affine2 of(const Transform& t);
};

// A shape in world-plane coordinates.
struct WorldShape {
    enum class Kind { Circle, Polygon, Polyline };
    Kind kind = Kind::Polygon;
    // Circle: one point (the centre); polygon: the outline, closed implicitly; polyline: the open chain.
    std::vector<Vec2> points;
    // Circle radius or edge tolerance; 0 for polygons.
    float radius = 0;
    // Axis-aligned bounds including the radius.
    Rect bounds;

    // Recompute `bounds` from the points and radius.
    void computeBounds();
    // Whether the point lies inside or on the shape.
    bool contains(Vec2 p) const;
    // Whether two shapes overlap or touch.
    static bool overlap(const WorldShape& a, const WorldShape& b);
};

// Whether two rectangles overlap or touch.
bool rectsTouch(const Rect& a, const Rect& b);

} // namespace engine

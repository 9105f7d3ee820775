#include "engine/physics/Shape.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// A transform has no area in the plane when its projected area is below this share of the area its axes span
// in space: a zero-scaled axis, or a quarter turn about x or y, where float rounding leaves a sliver of
// ~6e-8.
constexpr float kFlatShare = 1e-6f;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float sqrPointSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = dot(ab, ab);
    float t = len2 > 0 ? clampf(dot(ap, ab) / len2, 0, 1) : 0;
    Vec2 d = ap - ab * t;
    return dot(d, d);
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    float d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Two segments that do not cross are nearest at an end of one of them.
float sqrSegmentsApart(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return std::min({sqrPointSegment(a, c, d), sqrPointSegment(b, c, d), sqrPointSegment(c, a, b),
                     sqrPointSegment(d, a, b)});
}

// Crossing-number test; points on the outline are caught by the distance test instead.
bool insidePolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

size_t segmentCount(const WorldShape& s) {
    switch (s.kind) {
    case WorldShape::Kind::Circle:
        return 1;
    case WorldShape::Kind::Polygon:
        return s.points.size();
    case WorldShape::Kind::Polyline:
        return s.points.size() > 1 ? s.points.size() - 1 : 1;
    }
    return 0;
}

// Segment i of the shape; a circle or a one-point chain is a zero-length segment.
void segment(const WorldShape& s, size_t i, Vec2& a, Vec2& b) {
    a = s.points[i];
    if (s.kind == WorldShape::Kind::Polygon)
        b = s.points[(i + 1) % s.points.size()];
    else
        b = s.points.size() > i + 1 ? s.points[i + 1] : a;
}

// Calls `f(a0, a1, b0, b1)` for each segment of `a` against each of `b` until it returns true; true if it
// did.
template <class F> bool anySegmentPair(const WorldShape& a, const WorldShape& b, F&& f) {
    const size_t na = segmentCount(a), nb = segmentCount(b);
    for (size_t i = 0; i < na; ++i) {
        Vec2 a0, a1;
        segment(a, i, a0, a1);
        for (size_t j = 0; j < nb; ++j) {
            Vec2 b0, b1;
            segment(b, j, b0, b1);
            if (f(a0, a1, b0, b1)) return true;
        }
    }
    return false;
}

float sqrDistance(const WorldShape& a, const WorldShape& b) {
    if (a.points.empty() || b.points.empty()) return std::numeric_limits<float>::infinity();
    if (a.kind == WorldShape::Kind::Polygon && insidePolygon(b.points[0], a.points)) return 0;
    if (b.kind == WorldShape::Kind::Polygon && insidePolygon(a.points[0], b.points)) return 0;
    // Crossing outlines are at distance 0 whatever the other segments give: look for a crossing first,
    // without the divisions of the distance tests.
    if (anySegmentPair(a, b, segmentsCross)) return 0;
    float best = std::numeric_limits<float>::infinity();
    anySegmentPair(a, b, [&](Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
        best = std::min(best, sqrSegmentsApart(a0, a1, b0, b1));
        return best == 0;
    });
    return best;
}

} // namespace

Affine2 Affine2::of(const Transform& t) {
    const Transform::Axes& m = t.worldAxes();
    Affine2 a{m.origin.xy(), m.x.xy(), m.y.xy()};
    // Clearly not flat without the square roots: the margin covers the rounding of either form.
    const float det = a.determinant();
    const float xx = Vec3::dot(m.x, m.x), yy = Vec3::dot(m.y, m.y);
    if (det * det > (kFlatShare * 1.01f) * (kFlatShare * 1.01f) * (xx * yy) && std::isfinite(xx * yy))
        return a;
    const float spaceArea = m.x.length() * m.y.length();
    a.flat = std::fabs(det) <= kFlatShare * spaceArea;
    return a;
}

void WorldShape::computeBounds() {
    if (points.empty()) {
        bounds = {};
        return;
    }
    const Vec2* p = points.data();
    const size_t n = points.size();
    float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    bounds = {x0 - radius, y0 - radius, x1 - x0 + 2 * radius, y1 - y0 + 2 * radius};
}

bool WorldShape::contains(Vec2 p) const {
    if (points.empty()) return false;
    if (kind == Kind::Polygon && points.size() >= 3 && insidePolygon(p, points)) return true;
    const float reach = radius + kTouchEpsilon;
    const size_t n = segmentCount(*this);
    for (size_t i = 0; i < n; ++i) {
        Vec2 a, b;
        segment(*this, i, a, b);
        if (sqrPointSegment(p, a, b) <= reach * reach) return true;
    }
    return false;
}

bool WorldShape::overlap(const WorldShape& a, const WorldShape& b) {
    if (!rectsTouch(a.bounds, b.bounds)) return false;
    const float reach = a.radius + b.radius + kTouchEpsilon;
    return sqrDistance(a, b) <= reach * reach;
}

bool rectsTouch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width + kTouchEpsilon && b.x <= a.x + a.width + kTouchEpsilon &&
           a.y <= b.y + b.height + kTouchEpsilon && b.y <= a.y + a.height + kTouchEpsilon;
}

} // namespace engine

// Planar cubic Bezier paths: length, point at a distance along the path, closest point.
//
// Distances along the path use an arc-length table (kSamplesPerSegment intervals per segment, each measured
// by Gauss-Legendre quadrature) refined locally by Newton steps, so they are accurate to well under 1e-4 of
// the segment length. pointAtDistance wraps for open and closed paths alike: d in [0, length] is used as
// is, anything past the end continues from the start (d modulo the length), negative distances count back
// from the end. An open path therefore jumps from its end back to its start.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Arc-length table resolution: intervals per cubic segment.
constexpr int kSamplesPerSegment = 32;

// An anchor of a path with its two control handles, all absolute positions.
struct BezierPoint {
    Vec2 position;
    // Handle shaping the segment that arrives at this anchor.
    Vec2 controlIn;
    // Handle shaping the segment that leaves this anchor.
    Vec2 controlOut;
    friend constexpr bool operator==(BezierPoint, BezierPoint) = default;

    // An anchor whose handles sit on it (straight segments either side).
    static constexpr BezierPoint corner(Vec2 p) { return {p, p, p}; }
    // A smooth anchor with handles at p - tangent and p + tangent.
    static constexpr BezierPoint smooth(Vec2 p, Vec2 tangent) { return {p, p - tangent, p + tangent}; }
};

// Where a query point projects onto a path.
struct PathProjection {
    // The closest point of the path.
    Vec2 point;
    // Its distance along the path from the start.
    float distance = 0;
    // Its straight-line distance from the query point.
    float offset = 0;
    // The segment and parameter (0..1) of the point.
    int segment = 0;
    float t = 0;
};

// A chain of cubic segments between consecutive anchors; closed paths also join the last anchor to the first.
class BezierPath {
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<BezierPoint> points, bool closed = false);
    // A path from raw control points: anchor, handle, handle, anchor, ... (3n + 1 points open; closed paths
    // give 3n points, the last two being the handles of the segment back to the first anchor).
    static BezierPath fromControlPoints(const std::vector<Vec2>& points, bool closed = false);

    const std::vector<BezierPoint>& points() const { return points_; }
    void setPoints(std::vector<BezierPoint> points);
    // Append an anchor at the end.
    void addPoint(BezierPoint p);
    bool isClosed() const { return closed_; }
    void setClosed(bool closed);

    // Number of cubic segments (anchors - 1 when open, anchors when closed with at least two).
    int segmentCount() const;
    // The point of segment `segment` at parameter t in [0, 1].
    Vec2 pointOnSegment(int segment, float t) const;
    // Total length.
    float length() const;
    // The point at distance d along the path (wrapping, see the header comment).
    Vec2 pointAtDistance(float d) const;
    // The unit direction of travel at distance d (wrapping likewise); zero on a degenerate path.
    Vec2 directionAtDistance(float d) const;
    // The closest point of the path to p, with its distance along the path.
    PathProjection closestPoint(Vec2 p) const;
    // Distance along the path of the point closest to p.
    float distanceAlong(Vec2 p) const { return closestPoint(p).distance; }

private:
    struct Cubic {
        Vec2 p0, p1, p2, p3;
    };
    struct Location {
        int segment = 0;
        double t = 0;
    };
    Cubic cubic(int segment) const;
    const std::vector<double>& table() const;
    double wrap(float d) const;
    Location locate(double d) const;
    double arcLength(int segment, double t0, double t1) const;

    std::vector<BezierPoint> points_;
    bool closed_ = false;
    mutable std::vector<double> table_; // cumulative length at each sample; empty when stale
};

} // namespace engine

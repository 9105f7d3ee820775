/*
 * Measures and searches chains of cubic segments, computing in double and narrowing to float at
 * the results. Distance queries wrap the distance, find its interval in a table of cumulative
 * lengths, then solve for the parameter inside that interval. Closest-point queries go the other
 * way: they find a parameter by sampling and refinement, then turn it into a distance with the
 * same table. The table is built on first use and emptied by each setter, so even const queries
 * may write to it; concurrent first queries on one path need outside locking.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

struct V {
    double x = 0, y = 0;
};
V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
V operator*(V a, double s) {
    return {a.x * s, a.y * s};
}
double dot(V a, V b) {
    return a.x * b.x + a.y * b.y;
}
double len(V a) {
    return std::sqrt(dot(a, a));
}
V toV(Vec2 p) {
    return {p.x, p.y};
}
Vec2 toVec2(V p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                              0.9061798459386640};
// Weights match the nodes by index and sum to 2, the width of [-1, 1], which is why arcLength
// scales its sum by half the interval.
constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                0.2369268850561891, 0.2369268850561891};
constexpr int kNewtonSteps = 8;
// Each golden-section step keeps about 0.618 of the bracket, so 40 steps shrink it to roughly 4e-9
// of its width.
constexpr int kGoldenSteps = 40;

struct CubicD {
    V p0, p1, p2, p3;
    V at(double t) const {
        const double u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // The derivative of at(); its length is the speed ds/dt, which arcLength integrates and locate
    // uses as the Newton slope.
    V velocity(double t) const {
        const double u = 1 - t;
        return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    }
};

} // namespace

BezierPath::BezierPath(std::vector<BezierPoint> points, bool closed)
    : points_(std::move(points)), closed_(closed) {}

// Every third point is an anchor, and its neighbours in the list are its handles. Four points give
// anchors 0 and 3, with point 1 leaving the first and point 2 arriving at the second. Handles the
// list doesn't supply stay on their anchor.
BezierPath BezierPath::fromControlPoints(const std::vector<Vec2>& pts, bool closed) {
    std::vector<BezierPoint> anchors;
    for (size_t i = 0; i < pts.size(); i += 3) {
        BezierPoint a = BezierPoint::corner(pts[i]);
        if (i + 1 < pts.size()) a.controlOut = pts[i + 1];
        if (i >= 3) a.controlIn = pts[i - 1];
        anchors.push_back(a);
    }
    // With six closed points the anchors are 0 and 3, and point 5 is the handle arriving back at
    // anchor 0, which the loop can't assign.
    if (closed && !anchors.empty() && pts.size() >= 3 && pts.size() % 3 == 0)
        anchors.front().controlIn = pts.back();
    return BezierPath(std::move(anchors), closed);
}

void BezierPath::setPoints(std::vector<BezierPoint> points) {
    points_ = std::move(points);
    // Cumulative lengths depend on both the points and the closed flag, so a change to either must
    // empty the table.
    table_.clear();
}

void BezierPath::addPoint(BezierPoint p) {
    points_.push_back(p);
    table_.clear();
}

void BezierPath::setClosed(bool closed) {
    closed_ = closed;
    table_.clear();
}

int BezierPath::segmentCount() const {
    const int n = static_cast<int>(points_.size());
    // A lone anchor has no segment even when closed, while two closed anchors have two: out and
    // back.
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

BezierPath::Cubic BezierPath::cubic(int segment) const {
    const size_t n = points_.size();
    const BezierPoint& a = points_[static_cast<size_t>(segment)];
    // The modulo joins the last segment of a closed path to anchor 0. The segment must be below
    // segmentCount(), since it isn't checked here.
    const BezierPoint& b = points_[(static_cast<size_t>(segment) + 1) % n];
    return {a.position, a.controlOut, b.controlIn, b.position};
}

double BezierPath::arcLength(int segment, double t0, double t1) const {
    const Cubic c = cubic(segment);
    const CubicD d{toV(c.p0), toV(c.p1), toV(c.p2), toV(c.p3)};
    // Maps the nodes from [-1, 1] to [t0, t1]: for 0 to 1/32 both half and mid are 1/64.
    const double half = (t1 - t0) / 2, mid = (t0 + t1) / 2;
    double sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += kWeights[i] * len(d.velocity(mid + half * kNodes[i]));
    return sum * half;
}

const std::vector<double>& BezierPath::table() const {
    // A built table holds at least the leading 0, so emptiness can stand for stale. Entry s * 32 +
    // k is the length up to the start of interval k of segment s; two segments give 65 entries.
    if (!table_.empty()) return table_;
    const int segs = segmentCount();
    table_.reserve(static_cast<size_t>(segs * kSamplesPerSegment + 1));
    table_.push_back(0);
    for (int s = 0; s < segs; ++s)
        for (int k = 0; k < kSamplesPerSegment; ++k)
            table_.push_back(table_.back() + arcLength(s, static_cast<double>(k) / kSamplesPerSegment,
                                                       static_cast<double>(k + 1) / kSamplesPerSegment));
    return table_;
}

float BezierPath::length() const {
    return segmentCount() ? static_cast<float>(table().back()) : 0;
}

Vec2 BezierPath::pointOnSegment(int segment, float t) const {
    if (segmentCount() == 0) return points_.empty() ? Vec2{} : points_.front().position;
    segment = std::clamp(segment, 0, segmentCount() - 1);
    const Cubic c = cubic(segment);
    const CubicD d{toV(c.p0), toV(c.p1), toV(c.p2), toV(c.p3)};
    return toVec2(d.at(std::clamp(static_cast<double>(t), 0.0, 1.0)));
}

// Needs a positive total length, because fmod by zero gives NaN; the callers check this first.
double BezierPath::wrap(float d) const {
    const double total = table().back();
    double x = d;
    // A distance equal to the total is kept, so the end of an open path can be reached. With a
    // total of 10, 13 becomes 3, -1 becomes 9 and 20 becomes 0.
    if (x >= 0 && x <= total) return x;
    x = std::fmod(x, total);
    if (x < 0) x += total;
    return x;
}

BezierPath::Location BezierPath::locate(double d) const {
    const auto& tab = table();
    // The last sample whose cumulative length does not exceed d.
    const auto it = std::upper_bound(tab.begin(), tab.end(), d);
    const int last = static_cast<int>(tab.size()) - 2;
    // At the full length upper_bound returns the end, so the clamp selects the last interval
    // instead of the final entry, which has no interval after it.
    const int k = std::clamp(static_cast<int>(it - tab.begin()) - 1, 0, last);
    // For example, k = 40 is segment 1, interval 8, so lo is 0.25.
    const int segment = k / kSamplesPerSegment;
    const double lo = static_cast<double>(k % kSamplesPerSegment) / kSamplesPerSegment;
    const double hi = lo + 1.0 / kSamplesPerSegment;
    const double target = d - tab[static_cast<size_t>(k)];
    const double span = tab[static_cast<size_t>(k) + 1] - tab[static_cast<size_t>(k)];
    // An interval without length has no unique parameter and would divide by zero below, so its
    // start is used.
    if (span <= 0) return {segment, lo};

    const Cubic c = cubic(segment);
    const CubicD cd{toV(c.p0), toV(c.p1), toV(c.p2), toV(c.p3)};
    // Newton on s(t) = target inside the interval, falling back to bisection when a step leaves it.
    double a = lo, b = hi, t = lo + (hi - lo) * std::clamp(target / span, 0.0, 1.0);
    // The first guess assumes even speed across the interval. Length grows with t, so a and b keep
    // the answer between them as they close in.
    for (int i = 0; i < kNewtonSteps; ++i) {
        const double err = arcLength(segment, lo, t) - target;
        if (std::abs(err) < 1e-9) break;
        if (err > 0)
            b = t;
        else
            a = t;
        const double speed = len(cd.velocity(t));
        // Where the speed is almost zero, as at an anchor with its handle on it, the Newton
        // quotient would blow up, so the bracket is halved instead.
        double next = speed > 1e-12 ? t - err / speed : (a + b) / 2;
        if (next <= a || next >= b) next = (a + b) / 2;
        t = next;
    }
    return {segment, t};
}

Vec2 BezierPath::pointAtDistance(float d) const {
    // The segment check must come first: it spares a path without segments the table. The length
    // check protects wrap from a zero total.
    if (segmentCount() == 0 || table().back() <= 0)
        return points_.empty() ? Vec2{} : points_.front().position;
    const Location loc = locate(wrap(d));
    const Cubic c = cubic(loc.segment);
    return toVec2(CubicD{toV(c.p0), toV(c.p1), toV(c.p2), toV(c.p3)}.at(loc.t));
}

Vec2 BezierPath::directionAtDistance(float d) const {
    if (segmentCount() == 0 || table().back() <= 0) return {};
    const Location loc = locate(wrap(d));
    const Cubic c = cubic(loc.segment);
    const CubicD cd{toV(c.p0), toV(c.p1), toV(c.p2), toV(c.p3)};
    V v = cd.velocity(loc.t);
    // A handle sitting on its anchor gives zero velocity there: take the chord around the point instead.
    if (len(v) < 1e-12) v = cd.at(std::min(loc.t + 1e-3, 1.0)) - cd.at(std::max(loc.t - 1e-3, 0.0));
    const double l = len(v);
    // If even the chord has no length, there is no direction to normalise and the result is zero.
    return l > 0 ? toVec2(v * (1 / l)) : Vec2{};
}

PathProjection BezierPath::closestPoint(Vec2 p) const {
    PathProjection best;
    // With one anchor that point is the answer, at distance 0; with none the default projection is
    // returned.
    if (segmentCount() == 0) {
        if (!points_.empty()) {
            best.point = points_.front().position;
            best.offset = (best.point - p).length();
        }
        return best;
    }
    const auto& tab = table();
    const V q = toV(p);
    double bestDist2 = std::numeric_limits<double>::infinity();
    constexpr int K = kSamplesPerSegment;
    for (int s = 0; s < segmentCount(); ++s) {
        const Cubic c = cubic(s);
        const CubicD cd{toV(c.p0), toV(c.p1), toV(c.p2), toV(c.p3)};
        auto dist2 = [&](double t) {
            const V d = cd.at(t) - q;
            return dot(d, d);
        };
        double samples[K + 1];
        for (int k = 0; k <= K; ++k)
            samples[k] = dist2(static_cast<double>(k) / K);
        // The comparisons are strict, so equal neighbours are both refined, and an end sample is
        // compared with its one neighbour.
        for (int k = 0; k <= K; ++k) {
            // Refine around every sampled local minimum.
            if ((k > 0 && samples[k] > samples[k - 1]) || (k < K && samples[k] > samples[k + 1])) continue;
            // The bracket reaches one sample to each side, cut at the segment ends: k = 5 searches
            // 4/32 to 6/32, k = 0 only 0 to 1/32.
            double a = static_cast<double>(std::max(k - 1, 0)) / K,
                   b = static_cast<double>(std::min(k + 1, K)) / K;
            constexpr double kGolden = 0.6180339887498949;
            double x1 = b - kGolden * (b - a), x2 = a + kGolden * (b - a);
            double f1 = dist2(x1), f2 = dist2(x2);
            for (int i = 0; i < kGoldenSteps; ++i) {
                // A smaller f1 puts the minimum in [a, x2]. The old x1 then falls on the new x2 by
                // the golden ratio, so each step needs one new evaluation.
                if (f1 < f2) {
                    b = x2;
                    x2 = x1;
                    f2 = f1;
                    x1 = b - kGolden * (b - a);
                    f1 = dist2(x1);
                } else {
                    a = x1;
                    x1 = x2;
                    f1 = f2;
                    x2 = a + kGolden * (b - a);
                    f2 = dist2(x2);
                }
            }
            double t = (a + b) / 2, f = dist2(t);
            // The interval ends may beat the interior (minimum at a segment end).
            const double k0 = static_cast<double>(k) / K;
            if (samples[k] < f) {
                t = k0;
                f = samples[k];
            }
            // An exact tie keeps the candidate found first, which is the one earlier along the
            // path.
            if (f < bestDist2) {
                bestDist2 = f;
                best.segment = s;
                best.t = static_cast<float>(t);
                best.point = toVec2(cd.at(t));
                // At t = 1 the product is 32, so it is capped at interval 31 and that whole
                // interval is integrated. At t = 0.3 it is 9.6, giving entry 9 plus the length
                // from 9/32 to 0.3.
                const int cell = std::min(static_cast<int>(t * K), K - 1);
                best.distance = static_cast<float>(tab[static_cast<size_t>(s * K + cell)] +
                                                   arcLength(s, static_cast<double>(cell) / K, t));
            }
        }
    }
    best.offset = static_cast<float>(std::sqrt(bestDist2));
    return best;
}

} // namespace engine

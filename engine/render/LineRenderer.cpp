/*
 * Turns stored points into line and trail draw items. A line holds points set by callers and
 * converts local ones to world space when drawn. A trail samples its object's position in
 * lateUpdate, drops old samples there, and emits the rest newest first. Both append nothing when
 * they hold no points.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// LineRenderer

void LineRenderer::setPositionCount(int count) {
    // A negative count is treated as 0 and empties the line.
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

Vec3 LineRenderer::position(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::warning("LineRenderer: point " + std::to_string(index) + " out of range (" +
                     std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

std::vector<Vec3> LineRenderer::worldPositions() const {
    // Without an object there is no transform to apply, so local points are returned unchanged.
    if (worldSpace_ || !gameObject()) return positions_;
    const Mat4 m = worldMatrix(transform());
    std::vector<Vec3> out;
    out.reserve(positions_.size());
    for (const Vec3& p : positions_)
        out.push_back(m.transformPoint(p));
    return out;
}

void LineRenderer::appendDrawItems(std::vector<DrawItem>& out) const {
    if (positions_.empty()) return;
    DrawItem item = makeDrawItem(*this, DrawKind::Line);
    item.points = worldPositions();
    item.startWidth = startWidth_;
    item.endWidth = endWidth_;
    item.loop = loop_;
    item.color = color_;
    out.push_back(std::move(item));
}

// TrailRenderer

void TrailRenderer::onEnable() {
    // A trail re-enabled elsewhere must not draw a streak from where it was switched off.
    points_.clear();
}

void TrailRenderer::lateUpdate() {
    const double now = world() ? world()->time() : 0;
    // Points are stored oldest first, so the loop can stop at the first one young enough. Expiry
    // runs before the emitting check, which lets a stopped trail still fade away.
    while (!points_.empty() && now - points_.front().time > lifetime_)
        points_.erase(points_.begin());
    if (!emitting_) return;
    const Vec3 here = transform().position();
    // An empty trail takes a point regardless of distance, so a resting object gets a new one when
    // its last expires.
    if (points_.empty() || Vec3::distance(points_.back().position, here) >= minDistance_)
        points_.push_back({here, now});
}

void TrailRenderer::appendDrawItems(std::vector<DrawItem>& out) const {
    if (points_.empty()) return;
    DrawItem item = makeDrawItem(*this, DrawKind::Trail);
    // Head first, so the start width sits at the object.
    item.points.reserve(points_.size() + 1);
    const Vec3 here = transform().position();
    // Bridges the gap to an object that has moved less than the minimum distance since the last
    // sample. A trail that stopped emitting stays detached from it.
    if (emitting_ && !(here == points_.back().position)) item.points.push_back(here);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        item.points.push_back(it->position);
    item.startWidth = startWidth_;
    item.endWidth = endWidth_;
    item.color = color_;
    out.push_back(std::move(item));
}

} // namespace engine

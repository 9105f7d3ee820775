// Polylines: line renderers whose points are set by code, and trails that follow their object.
#pragma once

#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline of points, in world space or in its object's local space. Widths are world units.
class LineRenderer : public Cloneable<LineRenderer, Renderer>, public ColorTarget {
public:
    // Number of points.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Resize: new points start at the origin, shrinking drops the last ones.
    void setPositionCount(int count);
    // Point `index`, or the origin when out of range.
    Vec3 position(int index) const;
    // Move point `index`; out of range is logged and ignored.
    void setPosition(int index, Vec3 p);
    // Append a point.
    void addPosition(Vec3 p) { positions_.push_back(p); }
    // Replace every point.
    void setPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
    // Remove every point.
    void clearPositions() { positions_.clear(); }
    const std::vector<Vec3>& positions() const { return positions_; }
    // The points in world space (local ones go through the object's transform).
    std::vector<Vec3> worldPositions() const;

    // Whether points are world positions (the default) or local to the object.
    bool useWorldSpace() const { return worldSpace_; }
    void setUseWorldSpace(bool world) { worldSpace_ = world; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    void setEndWidth(float w) { endWidth_ = w; }
    // Set both widths.
    void setWidth(float w) { startWidth_ = endWidth_ = w; }

    // Whether the last point joins the first.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<Vec3> positions_;
    bool worldSpace_ = true;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    bool loop_ = false;
    Color color_ = Color::white();
};

// A fading trail of the positions its object passed through, sampled after tweens each frame.
// Its draw item lists the points head first (the object, then older points), the start width at the head.
class TrailRenderer : public Cloneable<TrailRenderer, Renderer>, public ColorTarget {
public:
    // One remembered position and the world time it was reached.
    struct Point {
        Vec3 position;
        double time = 0;
    };

    // Whether new points are added while the object moves.
    bool isEmitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    // Forget every point.
    void clear() { points_.clear(); }
    // The remembered points, oldest first.
    const std::vector<Point>& points() const { return points_; }

    // How long a point stays, in seconds.
    float lifetime() const { return lifetime_; }
    void setLifetime(float seconds) { lifetime_ = seconds; }
    // Smallest move that adds a point.
    float minVertexDistance() const { return minDistance_; }
    void setMinVertexDistance(float d) { minDistance_ = d; }

    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setWidth(float w) { startWidth_ = endWidth_ = w; }
    void setStartWidth(float w) { startWidth_ = w; }
    void setEndWidth(float w) { endWidth_ = w; }

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    void onEnable() override;
    void lateUpdate() override;
    void appendDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<Point> points_;
    bool emitting_ = true;
    float lifetime_ = 5;
    float minDistance_ = 0.1f;
    float startWidth_ = 0.1f;
    float endWidth_ = 0;
    Color color_ = Color::white();
};

} // namespace engine

// The orthographic scene camera and the mapping between screen pixels and world space.
//
// Screen coordinates are pixels with the origin at the LOWER LEFT corner and y pointing up (the desktop
// program flips window mouse y before feeding input). The screen size is virtual: tests keep the default
// 1280 x 720, the desktop program sets the window's size. The camera looks along +z from its object's
// world position; its rotation is ignored. x and y of a world point do not depend on its depth.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// An orthographic camera: half the visible world height, and the screen it maps to.
class Camera : public Cloneable<Camera> {
public:
    static constexpr float kDefaultHalfHeight = 5;
    static constexpr Vec2 kDefaultScreenSize{1280, 720};

    // The first enabled camera on an active object of the loaded scenes (find order), or nullptr.
    static Camera* main(const World& world);

    // Half the visible height in world units.
    float halfHeight() const { return halfHeight_; }
    void setHalfHeight(float halfHeight) { halfHeight_ = halfHeight; }
    // Screen size in pixels (each axis at least 1).
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 pixels);
    // Width over height of the screen.
    float aspect() const { return screenSize_.x / screenSize_.y; }
    // World units per screen pixel.
    float unitsPerPixel() const { return 2 * halfHeight_ / screenSize_.y; }
    // The camera's world position (its object's).
    Vec3 position() const;
    // The visible world rectangle.
    Rect viewRect() const;

    // The world point under a screen point at `depth` in front of the camera: (x, y, camera z + depth).
    Vec3 screenToWorld(Vec2 screen, float depth = 0) const;
    // The x and y of the camera ray through a screen point.
    Vec2 rayOrigin(Vec2 screen) const;
    // The screen point of a world point; z is the point's depth in front of the camera, so
    // screenToWorld({s.x, s.y}, s.z) gives the point back.
    Vec3 worldToScreen(Vec3 world) const;

private:
    float halfHeight_ = kDefaultHalfHeight;
    Vec2 screenSize_ = kDefaultScreenSize;
};

} // namespace engine

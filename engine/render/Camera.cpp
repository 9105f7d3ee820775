/*
 * Maps between screen pixels and world space for an orthographic camera. Both directions measure
 * from the screen centre, which lies on the camera's position, and scale by unitsPerPixel.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::main(const World& world) {
    return world.firstRegistered<Camera>([](const Camera& c) { return c.isEnabled(); });
}

void Camera::setScreenSize(Vec2 pixels) {
    // At least one pixel per axis keeps the divisions in aspect and unitsPerPixel away from zero.
    screenSize_ = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

Vec3 Camera::position() const {
    return gameObject() ? transform().position() : Vec3{};
}

Rect Camera::viewRect() const {
    const Vec3 p = position();
    const float halfWidth = halfHeight_ * aspect();
    return {p.x - halfWidth, p.y - halfHeight_, 2 * halfWidth, 2 * halfHeight_};
}

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
    const Vec2 xy = rayOrigin(screen);
    return {xy.x, xy.y, position().z + depth};
}

Vec2 Camera::rayOrigin(Vec2 screen) const {
    const Vec3 p = position();
    const float k = unitsPerPixel();
    // At 1280 x 720 and half height 5, x = 1280 lies 640 * 10 / 720, about 8.89 units, right of
    // the camera.
    return {p.x + (screen.x - screenSize_.x / 2) * k, p.y + (screen.y - screenSize_.y / 2) * k};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    const Vec3 p = position();
    const float k = unitsPerPixel();
    // A half height of zero makes the scale zero, so the centre is returned instead of dividing by
    // it.
    if (k == 0) return {screenSize_.x / 2, screenSize_.y / 2, world.z - p.z};
    return {(world.x - p.x) / k + screenSize_.x / 2, (world.y - p.y) / k + screenSize_.y / 2, world.z - p.z};
}

} // namespace engine

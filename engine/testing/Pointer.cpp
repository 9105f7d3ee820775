/*
 * Turns test gestures into InputSystem calls, each followed by one world step so the game reacts
 * to it. The world-point helpers project through the main camera and then run the matching screen
 * helper. They need a camera in the world first; without one they record a test failure and send
 * no input.
 */
#include "engine/testing/Pointer.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace engine::testing {

namespace {

bool toScreen(World& world, Vec3 worldPoint, Vec2& out) {
    const Camera* cam = Camera::main(world);
    if (!cam) {
        ADD_FAILURE() << "pointer helper: no active camera in the world (call addTestCamera first)";
        return false;
    }
    const Vec3 s = cam->worldToScreen(worldPoint);
    out = {s.x, s.y};
    return true;
}

// Run a screen-point helper at the screen point of a world point.
void viaScreen(TestWorld& world, Vec3 worldPoint, void (*action)(TestWorld&, Vec2)) {
    Vec2 s;
    if (toScreen(world, worldPoint, s)) action(world, s);
}

} // namespace

Camera* addTestCamera(World& world, Vec3 position, float halfHeight) {
    GameObject* obj = world.createObject("Main Camera");
    obj->transform().setPosition(position);
    auto* cam = obj->addComponent<Camera>();
    cam->setHalfHeight(halfHeight);
    return cam;
}

// Without a camera this records a failure and returns the value-initialised point.
Vec2 screenPoint(World& world, Vec3 worldPoint) {
    Vec2 s{};
    toScreen(world, worldPoint, s);
    return s;
}

void pressScreen(TestWorld& world, Vec2 screen) {
    world.system<InputSystem>().press(screen);
    world.step();
}

void moveToScreen(TestWorld& world, Vec2 screen) {
    world.system<InputSystem>().moveTo(screen);
    world.step();
}

void releaseScreen(TestWorld& world, Vec2 screen) {
    world.system<InputSystem>().release(screen);
    world.step();
}

// Press and release get a step each, so a tap takes two steps.
void tapScreen(TestWorld& world, Vec2 screen) {
    pressScreen(world, screen);
    releaseScreen(world, screen);
}

void press(TestWorld& world, Vec3 worldPoint) {
    viaScreen(world, worldPoint, pressScreen);
}
void moveTo(TestWorld& world, Vec3 worldPoint) {
    viaScreen(world, worldPoint, moveToScreen);
}
void release(TestWorld& world, Vec3 worldPoint) {
    viaScreen(world, worldPoint, releaseScreen);
}
void tapAt(TestWorld& world, Vec3 worldPoint) {
    viaScreen(world, worldPoint, tapScreen);
}

void tap(TestWorld& world, const GameObject* obj) {
    if (!obj) {
        ADD_FAILURE() << "tap: null object";
        return;
    }
    tapAt(world, obj->transform().position());
}

void drag(TestWorld& world, const GameObject* obj, Vec3 to, int frames) {
    if (!obj) {
        ADD_FAILURE() << "drag: null object";
        return;
    }
    const Vec3 from = obj->transform().position();
    Vec2 start, end;
    // Both ends are projected before the press, so a missing camera never leaves the pointer held
    // down, and camera movement during the drag does not bend the path.
    if (!toScreen(world, from, start) || !toScreen(world, to, end)) return;
    pressScreen(world, start);
    // With 0 or fewer frames the loop is skipped, leaving a press at the start and a release at
    // the end.
    frames = std::max(frames, 0);
    for (int i = 1; i <= frames; ++i) {
        // Four frames give 0.25, 0.5, 0.75 and 1, so the last move already reaches the end; with
        // press and release the drag takes six steps.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        moveToScreen(world, start + (end - start) * t);
    }
    releaseScreen(world, end);
}

} // namespace engine::testing

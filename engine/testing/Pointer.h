// Pointer helpers for tests: synthetic touches by world point, through the same input path as the platform.
//
// World points are mapped to screen points through the main camera (Camera::main). A world without an
// active camera is a test set-up fault: the helpers then fail the test with a message and do nothing;
// call addTestCamera first. Each helper runs the frames stated below itself, so the effects of the
// touch (hooks, routines they start up to the first wait) are visible when it returns.
#pragma once

#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace engine::testing {

// Add a camera object "Main Camera" at `position` (the default camera layout of the games).
Camera* addTestCamera(World& world, Vec3 position = {0, 0, -100}, float halfHeight = 5);
// The screen point of a world point through the main camera (fails the test without one).
Vec2 screenPoint(World& world, Vec3 worldPoint);

// Press at a world point, then run 1 frame.
void press(TestWorld& world, Vec3 worldPoint);
// Move the pointer to a world point, then run 1 frame.
void moveTo(TestWorld& world, Vec3 worldPoint);
// Release at a world point, then run 1 frame.
void release(TestWorld& world, Vec3 worldPoint);
// Press at a world point in one frame and release there in the next: runs 2 frames.
void tapAt(TestWorld& world, Vec3 worldPoint);
// tapAt the object's world position: runs 2 frames.
void tap(TestWorld& world, const GameObject* obj);
// Press at the object's world position (1 frame), move in a straight line to `to` over `frames` frames
// (1 frame each, the last one at `to`), release at `to` (1 frame): runs frames + 2 frames.
void drag(TestWorld& world, const GameObject* obj, Vec3 to, int frames = 10);

// The same by screen point, for screen-space UI.
void pressScreen(TestWorld& world, Vec2 screen);
void moveToScreen(TestWorld& world, Vec2 screen);
void releaseScreen(TestWorld& world, Vec2 screen);
// Press and release at a screen point over 2 frames.
void tapScreen(TestWorld& world, Vec2 screen);

} // namespace engine::testing

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Pointer.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

using testing::TestWorld;

TEST(CameraTest, ScreenAndWorldRoundTripAtAnyDepth) {
    TestWorld world;
    Camera* cam = testing::addTestCamera(world, {2.5f, 0, -100}, 5);
    // 720 pixels span 10 units; the screen centre sits on the camera and the origin is at the lower left.
    EXPECT_FLOAT_EQ(cam->unitsPerPixel(), 10.0f / 720);
    const Vec3 centre = cam->screenToWorld({640, 360});
    EXPECT_FLOAT_EQ(centre.x, 2.5f);
    EXPECT_FLOAT_EQ(centre.y, 0);
    EXPECT_FLOAT_EQ(centre.z, -100);
    const Vec3 lowerLeft = cam->screenToWorld({0, 0});
    EXPECT_NEAR(lowerLeft.x, 2.5f - 5 * 16.0f / 9, 1e-4);
    EXPECT_NEAR(lowerLeft.y, -5, 1e-5);

    const Vec2 screens[] = {{0, 0}, {1280, 720}, {100.5f, 613.25f}};
    for (float depth : {0.0f, 5.0f, 95.0f, 115.0f, -3.0f}) {
        for (Vec2 s : screens) {
            const Vec3 w = cam->screenToWorld(s, depth);
            EXPECT_FLOAT_EQ(w.z, -100 + depth);
            // x and y do not depend on the depth, and are the ray's origin.
            EXPECT_FLOAT_EQ(w.x, cam->screenToWorld(s, 0).x);
            EXPECT_FLOAT_EQ(w.y, cam->screenToWorld(s, 0).y);
            EXPECT_FLOAT_EQ(w.x, cam->rayOrigin(s).x);
            const Vec3 back = cam->worldToScreen(w);
            EXPECT_NEAR(back.x, s.x, 1e-3);
            EXPECT_NEAR(back.y, s.y, 1e-3);
            EXPECT_NEAR(back.z, depth, 1e-4);
        }
    }
    // The camera follows its object.
    cam->gameObject()->transform().setPosition({0, 1, -10});
    EXPECT_FLOAT_EQ(cam->screenToWorld({640, 360}, 10).y, 1);
    EXPECT_FLOAT_EQ(cam->screenToWorld({640, 360}, 10).z, 0);
    const Rect view = cam->viewRect();
    EXPECT_FLOAT_EQ(view.height, 10);
    EXPECT_FLOAT_EQ(view.y, -4);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
    TestWorld world;
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera* first = testing::addTestCamera(world);
    Camera* second = testing::addTestCamera(world, {0, 0, -50});
    EXPECT_EQ(Camera::main(world), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(world), second);
    first->setEnabled(true);
    first->gameObject()->setActive(false);
    EXPECT_EQ(Camera::main(world), second);
    destroy(second->gameObject());
    EXPECT_EQ(Camera::main(world), nullptr);
}

// Find order: the persistent scene first, then depth-first (an object before its children), then the order
// of the components on one object, whatever the order the cameras were added in.
TEST(CameraTest, MainFollowsTheFindOrder) {
    TestWorld world;
    world.openScene("Game");
    GameObject* holder = world.createObject("holder");
    GameObject* child = holder->createChild("child");
    Camera* childCam = child->addComponent<Camera>();
    holder->addComponent<Camera>()->setEnabled(false);
    Camera* holderCam = holder->addComponent<Camera>();
    EXPECT_EQ(Camera::main(world), holderCam);
    GameObject* kept = world.createObject("kept");
    Camera* keptCam = kept->addComponent<Camera>();
    EXPECT_EQ(Camera::main(world), holderCam);
    world.keepAcrossScenes(kept);
    EXPECT_EQ(Camera::main(world), keptCam);
    kept->setActive(false);
    holderCam->setEnabled(false);
    EXPECT_EQ(Camera::main(world), childCam);
}

} // namespace
} // namespace engine

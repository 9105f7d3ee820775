#include "framework/tracing/CameraMirror.h"

#include <gtest/gtest.h>

#include "engine/audio/Permissions.h"
#include "engine/ui/Graphic.h"
#include "framework/testing/HarnessWorld.h"

namespace kibo {
namespace {

struct MirrorRun {
    explicit MirrorRun(std::vector<engine::CameraDevice> cameras, bool allowed = true) : h(options()) {
        h.platform().camera->devices = std::move(cameras);
        if (allowed) h.platform().permissions->grant(engine::kPermissionCamera);
        engine::GameObject* holder = h.world().createObject("Mirror");
        screen = h.world().createObject("CameraScreen", holder);
        image = screen->addComponent<engine::ui::RawImage>();
        mirror = holder->addComponent<CameraMirror>();
        mirror->riScreen = screen;
        h.frames(1);
    }
    static testing::HarnessWorldOptions options() {
        testing::HarnessWorldOptions o;
        o.games = [](GameRegistry&) {};
        return o;
    }
    engine::testing::FakeFrontCamera& camera() { return *h.platform().camera; }
    testing::HarnessWorld h;
    engine::GameObject* screen = nullptr;
    engine::ui::RawImage* image = nullptr;
    CameraMirror* mirror = nullptr;
};

TEST(CameraMirror, WithoutAFrontCameraOrItsPermissionThePictureStaysHidden) {
    struct Case {
        const char* what;
        std::vector<engine::CameraDevice> cameras;
        bool allowed;
    };
    const Case cases[] = {{"no camera", {}, true},
                          {"only a back camera", {{"back", false}}, true},
                          {"permission denied", {{"front", true}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MirrorRun run(c.cameras, c.allowed);
        EXPECT_FALSE(run.screen->activeSelf());
        EXPECT_FALSE(run.mirror->camAvailable);
        EXPECT_FALSE(run.camera().isPlaying());
        EXPECT_EQ(run.image->image(), nullptr);
        EXPECT_FALSE(run.mirror->StartRecord());
        EXPECT_TRUE(run.h.logged("Camera not available"));
    }
}

TEST(CameraMirror, TheLastFrontCameraPlaysIntoTheRawImageMirroredAndTurnedAsItSays) {
    MirrorRun run({{"front-1", true}, {"back", false}, {"front-2", true}});
    EXPECT_TRUE(run.screen->activeSelf());
    EXPECT_TRUE(run.mirror->camAvailable);
    EXPECT_EQ(run.camera().openedName, "front-2");
    EXPECT_EQ(run.camera().requestedWidth, 400);
    EXPECT_EQ(run.camera().requestedHeight, 200);
    EXPECT_TRUE(run.camera().isPlaying());
    ASSERT_NE(run.image->image(), nullptr);
    EXPECT_EQ(run.image->image()->width, 400);
    run.camera().mirrored = true;
    run.camera().rotation = 90;
    run.h.frames(1);
    EXPECT_EQ(run.screen->transform().localScale().y, -1.0f);
    EXPECT_NEAR(run.screen->transform().localEulerAngles().z, 90, 1e-3);
    run.camera().mirrored = false;
    run.h.frames(1);
    EXPECT_EQ(run.screen->transform().localScale().y, 1.0f);

    // Disabling stops the camera and hides the picture; StartRecord brings both back.
    run.mirror->setEnabled(false);
    EXPECT_FALSE(run.camera().isPlaying());
    EXPECT_FALSE(run.screen->activeSelf());
    EXPECT_TRUE(run.mirror->StartRecord());
    EXPECT_TRUE(run.camera().isPlaying());
    EXPECT_TRUE(run.screen->activeSelf());
}

TEST(CameraMirror, ThePermissionIsAskedForOnlyWhenNotHeld) {
    for (bool held : {true, false}) {
        MirrorRun run({{"front", true}}, held);
        run.mirror->RequestCameraPermission();
        EXPECT_EQ(run.h.platform().permissions->requests().size(), held ? 0u : 1u);
    }
}

} // namespace
} // namespace kibo

// The camera mirror of the tracing games: the front camera's live picture in a raw image, so that the
// child can watch itself; it takes no part in the play and keeps nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class FrontCamera;
class Permissions;
} // namespace engine

namespace kibo {

// On any object of the scene; `riScreen` holds a ui::RawImage. Without a front camera or without the
// camera permission the picture stays hidden.
class CameraMirror : public engine::Cloneable<CameraMirror> {
public:
    // The size asked of the camera.
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 200;

    engine::Ref<engine::GameObject> riScreen;
    // A front camera was found and started.
    bool camAvailable = false;
    // The camera playing into the picture (the world's camera service), or null.
    engine::FrontCamera* frontCam = nullptr;

    // Show the picture and start the camera when it is there and allowed; false (hidden, logged) otherwise.
    bool StartRecord();
    // Ask for the camera permission when it is not held.
    void RequestCameraPermission();
    bool IsCameraPermissionGranted() const;
    // Hide the picture and stop the camera.
    void EndRecord();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void remapReferences(const engine::Remap& r) override { r(riScreen); }

private:
    engine::FrontCamera* cameraService() const;
    engine::Permissions* permissions() const;
    void show(bool shown);
    void showLatest();
};

} // namespace kibo

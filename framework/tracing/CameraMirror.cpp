#include "framework/tracing/CameraMirror.h"

#include "engine/audio/Permissions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/FrontCamera.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Graphic.h"

namespace kibo {

engine::FrontCamera* CameraMirror::cameraService() const {
    engine::World* w = world();
    if (!w) return nullptr;
    if (auto* camera = w->service<engine::FrontCamera>()) return camera;
    if (auto* platform = w->service<engine::Platform>()) return platform->camera.get();
    return nullptr;
}

engine::Permissions* CameraMirror::permissions() const {
    engine::World* w = world();
    if (!w) return nullptr;
    if (auto* p = w->service<engine::Permissions>()) return p;
    if (auto* platform = w->service<engine::Platform>()) return platform->permissions.get();
    return nullptr;
}

void CameraMirror::show(bool shown) {
    if (riScreen) riScreen->setActive(shown);
}

void CameraMirror::showLatest() {
    if (!riScreen || !frontCam) return;
    if (auto* image = riScreen->getComponent<engine::ui::RawImage>()) image->setImage(frontCam->texture());
}

bool CameraMirror::IsCameraPermissionGranted() const {
    const engine::Permissions* p = permissions();
    return p && p->has(engine::kPermissionCamera);
}

void CameraMirror::RequestCameraPermission() {
    if (IsCameraPermissionGranted()) return;
    if (engine::Permissions* p = permissions())
        p->request(
            engine::kPermissionCamera, [](const auto&) {}, this);
}

bool CameraMirror::StartRecord() {
    if (!IsCameraPermissionGranted() || !camAvailable || !frontCam) {
        show(false);
        engine::Log::info("Camera not available");
        return false;
    }
    show(true);
    frontCam->play();
    showLatest();
    return true;
}

void CameraMirror::EndRecord() {
    show(false);
    if (frontCam) frontCam->stop();
}

void CameraMirror::awake() {
    show(true);
}

void CameraMirror::start() {
    camAvailable = false;
    frontCam = nullptr;
    engine::FrontCamera* camera = cameraService();
    // The last front camera of the list is the one used.
    if (camera)
        for (const engine::CameraDevice& device : camera->cameras())
            if (device.facesUser && camera->open(device.name, kWidth, kHeight)) frontCam = camera;
    // Without the permission the camera is not started at all (nothing would show).
    if (!frontCam || !IsCameraPermissionGranted()) {
        if (frontCam) engine::Log::info("Camera not available");
        frontCam = nullptr;
        show(false);
        return;
    }
    frontCam->play();
    showLatest();
    camAvailable = true;
}

void CameraMirror::update() {
    if (!riScreen || !riScreen->activeSelf() || !frontCam) return;
    riScreen->transform().setLocalScale({1, frontCam->isMirroredVertically() ? -1.0f : 1.0f, 1});
    riScreen->transform().setLocalEulerAngles({0, 0, static_cast<float>(frontCam->rotationAngle())});
    showLatest();
}

void CameraMirror::onDisable() {
    EndRecord();
}

} // namespace kibo

/*
 * Builds the grey picture behind the fake camera and bundles the fake services into one Platform.
 * A test fills `devices` before calling open(), which accepts just the names listed there.
 */
#include "engine/testing/FakePlatform.h"

namespace engine::testing {

bool FakeFrontCamera::open(std::string_view name, int width, int height) {
    bool found = false;
    for (const CameraDevice& d : devices)
        found = found || d.name == name;
    // A refused open returns before any field changes, so the earlier name, size and picture stay.
    if (!found || width <= 0 || height <= 0) return false;
    openedName = std::string(name);
    requestedWidth = width;
    requestedHeight = height;
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 128);
    frame_ = std::move(image);
    return true;
}

FakePlatform::FakePlatform(World& world) : permissions(std::make_shared<ScriptedPermissions>(world)) {}

Platform FakePlatform::platform() const {
    return Platform{device, localization, notifications, permissions, camera, share, imagePicker, links, app};
}

} // namespace engine::testing

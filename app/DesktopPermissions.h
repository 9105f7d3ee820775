// Runtime permissions on the desktop: everything is held except recording, which needs a capture device.
#pragma once

#include <functional>

#include "engine/audio/Permissions.h"

namespace app {

// Answers like a device: the microphone permission is held exactly when `hasMicrophone` says a capture
// device exists (asking for it is denied otherwise); every other permission is held.
class DesktopPermissions final : public engine::Permissions {
public:
    DesktopPermissions(engine::World& world, std::function<bool()> hasMicrophone)
        : world_(world), hasMicrophone_(std::move(hasMicrophone)) {}
    bool has(std::string_view name) const override;
    void request(std::string name, engine::PermissionCallback done,
                 engine::Component* owner = nullptr) override;

private:
    engine::World& world_;
    std::function<bool()> hasMicrophone_;
};

} // namespace app

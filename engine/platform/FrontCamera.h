// The front camera as a live picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Image.h"

namespace engine {

// A camera the device has.
struct CameraDevice {
    std::string name;
    // Whether it faces the user (a front camera).
    bool facesUser = false;
};

// A camera opened by name, playing into a picture.
class FrontCamera {
public:
    virtual ~FrontCamera() = default;
    // The cameras present.
    virtual std::vector<CameraDevice> cameras() const = 0;
    // Open the named camera at a requested size (the camera may choose another); false when it cannot.
    virtual bool open(std::string_view name, int width, int height) = 0;
    // Start delivering pictures from the open camera.
    virtual void play() = 0;
    // Stop delivering pictures.
    virtual void stop() = 0;
    // Whether pictures are being delivered.
    virtual bool isPlaying() const = 0;
    // Whether the picture comes upside down (draw it mirrored vertically).
    virtual bool isMirroredVertically() const = 0;
    // Clockwise rotation in degrees the picture needs to stand upright.
    virtual int rotationAngle() const = 0;
    // The latest picture, or null when there is none.
    virtual std::shared_ptr<const Image> texture() const = 0;
};

// The desktop default: no camera at all, which the games handle.
class NoFrontCamera final : public FrontCamera {
public:
    std::vector<CameraDevice> cameras() const override { return {}; }
    bool open(std::string_view, int, int) override { return false; }
    void play() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    bool isMirroredVertically() const override { return false; }
    int rotationAngle() const override { return 0; }
    std::shared_ptr<const Image> texture() const override { return nullptr; }
};

} // namespace engine

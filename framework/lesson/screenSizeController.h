// Phone and tablet layouts of the game scene: the game area and the teacher-video panel.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"

namespace kibo {

// On the layout object "GameLayout". The phone layout puts game area and video panel side by side; the
// tablet layout (a device model containing "iPad", or a Windows desktop build) lets the game fill the
// screen with the video over its top-right corner and buttons to hide and show it.
class screenSizeController : public engine::Cloneable<screenSizeController> {
public:
    // The reference screen size whose ratio the game area keeps in the tablet layout.
    float screenWidh = 1920;
    float screenHeight = 1080;
    // Measured widths of the video panel and the game area (tablet layout).
    float vidWidh = 0;
    float gameWidth = 0;
    // The game area, the video panel (the tracing games hide and show it) and the object with the
    // horizontal layout that puts them side by side.
    engine::Ref<engine::GameObject> gameField;
    engine::Ref<engine::GameObject> vidField;
    engine::Ref<engine::GameObject> gameLayout;
    // The main camera.
    engine::Ref<engine::Camera> mainCam;
    // Buttons that hide and show the video.
    engine::Ref<engine::GameObject> btnCloseVid;
    engine::Ref<engine::GameObject> btnOpenVid;
    // The video display.
    engine::Ref<engine::GameObject> vid;
    // A second camera object, hidden in the tablet layout.
    engine::Ref<engine::GameObject> cam;

    // Whether a device gets the tablet layout.
    static bool isTabletDevice(const std::string& model, bool windowsDesktop);
    // Hide the video (tablet layout).
    void OnButtonCloseVidClick();
    // Show the video (tablet layout).
    void OnButtonOpengVidClick();

    // Picks the layout.
    void start() override;
    void remapReferences(const engine::Remap& r) override;

private:
    void setupScreenSizeRegularPhone();
    void setupScreenSizeIpad();
    void enableSideBySide(bool on);
};

} // namespace kibo

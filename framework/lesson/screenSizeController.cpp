/*
 * Arranges the game area and the video panel once, when the scene starts, choosing the phone or
 * tablet layout from the device. Each layout writes the camera position, the side-by-side
 * components and the visibility of video and buttons; the tablet one then places both areas by
 * hand. Later button clicks change only the video display. References that are not set are
 * skipped, so a partly wired scene still gets the rest.
 */
#include "framework/lesson/screenSizeController.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Services.h"

namespace kibo {
namespace {

// Main camera of each layout: the phone layout shifts the game left of the video panel.
constexpr engine::Vec3 kPhoneCameraPosition{2.5f, 0, -100};
constexpr engine::Vec3 kTabletCameraPosition{0, 0, -100};
// The video panel of the tablet layout: the top third of the right edge.
constexpr engine::Vec2 kTabletVideoAnchorMin{1, 0.6666667f};
constexpr engine::Vec2 kTabletVideoAnchorMax{1, 1};

void show(const engine::Ref<engine::GameObject>& obj, bool visible) {
    if (obj) obj->setActive(visible);
}

// Does nothing when the object or its component is absent, so callers need no checks.
template <class T> void enable(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj)
        if (T* c = obj->getComponent<T>()) c->setEnabled(on);
}

} // namespace

// The search is case-sensitive and matches anywhere in the name: "iPad13,1" qualifies, "Pixel 7"
// does not.
bool screenSizeController::isTabletDevice(const std::string& model, bool windowsDesktop) {
    return model.find("iPad") != std::string::npos || windowsDesktop;
}

void screenSizeController::start() {
    const engine::DeviceInfo& device = deviceInfo();
    if (isTabletDevice(device.model(), device.isWindowsDesktop()))
        setupScreenSizeIpad();
    else
        setupScreenSizeRegularPhone();
}

// Group and elements switch together. Left on in the tablet layout, the group would go on
// arranging its children and override the anchors set by hand.
void screenSizeController::enableSideBySide(bool on) {
    enable<engine::ui::HorizontalLayoutGroup>(gameLayout, on);
    enable<engine::ui::LayoutElement>(gameField, on);
    enable<engine::ui::LayoutElement>(vidField, on);
}

void screenSizeController::setupScreenSizeRegularPhone() {
    engine::Log::info("setupScreenSizeRegularPhone");
    if (mainCam) mainCam->transform().setPosition(kPhoneCameraPosition);
    enableSideBySide(true);
    show(vid, true);
    show(btnCloseVid, false);
    show(btnOpenVid, false);
}

void screenSizeController::setupScreenSizeIpad() {
    show(cam, false);
    engine::Log::info("setupScreenSizeIpad");
    if (mainCam) mainCam->transform().setPosition(kTabletCameraPosition);
    enableSideBySide(false);
    if (vidField) {
        auto& video = engine::ui::RectTransform::of(*vidField);
        video.setAnchors(kTabletVideoAnchorMin, kTabletVideoAnchorMax);
        video.setOffsetMin({0, 0});
        enable<engine::ui::AspectRatioFitter>(vidField, true);
        // Read after the fitter is enabled, since the fitter can change the width. Both anchors
        // lie on the right edge, so a 600 wide panel moves by -300 to end up inside the screen.
        video.setAnchoredPosition({-0.5f * video.width(), 0});
    }
    if (gameField) engine::ui::RectTransform::of(*gameField).setPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
    if (vidField && gameField) {
        auto& video = engine::ui::RectTransform::of(*vidField);
        auto& game = engine::ui::RectTransform::of(*gameField);
        vidWidh = video.sizeDelta().x;
        gameWidth = game.sizeDelta().x;
        video.setAnchoredPosition({-0.5f * vidWidh, 0});
        game.setAnchoredPosition({0, 0});
    }
    if (gameField)
        if (auto* keeper = gameField->getComponent<engine::ui::AspectRatioFitter>())
            keeper->setAspectRatio(screenHeight > 0 ? screenWidh / screenHeight : 1);
    show(vid, true);
    show(btnCloseVid, true);
    show(btnOpenVid, true);
}

void screenSizeController::OnButtonCloseVidClick() {
    show(vid, false);
}

void screenSizeController::OnButtonOpengVidClick() {
    show(vid, true);
}

// Lists all eight references; a new Ref field has to be added here too.
void screenSizeController::remapReferences(const engine::Remap& r) {
    r(gameField);
    r(vidField);
    r(gameLayout);
    r(mainCam);
    r(btnCloseVid);
    r(btnOpenVid);
    r(vid);
    r(cam);
}

} // namespace kibo

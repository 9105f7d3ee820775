/*
 * Builds the set of desktop services in one call. The device service comes first because others
 * start from it: its language selects the interface language and its data folder is where shares
 * are written.
 */
#include "engine/platform/Platform.h"

namespace engine {

Platform Platform::desktop(World& world, const PlatformOptions& options) {
    Platform p;
    auto device =
        std::make_shared<DesktopDeviceInfo>(DesktopDeviceOptions{options.appVersion, options.dataFolder});
    p.localization = std::make_shared<Localization>();
    if (!options.localizationTable.empty()) p.localization->loadFile(options.localizationTable);
    p.localization->setLanguage(interfaceLanguageFor(device->language()));
    p.notifications = std::make_shared<DesktopNotifications>();
    p.permissions = std::make_shared<GrantedPermissions>(world);
    p.camera = std::make_shared<NoFrontCamera>();
    p.share = std::make_shared<DesktopShareSheet>(device->dataFolder());
    p.imagePicker = std::make_shared<DesktopImagePicker>();
    p.links = std::make_shared<DesktopLinkOpener>();
    p.app = std::make_shared<DesktopAppControl>();
    // Moved last, since the lines above still read the language and the data folder through this
    // pointer.
    p.device = std::move(device);
    return p;
}

} // namespace engine

/*
 * Gathers the machine model from the firmware tables and uname, and the language from the locale
 * variables. The constructor does this once and stores the results, so a locale change made later
 * in the process is not noticed.
 */
#include "engine/platform/DeviceInfo.h"

#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>

#include "engine/platform/Paths.h"
#include "engine/text/Text.h"

namespace engine {

namespace {

std::string machineModel() {
    std::string product;
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::getline(in, product);
    // An unreadable file leaves the text empty, which the placeholder test below turns into the
    // uname text alone.
    product = trim(product.substr(0, 128));
    utsname u{};
    std::string machine = uname(&u) == 0 ? std::string(u.sysname) + " " + u.machine : "Linux";
    bool placeholder =
        product.empty() || product == "System Product Name" || product == "To be filled by O.E.M.";
    return placeholder ? machine : product + " (" + machine + ")";
}

std::string localeName() {
    // A variable set to empty text counts as unset, so LC_ALL="" still lets LANG decide.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

} // namespace

DeviceLanguage languageOfLocale(std::string_view locale) {
    // "vi_VN.UTF-8" is cut at index 2 to "vi"; with no separator, as in "C", the whole name is
    // compared.
    size_t end = locale.find_first_of("_.@-");
    std::string code = toLower(locale.substr(0, end));
    if (code == "vi") return DeviceLanguage::Vietnamese;
    if (code == "id" || code == "in") return DeviceLanguage::Indonesian;
    if (code == "en") return DeviceLanguage::English;
    return DeviceLanguage::Other;
}

DesktopDeviceInfo::DesktopDeviceInfo(DesktopDeviceOptions options)
    : model_(machineModel()), language_(languageOfLocale(localeName())),
      appVersion_(std::move(options.appVersion)),
      dataFolder_(options.dataFolder.empty() ? dataDir() : std::move(options.dataFolder)) {}

} // namespace engine

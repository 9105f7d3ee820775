#include "engine/platform/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/text/Text.h"

namespace engine {

bool isOpenableLink(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
    std::string scheme = toLower(url.substr(0, colon));
    if (scheme == "http" || scheme == "https")
        return url.substr(colon + 1).starts_with("//") && url.size() > colon + 3;
    return scheme == "mailto" || scheme == "tel";
}

bool DesktopLinkOpener::open(std::string_view url) {
    if (!isOpenableLink(url)) {
        Log::warning("link opener: refused a link that is not a plain http, https, mailto or tel link");
        return false;
    }
    if (!spawner_ || !spawner_({"xdg-open", std::string(url)})) {
        Log::warning("link opener: xdg-open could not be started");
        return false;
    }
    return true;
}

} // namespace engine

#include "engine/platform/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/data/Encoding.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

// Why the mail link after "mailto:" is refused, or empty text. Only the address and the subject, body and
// cc fields pass: a mail program may take others (attach=, bcc=...) as orders.
std::string mailtoRefusal(std::string_view rest) {
    size_t query = rest.find('?');
    if (percentDecode(rest.substr(0, query)).find_first_of("?&") != std::string::npos)
        return "a mailto address with an encoded '?' or '&'";
    if (query == std::string_view::npos) return {};
    for (std::string_view fields = rest.substr(query + 1); !fields.empty();) {
        size_t amp = fields.find('&');
        std::string_view field = fields.substr(0, amp);
        fields = amp == std::string_view::npos ? std::string_view() : fields.substr(amp + 1);
        std::string name = toLower(percentDecode(field.substr(0, field.find('='))));
        if (name != "subject" && name != "body" && name != "cc")
            return "a mailto field other than subject, body and cc (\"" + name + "\")";
    }
    return {};
}

// Why `url` may not be handed to the system, or empty text.
std::string linkRefusal(std::string_view url) {
    const std::string notPlain = "a link that is not a plain http, https, mailto or tel link";
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return notPlain;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon + 1 >= url.size()) return notPlain;
    std::string scheme = toLower(url.substr(0, colon));
    if (scheme == "http" || scheme == "https")
        return url.substr(colon + 1).starts_with("//") && url.size() > colon + 3 ? std::string() : notPlain;
    if (scheme == "mailto") return mailtoRefusal(url.substr(colon + 1));
    return scheme == "tel" ? std::string() : notPlain;
}

} // namespace

bool isOpenableLink(std::string_view url) {
    return linkRefusal(url).empty();
}

bool DesktopLinkOpener::open(std::string_view url) {
    if (std::string why = linkRefusal(url); !why.empty()) {
        Log::warning("link opener: refused " + why);
        return false;
    }
    if (!spawner_ || !spawner_({"xdg-open", std::string(url)})) {
        Log::warning("link opener: xdg-open could not be started");
        return false;
    }
    return true;
}

} // namespace engine

/*
 * Builds the server settings from a JSON file laid over built-in defaults, and finds the ones in
 * force. loadServerSettings() starts from a default ServerSettings and lets each reader overwrite
 * one field, so a failure at any member leaves the others unaffected. The format checks only warn:
 * a text of the wrong form is still stored. serverSettings() does not read the file; it returns
 * what the current world provides, so loaded settings take effect only once they are provided
 * there.
 */
#include "shell/server/ServerSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "engine/net/UrlPolicy.h"
#include "engine/text/Text.h"

namespace kibo {
namespace {

// The ranges are plain ASCII, so the result does not depend on the locale; an accented letter
// fails.
bool isKey(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

bool isWord(const std::string& text) {
    if (text.size() != 7) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

void warn(const std::string& line) {
    engine::Log::warning("server settings: " + line);
}

// Copies member `name` of `doc` into `out` when it is a string; reports other types by name.
bool readText(const engine::Json& doc, const char* name, std::string& out) {
    const engine::Json* member = engine::findMember(doc, name);
    if (!member) return false;
    // `out` is written only after this check, so a mistyped member leaves the default in place.
    // The result tells the callers whether the file supplied a value to check.
    if (!member->is_string()) {
        warn(std::string(name) + " is not a text; default kept");
        return false;
    }
    out = member->get<std::string>();
    return true;
}

void readBaseUrl(const engine::Json& doc, const char* name, std::string& out) {
    if (!readText(doc, name, out)) return;
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    // The slash is added for the check only and is not stored. A refused address stays in `out`.
    if (!engine::isUrlAllowed(out + "/")) warn(std::string(name) + " is neither https nor loopback");
}

// A web link setting: an http or https address (warned about otherwise; the link opener refuses it).
void readWebLink(const engine::Json& doc, const char* name, std::string& out) {
    if (!readText(doc, name, out)) return;
    const std::string lower = engine::toLower(out);
    if (!lower.starts_with("https://") && !lower.starts_with("http://"))
        warn(std::string(name) + " is not an http or https address");
}

} // namespace

ServerSettings loadServerSettings(const std::filesystem::path& file) {
    ServerSettings settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        warn("cannot read " + file.string() + "; defaults used");
        return settings;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto doc = engine::parseJson(text.str());
    if (!doc || !doc->is_object()) {
        warn(file.string() + " is not a JSON object; defaults used");
        return settings;
    }
    readBaseUrl(*doc, "accountBaseUrl", settings.accountBaseUrl);
    readBaseUrl(*doc, "configBaseUrl", settings.configBaseUrl);
    readBaseUrl(*doc, "contentBaseUrl", settings.contentBaseUrl);
    readText(*doc, "avatarHost", settings.avatarHost);
    // The order matters: the form is checked only when the file supplied a key, and the warning
    // must not include the value.
    if (readText(*doc, "appKey", settings.appKey) && !isKey(settings.appKey))
        warn("appKey is not 32 letters and digits");
    if (readText(*doc, "medalWord", settings.medalWord) && !isWord(settings.medalWord))
        warn("medalWord is not 7 lower-case letters");
    readText(*doc, "appVersion", settings.appVersion);
    // Digits, spaces and '+' pass at any position, and so does an empty text; "0900;1" is warned
    // about for its semicolon.
    if (readText(*doc, "supportPhone", settings.supportPhone) &&
        settings.supportPhone.find_first_not_of("+0123456789 ") != std::string::npos)
        warn("supportPhone is not a telephone number");
    // An '@' alone is not enough: "a@b?cc=c" has one but is warned about for its '?'.
    if (readText(*doc, "supportEmail", settings.supportEmail) &&
        (settings.supportEmail.find('@') == std::string::npos ||
         settings.supportEmail.find_first_of("?&# ") != std::string::npos))
        warn("supportEmail is not an e-mail address");
    readWebLink(*doc, "facebookPage", settings.facebookPage);
    readWebLink(*doc, "youtubeChannel", settings.youtubeChannel);
    readWebLink(*doc, "webSite", settings.webSite);
    readWebLink(*doc, "zaloPage", settings.zaloPage);
    readWebLink(*doc, "shareStoreLink", settings.shareStoreLink);
    readWebLink(*doc, "rateStoreLink", settings.rateStoreLink);
    return settings;
}

const ServerSettings& serverSettings() {
    if (engine::World* w = engine::World::current())
        if (auto* s = w->service<ServerSettings>()) return *s;
    // Built on the first call that needs it and kept until the program ends, so the returned
    // reference stays valid without a world.
    static const ServerSettings defaults;
    return defaults;
}

} // namespace kibo

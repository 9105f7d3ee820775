/*
 * Splits a body at '&' and each part at its first '=' before unescaping, so an escaped %26 or %3D
 * stays inside its name or value.
 */
#include "engine/net/FormDecoding.h"

#include "engine/data/Encoding.h"

namespace engine {

std::string formUnescape(std::string_view text) {
    return percentDecode(text, true);
}

HttpFields formDecode(std::string_view body) {
    HttpFields fields;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view part = body.substr(0, end);
        // The npos case is separate because npos + 1 wraps to 0, which would restart the same body
        // for ever.
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (part.empty()) continue;
        size_t eq = part.find('=');
        if (eq == std::string_view::npos)
            fields.emplace_back(formUnescape(part), std::string());
        else
            fields.emplace_back(formUnescape(part.substr(0, eq)), formUnescape(part.substr(eq + 1)));
    }
    return fields;
}

} // namespace engine

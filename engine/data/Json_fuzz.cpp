// Feeds arbitrary bytes to the JSON reader, the lenient getters, the writer and the log redaction.
// Seeds: content/app/*.json
#include "engine/data/Json.h"
#include "engine/data/Redact.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string masked = engine::redactForLog(text);
    if (masked.find("\"***\"") == std::string::npos && masked != text) std::abort(); // only masks change it
    auto doc = engine::parseJson(text);
    if (!doc) return 0;
    std::string compact = engine::toCompactText(*doc);
    auto again = engine::parseJson(compact, engine::JsonParseOptions{.toNfc = false});
    if (!again || *again != *doc) std::abort(); // the compact form reads back as the same document
    for (const char* path : {"status", "data", "data.id", "[0]", "a[0].b", "error.code", "x[1][2]"}) {
        const engine::Json* v = engine::findPath(*doc, path);
        (void)engine::asInt(v);
        (void)engine::asFloat(v);
        (void)engine::asText(v);
        (void)engine::asBool(v);
    }
    (void)engine::toCompactText(engine::redactJson(*doc));
    // Paths made of the input itself exercise the path reader.
    (void)engine::findPath(*doc, text.substr(0, 64));
    return 0;
}

// Localization tables ship in content bundles: loading any document may not crash, and every term it
// reads must be found afterwards.
// Seeds: content/app/sample-config.json content/app/library-index.json
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setSink([](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = engine::parseJson(text);
    if (!doc) return 0;
    engine::Localization table;
    if (table.load(*doc) > 0) {
        const engine::Json* terms = engine::findMember(*doc, "terms");
        if (!terms || !terms->is_object()) __builtin_trap();
    }
    for (const char* language : {"English", "Vietnamese"}) {
        table.setLanguage(language);
        if (const engine::Json* terms = engine::findMember(*doc, "terms"); terms && terms->is_object())
            for (const auto& [term, texts] : terms->items()) {
                if (texts.is_object() && !table.has(term)) __builtin_trap();
                (void)table.lookup(term);
            }
        (void)table.lookup(text.substr(0, 32));
    }
    return 0;
}

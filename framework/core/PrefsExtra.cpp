/*
 * Picks the preference store of the current world, or one shared memory store without it, and
 * reads and writes JSON records there as compact text.
 */
#include "framework/core/PrefsExtra.h"

#include "engine/core/World.h"

namespace kibo {

engine::Preferences& prefs() {
    if (engine::World* w = engine::World::current())
        if (auto* p = w->service<engine::Preferences>()) return *p;
    static engine::MemoryPreferences fallback;
    return fallback;
}

engine::Json PrefsExtra::Get(std::string_view key, const engine::Json& defaultValue) {
    // The default goes through as text, so a missing key parses like a stored record and logs no
    // warning.
    std::string text = prefs().getString(key, engine::toCompactText(defaultValue));
    auto parsed = engine::parseJson(text);
    if (!parsed) {
        engine::Log::warning("PrefsExtra: malformed record under " + std::string(key));
        return defaultValue;
    }
    return *parsed;
}

void PrefsExtra::Set(std::string_view key, const engine::Json& value) {
    prefs().setString(key, engine::toCompactText(value));
}

} // namespace kibo

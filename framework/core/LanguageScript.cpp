/*
 * Chooses the learning language at start-up, from the stored value or else from the device, and
 * keeps the current one for the rest of the app. Both routes end in SetAppLanguage, which updates
 * the member and the preference together.
 */
#include "framework/core/LanguageScript.h"

#include "engine/core/Log.h"
#include "framework/core/PrefKeys.h"
#include "framework/core/PrefsExtra.h"
#include "framework/core/Services.h"

namespace kibo {

void LanguageScript::SetAppLanguage(Lang language) {
    // A cast can put any integer in a Lang, so the value is checked before the member or the
    // preference changes.
    if (!langFromInt(static_cast<int>(language))) {
        engine::Log::warning("LanguageScript: " + std::to_string(static_cast<int>(language)) +
                             " is not a language; not set");
        return;
    }
    currLearningLanguage = language;
    engine::Log::info("Set Language " + std::string(langName(language)));
    prefs().setInt(PrefKeys::LANGUAGE, static_cast<int>(language));
}

Lang LanguageScript::current() {
    LanguageScript* script = Instance();
    // Without an instance, callers get English.
    return script ? script->currLearningLanguage : Lang::ENG;
}

Lang LanguageScript::languageForDevice(bool indonesian, bool vietnamese) {
    if (indonesian) return Lang::INDO;
    return vietnamese ? Lang::VI : Lang::ENG;
}

void LanguageScript::awake() {
    const engine::DeviceInfo& device = deviceInfo();
    // The interface language follows the device at each start, independently of the learning
    // language chosen below.
    localization().setLanguage(engine::interfaceLanguageFor(device.language()));

    engine::Preferences& store = prefs();
    std::optional<Lang> stored;
    if (store.hasKey(PrefKeys::LANGUAGE)) {
        stored = langFromInt(store.getInt(PrefKeys::LANGUAGE, -1));
        // A value that is no language (or not an integer) is never kept: the device decides instead.
        if (!stored)
            engine::Log::warning("LanguageScript: stored language is not a language; using the device's");
    }
    // The result is saved too, so a device-based choice becomes the stored one and later starts
    // keep it even if the device language changes.
    SetAppLanguage(stored.value_or(languageForDevice(device.isIndonesian(), device.isVietnamese())));
}

} // namespace kibo

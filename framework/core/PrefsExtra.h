// Booleans, lists and records over the key-value preferences.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/storage/Preferences.h"

namespace kibo {

// The preferences of the current world (a process-wide memory store when none was provided).
engine::Preferences& prefs();

// Booleans are the integers 1 and 0; lists and records are JSON text, lists wrapped as {"list":[...]}.
struct PrefsExtra {
    // True when the integer under `key` is 1 (missing reads as the default).
    static bool GetBool(std::string_view key, bool defaultValue = false) {
        return prefs().getInt(key, defaultValue ? 1 : 0) == 1;
    }
    // Store 1 for true, 0 for false.
    static void SetBool(std::string_view key, bool value) { prefs().setInt(key, value ? 1 : 0); }

    // The list stored under `key`; a missing key or a text that is not a wrapper object reads as the default.
    template <class T> static std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue = {}) {
        engine::Json wrapper = engine::Json::object();
        wrapper["list"] = defaultValue;
        std::string text = prefs().getString(key, engine::toCompactText(wrapper));
        auto parsed = engine::parseJson(text);
        const engine::Json* list =
            parsed && parsed->is_object() ? engine::findMember(*parsed, "list") : nullptr;
        if (!list || !list->is_array()) {
            engine::Log::warning("PrefsExtra: not a list under " + std::string(key));
            return defaultValue;
        }
        std::vector<T> out;
        for (const auto& v : *list) {
            if constexpr (std::is_same_v<T, int>) {
                if (auto i = engine::asInt(&v)) out.push_back(*i);
            } else {
                if (auto s = engine::asText(&v)) out.push_back(*s);
            }
        }
        return out;
    }
    // Store the list as {"list":[...]} with no blanks.
    template <class T> static void SetList(std::string_view key, const std::vector<T>& value) {
        engine::Json wrapper = engine::Json::object();
        wrapper["list"] = value;
        prefs().setString(key, engine::toCompactText(wrapper));
    }
    // A JSON record stored under `key`, or the default when missing or malformed.
    static engine::Json Get(std::string_view key, const engine::Json& defaultValue);
    // Store a JSON record as compact text.
    static void Set(std::string_view key, const engine::Json& value);
};

} // namespace kibo

/*
 * Implements the in-memory store on a sorted map of variants. The getters go through find, which
 * hands back a pointer to the value or null, and turn null into the caller's default; the setters
 * all go in through put.
 */
#include "engine/storage/Preferences.h"

namespace engine {

template <class T> const T* MemoryPreferences::find(std::string_view key) const {
    auto it = values_.find(key);
    // get_if gives null when the variant holds another type, so a wrong type reads like a missing
    // key.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPreferences::getInt(std::string_view key, int defaultValue) const {
    const int* v = find<int>(key);
    return v ? *v : defaultValue;
}

float MemoryPreferences::getFloat(std::string_view key, float defaultValue) const {
    const float* v = find<float>(key);
    return v ? *v : defaultValue;
}

std::string MemoryPreferences::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void MemoryPreferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferences::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

} // namespace engine

/*
 * Keeps interface texts in a map from term to language to text and answers lookups from it. The
 * built-in table and later tables all go through load() and set(), so a later table replaces
 * single texts and leaves a term's other languages alone. A lookup tries the current language,
 * then English, then returns the term itself, with reported_ remembering which misses were already
 * logged.
 */
#include "engine/platform/Localization.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/text/Text.h"

namespace engine {

namespace {

// Terms the engine itself needs; the app's table adds the rest.
constexpr const char* kBuiltInTable = R"({"terms": {
    "no network connection": {"English": "No network connection", "Vietnamese": "Không có kết nối mạng"},
    "Password is empty": {"English": "Password is empty", "Vietnamese": "Mật khẩu không được để trống"}
}})";

} // namespace

const char* interfaceLanguageFor(DeviceLanguage language) {
    return language == DeviceLanguage::Vietnamese ? kLanguageVietnamese : kLanguageEnglish;
}

Localization::Localization() {
    if (std::optional<Json> table = parseJson(kBuiltInTable)) load(*table);
}

std::string Localization::lookup(std::string_view term) const {
    auto t = terms_.find(term);
    // Table terms are in NFC; a term written decomposed in code still finds its entry.
    if (t == terms_.end() && !isNfc(term)) t = terms_.find(toNfc(term));
    // A known term without a text in either language falls through to the miss below, just like an
    // unknown one.
    if (t != terms_.end()) {
        if (auto text = t->second.find(language_); text != t->second.end()) return text->second;
        if (auto text = t->second.find(kLanguageEnglish); text != t->second.end()) return text->second;
    }
    // The language is part of the key, so a miss in English and the same miss in Vietnamese are
    // reported separately.
    std::string key = language_ + "\n" + std::string(term);
    // insert() reports true only for a new key, which limits the warning to the first miss;
    // reported_ is mutable because lookup() is const.
    if (reported_.insert(key).second)
        Log::warning("localization: no " + language_ + " text for term \"" + std::string(term) + "\"");
    return std::string(term);
}

void Localization::set(std::string term, std::string language, std::string text) {
    terms_[std::move(term)].insert_or_assign(std::move(language), std::move(text));
}

int Localization::load(const Json& table) {
    // A missing "terms" gives -1, while an empty object gives 0, which loadFile() still counts as
    // success.
    const Json* terms = findMember(table, "terms");
    if (!terms || !terms->is_object()) {
        Log::warning("localization: table without a \"terms\" object");
        return -1;
    }
    int read = 0;
    for (const auto& [term, texts] : terms->items()) {
        if (!texts.is_object()) {
            Log::warning("localization: term \"" + term + "\" has no texts");
            continue;
        }
        for (const auto& [language, text] : texts.items())
            if (text.is_string()) set(term, language, text.get<std::string>());
        ++read;
    }
    return read;
}

bool Localization::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("localization: cannot read " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The whole text is parsed before load() touches the map, so a file with broken JSON leaves
    // the known texts as they were.
    std::optional<Json> table = parseJson(text.str(), JsonParseOptions{}, &error);
    if (!table) {
        Log::warning("localization: " + file.string() + " is not JSON: " + error);
        return false;
    }
    return load(*table) >= 0;
}

} // namespace engine

// Interface texts by term: each term (an English phrase) has a text per interface language.
//
// Table files are JSON: {"terms": {"<term>": {"English": "...", "Vietnamese": "..."}, ...}}.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/platform/DeviceInfo.h"

namespace engine {

// Interface language names.
inline constexpr const char* kLanguageVietnamese = "Vietnamese";
inline constexpr const char* kLanguageEnglish = "English";

// The interface language of a device language: Vietnamese for Vietnamese, English for every other.
const char* interfaceLanguageFor(DeviceLanguage language);

// The localization lookup. Starts with a small built-in table and the interface language English.
class Localization {
public:
    Localization();

    // Set the interface language ("Vietnamese" or "English").
    void setLanguage(std::string language) { language_ = std::move(language); }
    // The interface language.
    const std::string& language() const { return language_; }

    // The term's text in the interface language, else its English text; else the term itself, and the
    // miss is logged once per term and language.
    std::string lookup(std::string_view term) const;
    // Whether the table knows the term.
    bool has(std::string_view term) const { return terms_.count(term) > 0; }
    // Set one text of a term.
    void set(std::string term, std::string language, std::string text);

    // Add the terms of a table document, replacing texts already known; returns how many terms were read
    // (malformed entries are skipped with a log line; -1 when the document has no "terms" object).
    int load(const Json& table);
    // Add the terms of a table file; false when it cannot be read or parsed.
    bool loadFile(const std::filesystem::path& file);

private:
    std::string language_ = kLanguageEnglish;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
    mutable std::set<std::string, std::less<>> reported_;
};

} // namespace engine

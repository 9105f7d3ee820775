// The interface texts of the shell's screens, per interface language.
#pragma once

#include <span>

#include "engine/platform/Localization.h"

namespace kibo {

// Localization terms of the splash and menu screens.
struct MenuTerms {
    static constexpr const char* kAge3 = "3 years old";
    static constexpr const char* kAge4 = "4 years old";
    static constexpr const char* kAge5 = "5 years old";
    static constexpr const char* kAge6 = "6 years old";
    static constexpr const char* kPlay = "Play";
    static constexpr const char* kHome = "Home";
    static constexpr const char* kLibrary = "Library";
    static constexpr const char* kMoreApps = "More apps";
    static constexpr const char* kSettings = "Settings";
    static constexpr const char* kForceUpdate = "A new version of the app is out. Please update it to go on.";
};

// One term with its English and Vietnamese texts.
struct TermTexts {
    const char* term;
    const char* english;
    const char* vietnamese;
};
// Add `entries` to `table`, keeping texts it already has.
void addTerms(engine::Localization& table, std::span<const TermTexts> entries);

// Add the shell's terms (the menu bar's account labels included) to `table`, keeping texts it already has.
void addMenuTerms(engine::Localization& table);

} // namespace kibo

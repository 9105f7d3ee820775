/*
 * Fills the localization table with the shell's English and Vietnamese texts. Terms double as
 * keys, and most equal their English text, so a changed constant changes the key too.
 */
#include "shell/menu/MenuTerms.h"

#include "shell/menu/menuBarScript.h"

namespace kibo {

void addTerms(engine::Localization& table, std::span<const TermTexts> entries) {
    for (const TermTexts& e : entries) {
        // The check covers the term as a whole: if it is there in any form, neither language is
        // written, so texts loaded earlier win and a second call changes nothing.
        if (table.has(e.term)) continue;
        table.set(e.term, engine::kLanguageEnglish, e.english);
        table.set(e.term, engine::kLanguageVietnamese, e.vietnamese);
    }
}

void addMenuTerms(engine::Localization& table) {
    static constexpr TermTexts kEntries[] = {
        {menuBarScript::kTermAccount, "Account", "Tài khoản"},
        {menuBarScript::kTermSignIn, "Sign in", "Đăng nhập"},
        {MenuTerms::kAge3, "3 years old", "3 tuổi"},
        {MenuTerms::kAge4, "4 years old", "4 tuổi"},
        {MenuTerms::kAge5, "5 years old", "5 tuổi"},
        {MenuTerms::kAge6, "6 years old", "6 tuổi"},
        {MenuTerms::kPlay, "Play", "Chơi"},
        {MenuTerms::kHome, "Home", "Trang chủ"},
        {MenuTerms::kLibrary, "Library", "Thư viện"},
        {MenuTerms::kMoreApps, "More apps", "Ứng dụng khác"},
        {MenuTerms::kSettings, "Settings", "Cài đặt"},
        {MenuTerms::kForceUpdate, MenuTerms::kForceUpdate,
         "Đã có phiên bản mới của ứng dụng. Hãy cập nhật để tiếp tục."},
    };
    addTerms(table, kEntries);
}

} // namespace kibo

/*
 * Picks an item's clip, written word or library key for a language. Number words choose both key
 * and clip through usesVietnameseContent, so the two agree, while wordSound treats INDO as a case
 * of its own.
 */
#include "framework/games/WordByLanguage.h"

namespace kibo {

ClipPtr wordSound(const KiboLibraryItem* item, Lang lang, IndoWord indo) {
    if (!item) return nullptr;
    switch (lang) {
    case Lang::ENG:
        return item->wordSoundEng;
    case Lang::VI:
        return item->wordSoundVI;
    case Lang::INDO:
        return indo == IndoWord::Vietnamese ? item->wordSoundVI : nullptr;
    }
    return nullptr;
}

std::string writtenWord(const KiboLibraryItem* item, Lang lang) {
    if (!item) return {};
    switch (lang) {
    case Lang::VI:
        return item->VIName;
    case Lang::INDO:
        return item->IndoName;
    case Lang::ENG:
        // ENG leaves the switch to share the final return, which also gives any unlisted value the
        // English name.
        break;
    }
    return item->EngName;
}

std::string wordKey(std::string_view text, Lang lang) {
    // For example, "7" becomes "7_vl" for VI and "7_eng" for INDO.
    return std::string(text) + (usesVietnameseContent(lang) ? "_vl" : "_eng");
}

std::string numberWordKey(int number, Lang lang) {
    return wordKey(std::to_string(number), lang);
}

ClipPtr numberWordSound(const KiboLibraryItem* item, Lang lang) {
    if (!item) return nullptr;
    return usesVietnameseContent(lang) ? item->wordSoundVI : item->wordSoundEng;
}

} // namespace kibo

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
        break;
    }
    return item->EngName;
}

} // namespace kibo

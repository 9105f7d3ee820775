// The spoken and written word of a content-library item for the learning language.
#pragma once

#include <string>

#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Lang.h"

namespace kibo {

// What a game speaks for INDO, the one learning language without words of its own.
enum class IndoWord {
    Vietnamese, // the Vietnamese clip, as for every language but ENG (the voice-list rule)
    Silent,     // no word at all
};

// The item's spoken word: English for ENG, Vietnamese for VI, and for INDO as `indo` says. Null when the
// item or the clip is missing.
ClipPtr wordSound(const KiboLibraryItem* item, Lang lang, IndoWord indo = IndoWord::Vietnamese);
// The item's written word: VIName for VI, IndoName for INDO, EngName otherwise; empty without an item.
std::string writtenWord(const KiboLibraryItem* item, Lang lang);

} // namespace kibo

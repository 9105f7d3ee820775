// The spoken and written word of a content-library item for the learning language.
#pragma once

#include <string>
#include <string_view>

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

// The number word (math games): the library key is the word's text followed by "_vl" for VI and "_eng" for
// every other language; the clip is wordSoundVI for VI and wordSoundEng for every other language (INDO
// included, unlike wordSound).
std::string wordKey(std::string_view text, Lang lang);
std::string numberWordKey(int number, Lang lang);
// Null when the item or the clip is missing.
ClipPtr numberWordSound(const KiboLibraryItem* item, Lang lang);

} // namespace kibo

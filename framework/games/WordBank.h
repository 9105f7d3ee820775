// The spoken words of a level, looked up by their text (the numbers or tokens a math game shows).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/KiboLibraryItem.h"
#include "framework/core/Lang.h"

namespace kibo {

// Texts and their clips in the level's order (`NameSounds` and `Sounds` of the controllers). A text may
// repeat; lookups take its first entry. An entry may have no clip: that word is silent.
//
//   words.setTexts(texts);                                      // SetupGameData
//   startRoutine(LibraryManager::Instance()->GetLibraryItems(words.keys(lang), [this, lang](auto items) {
//       words.takeLibraryWords(items, lang);
//       flow_.ready();
//   }));
//   startRoutine(words.say(tile->text(), 0.5));                 // on a right tap
class WordBank {
public:
    // Replace the texts; every clip empty.
    void setTexts(std::vector<std::string> texts);
    // Append one word.
    void add(std::string text, ClipPtr clip);
    // Replace the words by clips known by their names (a game's own name clips): each clip's name is its
    // text; null clips are left out.
    void takeNamedClips(const std::vector<ClipPtr>& clips);
    // The library key of every text in order (wordKey: "_vl" for VI, "_eng" otherwise).
    std::vector<std::string> keys(Lang lang) const;
    // The clips from the library's answer to keys(): the number word of each item (numberWordSound), empty
    // for a missing item or entries beyond the answer.
    void takeLibraryWords(const std::vector<LibraryItemPtr>& items, Lang lang);

    const std::vector<std::string>& NameSounds() const { return NameSounds_; }
    const std::vector<ClipPtr>& Sounds() const { return Sounds_; }
    size_t size() const { return NameSounds_.size(); }
    // Index of the first entry with this text, or -1.
    int indexOf(std::string_view text) const;
    // The clip of the first entry with this text; null when there is none or it has no clip.
    ClipPtr clipOf(std::string_view text) const;

    // The word routine (run it on the game): `delay` seconds, then SoundManager::PlaySound with the clip of
    // the first entry equal to `text`. Nothing for an unknown text; an empty clip plays nothing. The clip is
    // looked up when the routine starts.
    engine::Routine say(std::string_view text, double delay = 0) const;

private:
    std::vector<std::string> NameSounds_;
    std::vector<ClipPtr> Sounds_;
};

} // namespace kibo

/*
 * Keeps texts and clips in two parallel vectors, where one index names both halves of an entry.
 * For library words the order is setTexts, then keys to ask the library, then takeLibraryWords
 * with the answer; after that clipOf and say find clips by text.
 */
#include "framework/games/WordBank.h"

#include "framework/games/WordByLanguage.h"
#include "framework/sound/SoundManager.h"

namespace kibo {
void WordBank::setTexts(std::vector<std::string> texts) {
    NameSounds_ = std::move(texts);
    // Resized together with the texts, so both vectors stay equally long and no old clip attaches
    // to a new text.
    Sounds_.assign(NameSounds_.size(), nullptr);
}

void WordBank::add(std::string text, ClipPtr clip) {
    NameSounds_.push_back(std::move(text));
    Sounds_.push_back(std::move(clip));
}

void WordBank::takeNamedClips(const std::vector<ClipPtr>& clips) {
    NameSounds_.clear();
    Sounds_.clear();
    for (const ClipPtr& clip : clips)
        if (clip) add(clip->name, clip);
}

std::vector<std::string> WordBank::keys(Lang lang) const {
    std::vector<std::string> out;
    out.reserve(NameSounds_.size());
    for (const std::string& text : NameSounds_)
        out.push_back(wordKey(text, lang));
    return out;
}

void WordBank::takeLibraryWords(const std::vector<LibraryItemPtr>& items, Lang lang) {
    // Items are matched by position, so the answer must keep the order of keys(). A shorter answer
    // leaves the remaining clips null, and surplus items are ignored.
    for (size_t i = 0; i < Sounds_.size(); ++i)
        Sounds_[i] = i < items.size() ? numberWordSound(items[i].get(), lang) : nullptr;
}

int WordBank::indexOf(std::string_view text) const {
    for (size_t i = 0; i < NameSounds_.size(); ++i)
        if (NameSounds_[i] == text) return static_cast<int>(i);
    return -1;
}

ClipPtr WordBank::clipOf(std::string_view text) const {
    const int i = indexOf(text);
    return i < 0 ? nullptr : Sounds_[static_cast<size_t>(i)];
}

engine::Routine WordBank::say(std::string_view text, double delay) const {
    // `text` is read before the first wait only.
    if (indexOf(text) < 0) co_return;
    // Holding the clip here means that words replaced during the wait do not change what is
    // spoken.
    const ClipPtr clip = clipOf(text);
    if (delay > 0) co_await engine::wait(delay);
    if (!clip) co_return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(clip);
}

} // namespace kibo

// The learning language and the two language tests the content and voices use.
#pragma once

#include <optional>
#include <string_view>

namespace kibo {

// The learning language; stored as its integer under "language".
enum class Lang { VI = 1, ENG = 4, INDO = 5 };

// "VI", "ENG" or "INDO".
std::string_view langName(Lang lang);
// The member for a stored integer, or nothing for a value that is no member.
std::optional<Lang> langFromInt(int value);
// Content in two versions (videos, level sets, lesson sets) is Vietnamese only for VI.
inline bool usesVietnameseContent(Lang lang) {
    return lang == Lang::VI;
}
// Voice lists (idle clips, wrong-answer voices, prompts, cheers, random tutorials) are English only for ENG.
inline bool usesEnglishVoices(Lang lang) {
    return lang == Lang::ENG;
}

} // namespace kibo

/*
 * Runs one item through each language and compares the chosen clip, text or key with the expected
 * one. The first test covers ordinary words and the second number words; INDO is where the two
 * differ, so both include it.
 */
#include "framework/games/WordByLanguage.h"

#include <gtest/gtest.h>

namespace kibo {
namespace {

TEST(WordByLanguage, SpokenAndWrittenWordFollowTheLearningLanguage) {
    KiboLibraryItem item;
    item.VIName = "con mèo";
    item.EngName = "cat";
    item.IndoName = "kucing";
    item.wordSoundVI = engine::makeClip("cat_vl", 1);
    item.wordSoundEng = engine::makeClip("cat_eng", 1);
    struct Case {
        Lang lang;
        IndoWord indo;
        ClipPtr spoken;
        const char* written;
    };
    // VI and ENG run with Silent to show that the option touches INDO alone. The two INDO rows
    // differ in the clip but share the written word.
    for (const Case& c : {Case{Lang::VI, IndoWord::Silent, item.wordSoundVI, "con mèo"},
                          Case{Lang::ENG, IndoWord::Silent, item.wordSoundEng, "cat"},
                          Case{Lang::INDO, IndoWord::Silent, nullptr, "kucing"},
                          Case{Lang::INDO, IndoWord::Vietnamese, item.wordSoundVI, "kucing"}}) {
        EXPECT_EQ(wordSound(&item, c.lang, c.indo), c.spoken) << langName(c.lang);
        EXPECT_EQ(writtenWord(&item, c.lang), c.written) << langName(c.lang);
    }
    EXPECT_EQ(wordSound(nullptr, Lang::VI), nullptr);
    EXPECT_EQ(writtenWord(nullptr, Lang::ENG), "");
}

TEST(WordByLanguage, NumberWordsAreVietnameseForViAndEnglishForEveryOtherLanguage) {
    KiboLibraryItem item;
    // Both clips have the same name and length, so only the clip pointers can tell the Vietnamese
    // one from the English one.
    item.wordSoundVI = engine::makeClip("7", 1);
    item.wordSoundEng = engine::makeClip("7", 1);
    struct Case {
        Lang lang;
        const char* key;
        ClipPtr spoken;
    };
    for (const Case& c :
         {Case{Lang::VI, "7_vl", item.wordSoundVI}, Case{Lang::ENG, "7_eng", item.wordSoundEng},
          Case{Lang::INDO, "7_eng", item.wordSoundEng}}) {
        EXPECT_EQ(numberWordKey(7, c.lang), c.key) << langName(c.lang);
        EXPECT_EQ(numberWordSound(&item, c.lang), c.spoken) << langName(c.lang);
    }
    // A two-digit number and a text that is no number show that the key is just the text plus a
    // suffix.
    EXPECT_EQ(numberWordKey(12, Lang::VI), "12_vl");
    EXPECT_EQ(wordKey("ba", Lang::INDO), "ba_eng");
    EXPECT_EQ(numberWordSound(nullptr, Lang::VI), nullptr);
    // With only the Vietnamese clip left, the number lookup for INDO must give null, where
    // wordSound would by default return that clip.
    item.wordSoundEng = nullptr;
    EXPECT_EQ(numberWordSound(&item, Lang::INDO), nullptr) << "no fallback to the Vietnamese clip";
}

} // namespace
} // namespace kibo

/*
 * Tests key building, clip assignment and lookups directly on a bank, and the spoken routine in a
 * harness world whose time the test advances. Repeated texts and words without a clip are the main
 * cases.
 */
#include "framework/games/WordBank.h"

#include <gtest/gtest.h>

#include "framework/testing/HarnessWorld.h"

namespace kibo {
namespace {

// A bare component, needed only as the owner the routines run on.
struct Host : engine::Cloneable<Host, engine::Component> {};

LibraryItemPtr numberItem(const char* vi, const char* eng) {
    auto item = std::make_shared<KiboLibraryItem>();
    // A null name leaves that language's clip unset, which is how a silent word is made.
    if (vi) item->wordSoundVI = engine::makeClip(vi, 1);
    if (eng) item->wordSoundEng = engine::makeClip(eng, 1);
    return item;
}

TEST(WordBank, KeysAndClipsFollowTheLearningLanguageAndTheFirstEntryOfATextIsSpoken) {
    WordBank words;
    // The repeated "3" later gets a different clip at each index, 3-eng at 0 and 3b-eng at 2, so
    // the check on clipOf tells which entry the lookup took.
    words.setTexts({"3", "4", "3", "9"});
    EXPECT_EQ(words.keys(Lang::VI), (std::vector<std::string>{"3_vl", "4_vl", "3_vl", "9_vl"}));
    EXPECT_EQ(words.keys(Lang::INDO), (std::vector<std::string>{"3_eng", "4_eng", "3_eng", "9_eng"}));
    // The answer for INDO: English clips; a missing item and one without the clip leave the word silent.
    words.takeLibraryWords(
        {numberItem("3-vi", "3-eng"), nullptr, numberItem("3b-vi", "3b-eng"), numberItem("9-vi", nullptr)},
        Lang::INDO);
    EXPECT_EQ(words.clipOf("3")->name, "3-eng") << "the first entry of a repeated text";
    EXPECT_EQ(words.clipOf("4"), nullptr);
    EXPECT_EQ(words.clipOf("9"), nullptr);
    EXPECT_EQ(words.indexOf("7"), -1);

    testing::HarnessWorldOptions o;
    o.games = [](GameRegistry&) {};
    testing::HarnessWorld h(o);
    auto* host = h.world().createObject("host")->addComponent<Host>();
    host->startRoutine(words.say("3", 0.5));
    host->startRoutine(words.say("4", 0.5)); // silent
    host->startRoutine(words.say("7", 0.5)); // unknown
    // At 0.4 s the 0.5 s delays are still running. The further 0.2 s brings the clock to 0.6 s,
    // past them, and only the first routine has a clip to play.
    h.advance(0.4);
    EXPECT_EQ(h.soundCount("3-eng"), 0);
    h.advance(0.2);
    EXPECT_EQ(h.soundNames(), std::vector<std::string>{"3-eng"});
}

TEST(WordBank, NamedClipsAreTheirOwnTextsAndReplaceTheWordsBefore) {
    WordBank words;
    words.setTexts({"old"});
    // The null between the two clips must leave no empty entry: "circle" and "heart" end up at
    // indexes 0 and 1.
    words.takeNamedClips({engine::makeClip("circle", 1), nullptr, engine::makeClip("heart", 2)});
    EXPECT_EQ(words.NameSounds(), (std::vector<std::string>{"circle", "heart"}));
    EXPECT_EQ(words.clipOf("heart")->length, 2);
    EXPECT_EQ(words.indexOf("old"), -1);
}

} // namespace
} // namespace kibo

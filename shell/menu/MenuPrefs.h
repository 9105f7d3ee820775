// The menu's reading of the stored sign-in state, age and language, and which preference keys hold the
// lesson-map progress for them.
#pragma once

#include <string>

#include "framework/core/Lang.h"

namespace kibo {

// Whether a parent is signed in: "playerSigninStatus" holds 1 (absent reads 0).
bool isSignedIn();
// The child's age under "currentplayingage"; 0 when absent.
int storedAge();
// The learning language of the scene.
Lang learningLanguage();

// The lesson set a map shows: its content language and the age of its set (3 to 6).
struct LessonSetChoice {
    bool vietnamese = false;
    int age = 3;
    friend bool operator==(const LessonSetChoice&, const LessonSetChoice&) = default;
};
// VI and ENG: age 4, 5, 6..10 pick their own set, any other age the three-year set; INDO always plays the
// English three-year set.
LessonSetChoice lessonSetFor(int age, Lang lang);

// Grade letter of the lesson set shown (and of every lesson name, medal and album grade): "A" for the
// three-year set, "B", "C" and "D" for the sets of ages 4, 5 and 6. It follows the set, so one set always
// has one grade whatever age chose it.
std::string gradeLetter(int age, Lang lang);

// The lesson-map keys for a sign-in state and learning language. The map's content language decides (INDO
// plays the English map and keeps its progress under the English keys).
struct LessonMapKeys {
    // Signed out: the list of rewarded lessons ("learnedLessonEng" / "learnedLessonVi"); signed in the
    // learned names come from "learnedlessonfromsubaccount".
    const char* learned;
    // The last lesson chosen and the text read when it is absent ("random" signed in, "nomoving" out).
    const char* lastLesson;
    const char* lastLessonAbsent;
    // The map's scroll position (a float) and the LoadState state number that reads it (3, 2 or 1).
    const char* screenPos;
    int screenPosState;
};
LessonMapKeys lessonMapKeys(bool signedIn, Lang lang);
// The keys for the stored sign-in state and the scene's learning language.
LessonMapKeys currentLessonMapKeys();

// The signed-out learned list of a learning language (the reward step appends to it).
const char* learnedListKey(Lang lang);

} // namespace kibo

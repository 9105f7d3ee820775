/*
 * Turns the stored sign-in state, age and learning language into the choices the menu works with:
 * lesson set, grade letter and progress keys. The preferences are read afresh on each call, while
 * the functions that take parameters depend on those alone.
 */
#include "shell/menu/MenuPrefs.h"

#include "framework/core/LanguageScript.h"
#include "framework/core/PrefsExtra.h"
#include "shell/server/KiboAPI.h"

namespace kibo {

bool isSignedIn() {
    return prefs().getInt(KiboAPI::PLAYER_SIGN_IN_STATUS, 0) == 1;
}

int storedAge() {
    return prefs().getInt(KiboAPI::AGE, 0);
}

Lang learningLanguage() {
    return LanguageScript::current();
}

// Age 8 in VI gives the Vietnamese set 6; age 0 (nothing stored) or 12 falls through to set 3.
LessonSetChoice lessonSetFor(int age, Lang lang) {
    if (lang == Lang::INDO) return {false, 3};
    const bool vi = lang == Lang::VI;
    if (age == 4 || age == 5) return {vi, age};
    if (age >= 6 && age <= 10) return {vi, 6};
    return {vi, 3};
}

std::string gradeLetter(int age, Lang lang) {
    // Going through the set keeps letter and lessons in step: age 9 in ENG gives "D", age 5 in
    // INDO gives "A".
    switch (lessonSetFor(age, lang).age) {
    case 4:
        return "B";
    case 5:
        return "C";
    case 6:
        return "D";
    default:
        return "A";
    }
}

const char* learnedListKey(Lang lang) {
    return usesVietnameseContent(lang) ? KiboAPI::LEARNED_LESSON_VI : KiboAPI::LEARNED_LESSON_ENG;
}

LessonMapKeys lessonMapKeys(bool signedIn, Lang lang) {
    // Signed in, the language plays no part: one set of keys serves them all.
    if (signedIn)
        return {KiboAPI::LEARNED_LESSON_FROM_SUB_ACCOUNT, KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN,
                "random", KiboAPI::PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS, 3};
    if (usesVietnameseContent(lang))
        return {KiboAPI::LEARNED_LESSON_VI, KiboAPI::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN, "nomoving",
                KiboAPI::PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN_SCREEN_POS, 1};
    return {KiboAPI::LEARNED_LESSON_ENG, KiboAPI::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN, "nomoving",
            KiboAPI::PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS, 2};
}

LessonMapKeys currentLessonMapKeys() {
    return lessonMapKeys(isSignedIn(), learningLanguage());
}

} // namespace kibo

// The app's identity towards the account server and the name of every preference key.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/SecretStore.h"
#include "framework/core/PrefKeys.h"

namespace kibo {

// The protected store of the current world (a SecretStore service), else a process-wide memory store.
engine::SecretStore& secrets();

// Constants and preference keys; the settings-backed members are functions read from serverSettings().
struct KiboAPI {
    // Application key (header and form field "appKey"); never logged.
    static const std::string& APP_KEY();
    // Form field and header "app_id".
    static constexpr const char* APP_ID = "kibo";
    // Account server base address, without a trailing slash.
    static const std::string& BASE_URL();
    // Header "platform" and form field "hdh".
    static constexpr const char* PlatformId = "2";
    // Header "bundleid".
    static constexpr const char* BUNDLE_ID = "com.kibo.kibo";
    // Sign-up and one-time-password URLs of the earlier integration client.
    static std::string LOGIN_BY_PHONE_VMG_URL();
    static std::string GET_OTP_VMG_URL();

    // Preference keys (the framework's own keys are the same constants).
    static constexpr const char* PREF_BGM_VOLUME = PrefKeys::BGM_VOLUME;
    static constexpr const char* PREF_SOUND_VOLUME = PrefKeys::SOUND_VOLUME;
    static constexpr const char* PREF_MY_GUID = "myguid";
    static constexpr const char* PREF_CONFIG_STRING = "stringConfig";
    // Key of the sign-in credential in the protected store; never a preference.
    static constexpr const char* SECRET_KEY_STRING = "currentUserSecretKey";
    static constexpr const char* ACCOUNT_ID_STRING = "currentUserid";
    static constexpr const char* PLAYER_SIGN_IN_STATUS = "playerSigninStatus";
    static constexpr const char* DOWNLOADED_ASSETBUNDLE = PrefKeys::DOWNLOADED_ASSETBUNDLE;
    static constexpr const char* LANGUAGE = PrefKeys::LANGUAGE;
    static constexpr const char* FIRST_TIME_OPPEN_APP = PrefKeys::FIRST_TIME_OPEN_APP;
    static constexpr const char* LEARNED_LESSON_ENG = "learnedLessonEng";
    static constexpr const char* LEARNED_LESSON_VI = "learnedLessonVi";
    static constexpr const char* PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN =
        "currentstateofchoselessonviewnologineng";
    static constexpr const char* PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN =
        "currentstateofchoselessonviewnologinvi";
    static constexpr const char* PLAYER_PLAYING_CURRENT_STATE_LOGIN = "currentstateofchoselessonviewlogin";
    static constexpr const char* PLAYER_PLAYING_CURRENT_STATE_ENG_NO_LOGIN_SCREEN_POS =
        "currentstateofchoselessonviewnologinengscreenpos";
    static constexpr const char* PLAYER_PLAYING_CURRENT_STATE_VI_NO_LOGIN_SCREEN_POS =
        "currentstateofchoselessonviewnologinviscreenpos";
    static constexpr const char* PLAYER_PLAYING_CURRENT_STATE_LOGIN_SCREEN_POS =
        "currentstateofchoselessonviewloginscreenpos";
    static constexpr const char* AGE = "currentplayingage";
    static constexpr const char* ISAGECHANGE = "isagechange";
    static constexpr const char* SUB_ACCOUNT_INDEX = "subaccountindex";
    static constexpr const char* SUB_ACCOUNT_ID = "subaccountid";
    static constexpr const char* LEARNED_LESSON_FROM_SUB_ACCOUNT = "learnedlessonfromsubaccount";
    static constexpr const char* ACCOUNT_DATA_STRING = "accountdatastring";
    static constexpr const char* SUB_ACCOUNT_LIST_STRING = "subaccountliststring";

    // The sign-in credential from the protected store; empty text when none is stored.
    static std::string GetSecretKey();
    // Keep the sign-in credential in the protected store; returns whether it was kept durably.
    static bool SetSecretKey(std::string_view secretKey);
    // Forget the sign-in credential; returns whether the store no longer holds it.
    static bool DeleteSecretKey();
};

} // namespace kibo

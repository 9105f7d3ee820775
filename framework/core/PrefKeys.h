// Preference keys the framework reads; the account client's key table refers to these same constants.
#pragma once

namespace kibo {

struct PrefKeys {
    static constexpr const char* LANGUAGE = "language";
    static constexpr const char* BGM_VOLUME = "bgmVolume";
    static constexpr const char* SOUND_VOLUME = "SoundVolume";
    static constexpr const char* FIRST_TIME_OPEN_APP = "firsttimeopenapp";
    static constexpr const char* DOWNLOADED_ASSETBUNDLE = "downloadedassetbundle";
    // Prefix of a library game's progress list; the library game's asset name follows.
    static constexpr const char* LIST_PROGRESS_GAME = "List Progress Game ";
};

} // namespace kibo

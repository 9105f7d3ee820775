// The reward screens of the menu scene, built in code: the sticker presentation, the medal screen and the
// sticker album.
#pragma once

#include <filesystem>

#include "engine/core/GameObject.h"

namespace kibo {

class RewardStikerScript;
class RewardMedalScript;
class StikerLibScript;
class menuBarScript;

// The three screens, each a View to register with the view manager.
struct RewardScreens {
    RewardStikerScript* reward = nullptr;
    RewardMedalScript* medal = nullptr;
    StikerLibScript* album = nullptr;
};

// Localization terms of the reward screens.
struct RewardTerms {
    static constexpr const char* kMedalComing = "Your sticker is on its way!";
    static constexpr const char* kAlbumTitle = "Sticker album";
};

// Build the screens under `screens` with the pictures of `pictureDir`; the presentation ends through `bar`.
RewardScreens buildRewardScreens(engine::GameObject& screens, const std::filesystem::path& pictureDir,
                                 menuBarScript* bar);

} // namespace kibo

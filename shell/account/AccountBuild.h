// The account screens and popups of the menu scene, built in code.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shell/menu/View.h"

namespace kibo {

class accountInfoScript;
class signinScript;

struct AccountScreens {
    accountInfoScript* account = nullptr;
    signinScript* signIn = nullptr;
    // The account screens and the popups, each a View to register.
    std::vector<engine::Ref<View>> views;
};

// Build the screens and popups under `screens`, with the pictures of `pictureDir` where it has them.
AccountScreens buildAccountScreens(engine::GameObject& screens, const std::filesystem::path& pictureDir);

} // namespace kibo

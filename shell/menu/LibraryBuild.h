// The game library's screens of the menu scene, built in code: the library and its curriculum list.
#pragma once

#include <filesystem>

#include "engine/core/GameObject.h"
#include "shell/menu/LibraryContent.h"

namespace kibo {

class LibraryScript;
class SubLibraryScript;

// The two screens, each a View to register with the view manager.
struct LibraryScreens {
    LibraryScript* library = nullptr;
    SubLibraryScript* subLibrary = nullptr;
};

// Build the screens under `screens` showing `content`, with the menu pictures of `pictureDir`.
LibraryScreens buildLibraryScreens(engine::GameObject& screens, const LibraryContent& content,
                                   const std::filesystem::path& pictureDir);

} // namespace kibo

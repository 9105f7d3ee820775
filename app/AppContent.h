// What the program's scenes are made from: where the content lies, the content server, and the shell's,
// the game scene's and the congratulation's content read from the shipped files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/lesson/GameScene.h"
#include "framework/video/CongratScript.h"
#include "shell/menu/ShellScenes.h"
#include "shell/server/ServerSettings.h"

namespace app {

// Where the content comes from.
struct ContentPlaces {
    // The local content directory: app/ (lessons, menu pictures, sounds, the sample configuration),
    // localization.json, and the bundles under uploads/ when they are served from here; empty: none found.
    std::filesystem::path dir;
    // The content server's address without a trailing slash (file://, http:// or https://); bundles lie
    // under it at kibo::kContentBundlePath. Empty: none, bundle loads fail.
    std::string server;
};

// The content places for a --content value (empty: none given), the shipped content directory and the
// server settings: a directory or file:// URL is both the local content and the server; an http(s) URL is
// the server, with the shipped content kept for the app's own files; without a value, the settings' content
// server when the settings file names a reachable one, else the shipped content served from disk. None
// when the value is neither a URL nor a directory.
std::optional<ContentPlaces> resolveContent(std::string_view option, const std::filesystem::path& shipped,
                                            const kibo::ServerSettings& settings);

// The lesson of a --lesson value: game codes separated by commas, each with an optional ":LEVEL" (1 and
// up; default 1), in play order. None, with the reason in `error`, for an unknown code or a bad level.
std::optional<kibo::KiboLessonInfo::Lesson> lessonOf(std::string_view codes, std::string* error);

// The shell's scenes' configuration for the content directory (lesson sets read here, once).
kibo::ShellConfig shellConfigFor(const std::filesystem::path& contentDir);
// The game scene's content: placeholder teacher clips, the shipped idle prompts and the library index.
kibo::GameSceneContent gameSceneContentFor(const std::filesystem::path& contentDir);
// The congratulation: placeholder animations with the shipped cheering voices, and each animation's
// backdrop (app/congrats/NAME.png) and sound (app/sounds/NAME.wav) where the content has them.
kibo::CongratContent congratContentFor(const std::filesystem::path& contentDir);

} // namespace app

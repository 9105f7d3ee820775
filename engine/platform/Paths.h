// The app's per-user directories, following the XDG base directory rules.
#pragma once

#include <filesystem>

namespace engine {

// Name of the app's directory under each base directory.
inline constexpr const char* kAppDirectoryName = "kibo";

// The app's data directory ($XDG_DATA_HOME/kibo, else $HOME/.local/share/kibo), created if missing;
// empty when no home directory can be found.
std::filesystem::path dataDir();
// The app's cache directory ($XDG_CACHE_HOME/kibo, else $HOME/.cache/kibo), created if missing.
std::filesystem::path cacheDir();
// The app's configuration directory ($XDG_CONFIG_HOME/kibo, else $HOME/.config/kibo), created if missing.
std::filesystem::path configDir();

// Create `dir` and its missing parents with owner-only access (0700); existing directories are left as
// they are. Returns whether `dir` is a directory afterwards.
bool createPrivateDirectories(const std::filesystem::path& dir);

} // namespace engine
